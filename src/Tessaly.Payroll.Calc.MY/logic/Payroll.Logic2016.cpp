/*
 * Turns the employee's SOCSO contribution into a tax-deduction item of the same run. The
 * contribution must be calculated and the month's earlier figures loaded first, because the relief
 * is worked out from both.
 */
#include "Payroll.Logic2016.h"

#include "Payroll.Calc.MY.SOCSO.Rules.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Tax.Params.h"

using namespace PayrollLogic;

const QString c_AutoTaxDeductionCode = QStringLiteral("TD.8000");

IPayrollItemPtr PayrollLogic::AddAutoTaxDeduction(const IPayrollPtr& payroll, const std::shared_ptr<IPI_ToDateContrib>& contribution, int attr)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const Currency previous = my->GetCurrentMonth_Prev_Auto_TaxDeduction()->GetValueOf(c_AutoTaxDeductionCode, attr);
    // With 10 contributed in this run, 15 earlier and 15 already deducted, the relief is 10;
    // without the third figure it would be 25.
    const Currency relief = std::make_shared<TSOCSOTaxDeductionCalculator_2016>()->ValueOf(
        contribution->GetValue(), contribution->GetToDateContrib()->GetValue(), previous);
    auto item = std::make_shared<TPI_Tax_Deduction>(relief);
    item->SetCode(c_AutoTaxDeductionCode);
    my->GetPayrollItems()->Add(item);
    return item;
}

IPayrollItemPtr TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016::AddItem(const IPayrollPtr& payroll)
{
    if (!AttributeOf(payroll)->GetCalcAutoTaxDeductionSOCSO())
        return nullptr;
    return AddAutoTaxDeduction(payroll, IntfCast<IMY_Payroll>(payroll)->GetSOCSO_Employee(), 1);
}
