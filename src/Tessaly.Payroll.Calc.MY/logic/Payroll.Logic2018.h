#pragma once
// The contribution rules the 2018 statute year adds: EIS, with its age rules.

#include "Payroll.Logic2013.h"

// EIS balanced over the month for an employee who contributes (EIS type 1):
// the table contribution on the month-to-date EIS wages less what earlier
// runs of the month contributed. The table is the one of the pay month.
class TVisitor_MY_Payroll_EmployeeEIS_2018 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_EmployerEIS_2018 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The EIS step: employee then employer EIS.
class TVisitor_MY_Payroll_EIS_2018 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// For a contributing employee with a date of birth: EIS category 4 from the
// pay month after the month of the 60th birthday, 5 up to the month before
// the month of the 18th; then any exemption category (set so or in the
// employee master) stops the contribution (EIS type 0).
class TVisitor_MY_Payroll_Employee_Age_EIS_2018 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_Contribution_Rules_2018 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
