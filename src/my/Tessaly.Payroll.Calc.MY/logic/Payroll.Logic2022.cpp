/*
 * Applies the automatic relief to the employee's EIS contribution, reusing the shared item and row
 * functions.
 */
#include "Payroll.Logic2022.h"

#include "Payroll.ResStr.PayRun.h"

using namespace PayrollLogic;

IPayrollItemPtr TVisitor_MY_Payroll_TaxDeduction_EIS_2022::AddItem(const IPayrollPtr& payroll)
{
    if (!AttributeOf(payroll)->GetCalcAutoTaxDeductionEIS())
        return nullptr;
    // Attribute 2 keeps this relief apart from SOCSO's under the same code; the row below must
    // carry the same number.
    return AddAutoTaxDeduction(payroll, IntfCast<IMY_Payroll>(payroll)->GetEIS_Employee(), 2);
}

// ---- Pay-run rows ----

void TPayroll_Sub_Processor_TaxDeduction_EIS_2022::VisitPayroll(const IPayrollPtr& payroll)
{
    if (const IPayrollItemPtr item = TVisitor_MY_Payroll_TaxDeduction_EIS_2022::AddItem(payroll))
        AppendAutoTaxDeductionRow(FProcessor, payroll, item, LoadResString(rc_EISContribution), 2, FSQLs);
}
