#pragma once
// The contribution rules the 2019 statute year adds: from 60 the statutory
// EPF rates are 0 % for the employee and 4 % for the employer.

#include "Payroll.Logic2018.h"

// From the pay month after the month of the 75th birthday the statutory
// ("A") rates are 0; from the month after the 60th the statutory employee
// percentage is 0 % and the employer's 4 %.
class TVisitor_MY_Payroll_EPFRate_2019 : public TVisitor_MY_Payroll_EPFRate_2012 {
protected:
    void ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const override;
};

// As the 2012 EPF step.
class TVisitor_MY_Payroll_EPF_2019 : public TVisitor_MY_Payroll_EPF_2012 {
};

class TVisitor_MY_Payroll_Contribution_Rules_2019 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
