/*
 * Calculates employee and employer EIS on wages accumulated over the month, and applies the age
 * rules that decide whether an employee contributes at all. The two parties' visitors share one
 * routine and differ only in which item they set and which table column they ask for. The EIS type
 * links the two halves: the age rule clears it and the calculation reads it, so the contribution
 * rules must run before the EIS step.
 */
#include "Payroll.Logic2018.h"

#include "Payroll.Calc.MY.EIS.h"

using namespace PayrollLogic;

namespace {

// One party's EIS of the run, or nothing for an employee who does not contribute.
template <class ValueOf>
void SetEIS(const IPayrollPtr& payroll, const IPI_EISPtr& item, ValueOf valueOf)
{
    // An employee of another EIS type keeps whatever value the item already had; it is not reset
    // to zero.
    if (AttributeOf(payroll)->GetEISType() != 1)
        return;
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const IEISCalculatorPtr calculator = TEISCalculatorFactory::New(frequency->GetPayrollYear(), frequency->GetPayrollMonth());
    const Currency wages = my->GetToDate_RE_EIS()->GetValue() + my->GetRE_EIS();
    // If the table gives 10 on the accumulated wages and earlier runs contributed 4, this run's
    // item becomes 6.
    item->SetValue(valueOf(calculator, wages) - item->GetToDateContrib()->GetValue());
}

} // namespace

void TVisitor_MY_Payroll_EmployeeEIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    SetEIS(payroll, IntfCast<IMY_Payroll>(payroll)->GetEIS_Employee(),
        [](const IEISCalculatorPtr& calculator, Currency wages) { return calculator->ValueOfEmployee(wages); });
}

void TVisitor_MY_Payroll_EmployerEIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    SetEIS(payroll, IntfCast<IMY_Payroll>(payroll)->GetEIS_Employer(),
        [](const IEISCalculatorPtr& calculator, Currency wages) { return calculator->ValueOfEmployer(wages); });
}

void TVisitor_MY_Payroll_EIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeEIS_2018>(), std::make_shared<TVisitor_MY_Payroll_EmployerEIS_2018>() });
}

void TVisitor_MY_Payroll_Employee_Age_EIS_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    const std::optional<int> age = AgeCount(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    // Without an age the method leaves before the category test below, so the EIS type stays as it
    // is.
    if (!age || attribute->GetEISType() != 1)
        return;
    // Both bounds are strict: 6001 gives category 4 and 1799 gives 5, while 6000 and 1800 leave
    // the category alone.
    if (*age > 6000)
        attribute->SetEISCategory(4);
    else if (*age < 1800)
        attribute->SetEISCategory(5);
    if (attribute->GetEISCategory() != 0)
        attribute->SetEISType(0);
}

void TVisitor_MY_Payroll_Contribution_Rules_2018::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll,
        { std::make_shared<TVisitor_MY_Payroll_EPFRate_2013>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013>(),
            std::make_shared<TVisitor_MY_Payroll_Employee_Age_EIS_2018>() });
}
