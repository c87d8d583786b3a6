/*
 * Adds the automatic tax deduction for the employee's EIS, or returns null when it is not asked
 * for.
 */
#include "Payroll.Logic2022.h"

using namespace PayrollLogic;

IPayrollItemPtr TVisitor_MY_Payroll_TaxDeduction_EIS_2022::AddItem(const IPayrollPtr& payroll)
{
    if (!AttributeOf(payroll)->GetCalcAutoTaxDeductionEIS())
        return nullptr;
    return AddAutoTaxDeduction(payroll, IntfCast<IMY_Payroll>(payroll)->GetEIS_Employee(), 2);
}
