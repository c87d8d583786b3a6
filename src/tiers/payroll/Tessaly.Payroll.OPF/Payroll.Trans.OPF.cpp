#include "Payroll.Trans.OPF.h"

namespace {
// Dataset, then the row object of the 2008, 2009 and 2016 layouts (none
// where the layout lacks the detail).
struct TPaySheetDetail {
    const char* DataSet;
    const char* Y2008;
    const char* Y2009;
    const char* Y2016;
};
const TPaySheetDetail kPaySheetDetails[] = {
    { "D_Wages", "Payroll.PaySheet.Wages.BO", "Payroll.PaySheet.Wages.BO", "Payroll.PaySheet.Wages.BO" },
    { "D_Allowance", "Payroll.PaySheet.Allowance.BO", "Payroll.PaySheet.Allowance.BO", "Payroll.PaySheet.Allowance.BO" },
    { "D_Overtime", "Payroll.PaySheet.Overtime.BO", "Payroll.PaySheet.Overtime.BO", "Payroll.PaySheet.Overtime.BO" },
    { "D_Commission", "Payroll.PaySheet.Commission.BO", "Payroll.PaySheet.Commission.BO", "Payroll.PaySheet.Commission.BO" },
    { "D_Claim", "Payroll.PaySheet.Claim.BO", "Payroll.PaySheet.Claim.BO", "Payroll.PaySheet.Claim.BO" },
    { "D_PaidLeave", "Payroll.PaySheet.PaidLeave.BO", "Payroll.PaySheet.PaidLeave.BO", "Payroll.PaySheet.PaidLeave.BO" },
    { "D_Director", "Payroll.PaySheet.Director.2008.BO", "Payroll.PaySheet.Director.2009.BO", "Payroll.PaySheet.Director.2016.BO" },
    { "D_Bonus", "Payroll.PaySheet.Bonus.2008.BO", "Payroll.PaySheet.Bonus.2009.BO", "Payroll.PaySheet.Bonus.2016.BO" },
    { "D_AdvancePaid", nullptr, "Payroll.PaySheet.AdvancePaid.BO", "Payroll.PaySheet.AdvancePaid.BO" },
    { "D_Compensation", nullptr, "Payroll.PaySheet.Compensation.BO", "Payroll.PaySheet.Compensation.BO" },
    { "D_BorneAllowance", "Payroll.PaySheet.BorneAllowance.BO", "Payroll.PaySheet.BorneAllowance.BO", "Payroll.PaySheet.BorneAllowance.BO" },
    { "D_Loan", "Payroll.PaySheet.Loan.BO", "Payroll.PaySheet.Loan.BO", "Payroll.PaySheet.Loan.BO" },
    { "D_Deduction", "Payroll.PaySheet.Deduction.BO", "Payroll.PaySheet.Deduction.2009.BO", "Payroll.PaySheet.Deduction.2009.BO" },
    { "D_UnpaidLeave", "Payroll.PaySheet.UnpaidLeave.BO", "Payroll.PaySheet.UnpaidLeave.BO", "Payroll.PaySheet.UnpaidLeave.BO" },
    { "D_CP38", "Payroll.PaySheet.CP38.BO", "Payroll.PaySheet.CP38.BO", "Payroll.PaySheet.CP38.BO" },
    { "D_AdvanceDeduct", nullptr, "Payroll.PaySheet.AdvanceDeduct.BO", "Payroll.PaySheet.AdvanceDeduct.BO" },
    { "D_TaxBenefit", nullptr, "Payroll.PaySheet.TaxBenefit.BO", "Payroll.PaySheet.TaxBenefit.BO" },
    { "D_TaxDeduction", nullptr, "Payroll.PaySheet.TaxDeduction.BO", "Payroll.PaySheet.TaxDeduction.BO" },
    { "D_EE", "Payroll.PaySheet.EE.BO", "Payroll.PaySheet.EE.BO", "Payroll.PaySheet.EE.BO" },
    { "D_ER", "Payroll.PaySheet.ER.BO", "Payroll.PaySheet.ER.BO", "Payroll.PaySheet.ER.BO" },
    { "D_SE", "Payroll.PaySheet.SE.BO", "Payroll.PaySheet.SE.BO", "Payroll.PaySheet.SE.BO" },
    { "D_SR", "Payroll.PaySheet.SR.BO", "Payroll.PaySheet.SR.BO", "Payroll.PaySheet.SR.BO" },
    { "D_PC", "Payroll.PaySheet.PC.BO", "Payroll.PaySheet.PC.BO", "Payroll.PaySheet.PC.BO" },
    { "D_EmpInfo", "Payroll.PaySheet.EmpInfo.BO", "Payroll.PaySheet.EmpInfo.BO", "Payroll.PaySheet.EmpInfo.BO" },
    { "D_FixedAL", "Payroll.PaySheet.FixedAL.BO", "Payroll.PaySheet.FixedAL.BO", "Payroll.PaySheet.FixedAL.BO" },
    { "D_FixedDE", "Payroll.PaySheet.FixedDE.BO", "Payroll.PaySheet.FixedDE.BO", "Payroll.PaySheet.FixedDE.BO" },
    { "D_FixedTB", nullptr, "Payroll.PaySheet.FixedTB.BO", "Payroll.PaySheet.FixedTB.BO" },
    { "D_ProcessInfo", "Payroll.PaySheet.ProcessInfo.BO", "Payroll.PaySheet.ProcessInfo.BO", "Payroll.PaySheet.ProcessInfo.BO" },
    { "D_PT_Info", "Payroll.PaySheet.PTInfo.BO", "Payroll.PaySheet.PTInfo.2009.BO", "Payroll.PaySheet.PTInfo.2009.BO" },
    { "D_PT_Info_Child", "Payroll.PaySheet.PTInfoChild.BO", "Payroll.PaySheet.PTInfoChild.BO", "Payroll.PaySheet.PTInfoChild.BO" },
    { "D_ToDateContrib", "Payroll.PaySheet.ToDateContrib.BO", "Payroll.PaySheet.ToDateContrib.BO", "Payroll.PaySheet.ToDateContrib.BO" },
    { "D_YTD_Tax", nullptr, "Payroll.PaySheet.YTD.Tax.BO", "Payroll.PaySheet.YTD.Tax.BO" },
    { "D_YTD_Tax_Deduction", nullptr, "Payroll.PaySheet.YTD.TaxDeduction.BO", "Payroll.PaySheet.YTD.TaxDeduction.BO" },
    { "D_YTD_Opening_Balance", nullptr, "Payroll.PaySheet.YTD.OpeningBalance.BO", "Payroll.PaySheet.YTD.OpeningBalance.BO" },
    { "D_YTD_Allowance_TaxCode", nullptr, "Payroll.PaySheet.YTD.Allowance.TaxCode.BO", "Payroll.PaySheet.YTD.Allowance.TaxCode.BO" },
    { "D_ToDate_Allowance_TaxCode", nullptr, "Payroll.PaySheet.ToDate.Allowance.TaxCode.BO", "Payroll.PaySheet.ToDate.Allowance.TaxCode.BO" },
    { "D_ToDate_AutoTrans_TaxDeduction", nullptr, nullptr, "Payroll.PaySheet.ToDate.AutoTrans.TaxDeduction.BO" },
    { "D_ToDate_Remuneration", nullptr, "Payroll.PaySheet.ToDate.Remuneration.BO", "Payroll.PaySheet.ToDate.Remuneration.BO" },
};
} // namespace

std::vector<std::pair<QString, QString>> PaySheetNestedDetails(int layoutYear)
{
    std::vector<std::pair<QString, QString>> out;
    for (const auto& d : kPaySheetDetails) {
        const char* bo = layoutYear >= 2016 ? d.Y2016 : layoutYear >= 2009 ? d.Y2009 : d.Y2008;
        if (bo)
            out.emplace_back(QLatin1String(d.DataSet), QLatin1String(bo));
    }
    return out;
}
