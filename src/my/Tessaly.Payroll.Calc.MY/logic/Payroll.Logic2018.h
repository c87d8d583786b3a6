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

// ---- Pay-run rows ----

// EIS of a run from 2018: the employee and employer EIS, their "IE" and "IR"
// postings, and when the employer bears the employee's EIS, that share as an
// allowance of the first EIS allowance type of the allowance master. With
// no such type the run stops before anything of the employee is appended.
class TPayroll_Sub_Processor_EIS_2018 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_EIS_2018(IDBBrokerPtr aBroker, int64_t aPRKey, IDSPtr aAllowanceMasterDS, ISQLClausesPtr aIE_SQLList,
        ISQLClausesPtr aIR_SQLList, ISQLClausesPtr aAllowance_SQLList);
    void VisitPayroll(const IPayrollPtr& payroll) override;

private:
    IDBBrokerPtr FBroker;
    int64_t FPRKey;
    IDSPtr FAllowanceMasterDS;
    ISQLClausesPtr FIE_SQLList, FIR_SQLList, FAllowance_SQLList;
};
