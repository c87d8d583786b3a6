// The keys of the pay sheets and their details, in registration order, and
// the registration of those this package's pay-sheet object units serve.
// The row units register the rest of the same list through a unit of their
// own (each unit adds and removes only the keys its classes serve).

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.MY2012.Impl.h"
#include "Payroll.Trans.BO.MY2019.Impl.h"
#include "Payroll.Trans.BO.MY2022.Impl.h"
#include "Payroll.Trans.BO.PS.Info.h"

// The list sits in a function-local static, built on the first call. The registration units in the
// other source files can therefore ask for it whatever order the program constructs its
// namespace-level objects in; a plain global vector could still be empty at that moment.
const std::vector<QString>& PayrollPaySheetBOKeys()
{
    // Three units share this list: the one for the 2008 sheet, the one below and the one for the
    // item rows. Each key here is served by exactly one of them, so a new key also needs an entry
    // in one of their tables, spelled the same. The years in the sheet keys are layout years and
    // do not line up with the calculator years: there is a 2012 and a 2019 sheet but no calculator
    // era starting then, and a 2018 calculator era but no 2018 sheet.
    static const std::vector<QString> keys {
        "Payroll.PaySheet.2008.BO",
        "Payroll.PaySheet.2009.BO",
        "Payroll.PaySheet.2012.BO",
        "Payroll.PaySheet.2016.BO",
        "Payroll.PaySheet.2019.BO",
        "Payroll.PaySheet.2022.BO",
        "Payroll.PaySheet.Wages.BO",
        "Payroll.PaySheet.Allowance.BO",
        "Payroll.PaySheet.Overtime.BO",
        "Payroll.PaySheet.Commission.BO",
        "Payroll.PaySheet.Claim.BO",
        "Payroll.PaySheet.PaidLeave.BO",
        "Payroll.PaySheet.Director.2008.BO",
        "Payroll.PaySheet.Bonus.2008.BO",
        "Payroll.PaySheet.Director.2009.BO",
        "Payroll.PaySheet.Bonus.2009.BO",
        "Payroll.PaySheet.Director.2016.BO",
        "Payroll.PaySheet.Bonus.2016.BO",
        "Payroll.PaySheet.AdvancePaid.BO",
        "Payroll.PaySheet.Loan.BO",
        "Payroll.PaySheet.Deduction.BO",
        "Payroll.PaySheet.Deduction.2009.BO",
        "Payroll.PaySheet.CP38.BO",
        "Payroll.PaySheet.UnpaidLeave.BO",
        "Payroll.PaySheet.AdvanceDeduct.BO",
        "Payroll.PaySheet.Compensation.BO",
        "Payroll.PaySheet.BorneAllowance.BO",
        "Payroll.PaySheet.EE.BO",
        "Payroll.PaySheet.ER.BO",
        "Payroll.PaySheet.SE.BO",
        "Payroll.PaySheet.SR.BO",
        "Payroll.PaySheet.PC.BO",
        "Payroll.PaySheet.EmpInfo.BO",
        "Payroll.PaySheet.FixedAL.BO",
        "Payroll.PaySheet.FixedDE.BO",
        "Payroll.PaySheet.FixedTB.BO",
        "Payroll.PaySheet.Child.BO",
        "Payroll.PaySheet.ProcessInfo.BO",
        "Payroll.PaySheet.PTInfo.BO",
        "Payroll.PaySheet.PTInfo.2009.BO",
        "Payroll.PaySheet.PTInfoChild.BO",
        "Payroll.PaySheet.ToDateContrib.BO",
        "Payroll.PaySheet.TaxBenefit.BO",
        "Payroll.PaySheet.TaxDeduction.BO",
        "Payroll.PaySheet.YTD.Tax.BO",
        "Payroll.PaySheet.YTD.TaxDeduction.BO",
        "Payroll.PaySheet.YTD.OpeningBalance.BO",
        "Payroll.PaySheet.YTD.Allowance.TaxCode.BO",
        "Payroll.PaySheet.ToDate.Allowance.TaxCode.BO",
        "Payroll.PaySheet.ToDate.Remuneration.BO",
        "Payroll.PaySheet.ToDate.AutoTrans.TaxDeduction.BO",
    };
    return keys;
}

namespace {
// Ties each class to its key by name instead of by position, because this unit serves only part of
// the shared list and its keys do not stand next to one another there.
TOrderedKeysUnit<TBOClass>::TServed PaySheetInfoBOClasses()
{
    // The order of these entries need not follow the key list: FixedTB comes after ToDateContrib
    // here but right after FixedDE there. Take care with the two child rows: Child goes with
    // TBO_PSD_EmpChild, while PTInfoChild goes with TBO_PSD_Child. Swapping them would still
    // compile, and each key would then create the other's object.
    return {
        { "Payroll.PaySheet.2009.BO", &NewBOOf<TBO_PS_2009> },
        { "Payroll.PaySheet.2012.BO", &NewBOOf<TBO_PS_2012> },
        { "Payroll.PaySheet.2016.BO", &NewBOOf<TBO_PS_2016> },
        { "Payroll.PaySheet.2019.BO", &NewBOOf<TBO_PS_2019> },
        { "Payroll.PaySheet.2022.BO", &NewBOOf<TBO_PS_2022> },
        { "Payroll.PaySheet.EmpInfo.BO", &NewBOOf<TBO_PSD_EmpInfo> },
        { "Payroll.PaySheet.FixedAL.BO", &NewBOOf<TBO_PSD_FixedAL> },
        { "Payroll.PaySheet.FixedDE.BO", &NewBOOf<TBO_PSD_FixedDE> },
        { "Payroll.PaySheet.Child.BO", &NewBOOf<TBO_PSD_EmpChild> },
        { "Payroll.PaySheet.ProcessInfo.BO", &NewBOOf<TBO_PSD_ProcessInfo> },
        { "Payroll.PaySheet.PTInfo.BO", &NewBOOf<TBO_PSD_Info> },
        { "Payroll.PaySheet.PTInfoChild.BO", &NewBOOf<TBO_PSD_Child> },
        { "Payroll.PaySheet.ToDateContrib.BO", &NewBOOf<TBO_PSD_ToDateContrib> },
        { "Payroll.PaySheet.FixedTB.BO", &NewBOOf<TBO_PSD_FixedTB> },
        { "Payroll.PaySheet.PTInfo.2009.BO", &NewBOOf<TBO_PSD_Info_2009> },
        { "Payroll.PaySheet.YTD.Tax.BO", &NewBOOf<TBO_PSD_YTD_Tax> },
        { "Payroll.PaySheet.YTD.TaxDeduction.BO", &NewBOOf<TBO_PSD_YTD_Tax_Deduction> },
        { "Payroll.PaySheet.YTD.OpeningBalance.BO", &NewBOOf<TBO_PSD_YTD_Opening_Balance> },
        { "Payroll.PaySheet.YTD.Allowance.TaxCode.BO", &NewBOOf<TBO_PSD_YTD_Allowance_TaxCode> },
        { "Payroll.PaySheet.ToDate.Allowance.TaxCode.BO", &NewBOOf<TBO_PSD_ToDate_Allowance_TaxCode> },
        { "Payroll.PaySheet.ToDate.Remuneration.BO", &NewBOOf<TBO_PSD_ToDate_Remuneration> },
    };
}

// Receives the key function itself, not its result, together with a braced list of class tables,
// here just one. Nothing refers to this object by name; it has its effect by existing.
const TOrderedKeysUnit<TBOClass> kPayrollPaySheetBORegUnit(PayrollPaySheetBOKeys, { PaySheetInfoBOClasses }, TBOCatalog::Register, TBOCatalog::UnRegister);
} // namespace
