#pragma once
// The contribution rules the 2013 statute year adds: the age rules move from
// 55 to 60 (EPF halved, SOCSO category 2) and EPF stops at 75.

#include "Payroll.Logic2012.h"

// From the pay month after the month of the 75th birthday the statutory
// ("A") rates are 0; from the month after the 60th they are halved.
class TVisitor_MY_Payroll_EPFRate_2013 : public TVisitor_MY_Payroll_EPFRate_2012 {
protected:
    void ApplyAgeRules(const IMY_PayrollAttributePtr& attribute, int age) const override;
};

// As the 2012 EPF step.
class TVisitor_MY_Payroll_EPF_2013 : public TVisitor_MY_Payroll_EPF_2012 {
};

// As the 2009 SOCSO step.
class TVisitor_MY_Payroll_SOCSO_2013 : public TVisitor_MY_Payroll_SOCSO_2009 {
};

// SOCSO category 1 becomes 2 from the pay month after the month of the 60th
// birthday; any other category stays.
class TVisitor_MY_Payroll_Employee_Age60_SOCSO_2013 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_Contribution_Rules_2013 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
