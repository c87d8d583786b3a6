/*
 * Applies the age limits of 60 and 75 to automatic EPF rates and the limit of 60 to the SOCSO
 * category, using the age count of the 2009 layer and changing the shared attribute in place.
 */
#include "Payroll.Logic2013.h"

using namespace PayrollLogic;

void TVisitor_MY_Payroll_EPFRate_2013::ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const
{
    const bool employee = IsAutomaticRate(attribute->GetDefaultEmployeeEPFRate());
    const bool employer = IsAutomaticRate(attribute->GetDefaultEmployerEPFRate());
    // The higher limit is tested first because a count above 7500 is also above 6000. At 7501 an
    // automatic rate becomes 0, at 7500 it is still halved, and at 6000 it is unchanged.
    if (age > 7500) {
        if (employee)
            SetEPFRateAsZero(attribute->GetEmployeeEPFRate());
        if (employer)
            SetEPFRateAsZero(attribute->GetEmployerEPFRate());
    } else if (age > 6000) {
        if (employee)
            DivideEPFRateByTwo(attribute->GetEmployeeEPFRate());
        if (employer)
            DivideEPFRateByTwo(attribute->GetEmployerEPFRate());
    }
}

void TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013::VisitPayroll(const IPayrollPtr& payroll)
{
    const std::optional<int> age = AgeCount(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    if (age && *age > 6000 && attribute->GetSOCSOCategory() == 1)
        attribute->SetSOCSOCategory(2);
}

void TVisitor_MY_Payroll_Contribution_Rules_2013::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2013>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013>() });
}
