// The pay sheets and their details: their business-object keys, registered
// against the package that makes them.

#include "BO.Catalog.h"
#include "Host.Names.h"

std::vector<QString> PayrollPaySheetBONames()
{
    return {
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
}

namespace {
const TSharedNamesUnit<TBOFactory> kPayrollPaySheetBONamesUnit(PayrollPaySheetBONames, QStringLiteral("Tessaly.PayrollBO.impl.bpl"));
} // namespace
