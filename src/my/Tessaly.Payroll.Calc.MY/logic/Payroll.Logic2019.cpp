/*
 * Replaces the halved EPF rates above 6000 with fixed percentages and runs this rule together with
 * the unchanged SOCSO and EIS age rules.
 */
#include "Payroll.Logic2019.h"

using namespace PayrollLogic;

void TVisitor_MY_Payroll_EPFRate_2019::ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const
{
    const bool employee = IsAutomaticRate(attribute->GetDefaultEmployeeEPFRate());
    const bool employer = IsAutomaticRate(attribute->GetDefaultEmployerEPFRate());
    // Ages 6001 to 7500 fall to the second branch; from 7501 both automatic rates become zero, the
    // employer's 4 % included.
    if (age > 7500) {
        if (employee)
            SetEPFRateAsZero(attribute->GetEmployeeEPFRate());
        if (employer)
            SetEPFRateAsZero(attribute->GetEmployerEPFRate());
    } else if (age > 6000) {
        // Only a rate held as a percentage can be set this way; an automatic rate of another kind
        // stays as it is.
        if (auto percent = Supports<IValuePercent>(attribute->GetEmployeeEPFRate()); employee && percent)
            percent->SetValue(Currency());
        if (auto percent = Supports<IValuePercent>(attribute->GetEmployerEPFRate()); employer && percent)
            percent->SetValue(4_cur);
    }
}

void TVisitor_MY_Payroll_Contribution_Rules_2019::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll,
        { std::make_shared<TVisitor_MY_Payroll_EPFRate_2019>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013>(),
            std::make_shared<TVisitor_MY_Payroll_Employee_Age_EIS_2018>() });
}
