#pragma once
// The rule sets of the pay sheet's rows, in the manner of the pending items':
// each Setup adds the record's rules first and those of its fields after, in
// a fixed order, and runs the inherited Setup first. They reuse the kind
// rules of the pending items (code, amount, rate, conversions) and add the
// rows' own rules that keep the item cache, the totals and Dirty in step.
// The pay-sheet screens' own rows derive their sets from TRule_PSD.

#include "Payroll.Item.BO.h"
#include "Payroll.Intf.h"

// What every row carries: the master's employee, run, project, job and task;
// a fresh GUID; a pay-sheet item's dates; the employee cannot change.
class TRule_PSD : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};

// Rows with contribution switches: the switches' defaults, the locked bit
// set, PCB and PA excluding each other, and each switch followed into the
// row's item (found under the kind's item interface, FPayrollItem).
class TRule_PSD_Contrib : public TRule_PSD {
public:
    explicit TRule_PSD_Contrib(TIntfId aPayrollItem);
    void Setup(IRules& rules) override;

protected:
    TIntfId FPayrollItem;
};

class TRule_PSD_Wages : public TRule_PSD_Contrib {
public:
    TRule_PSD_Wages();
    void Setup(IRules& rules) override;
};
class TRule_PSD_Allowance : public TRule_PSD_Contrib {
public:
    TRule_PSD_Allowance();
    void Setup(IRules& rules) override;
};
class TRule_PSD_Overtime : public TRule_PSD_Contrib {
public:
    TRule_PSD_Overtime();
    void Setup(IRules& rules) override;
};
class TRule_PSD_Commission : public TRule_PSD_Contrib {
public:
    TRule_PSD_Commission();
    void Setup(IRules& rules) override;
};
class TRule_PSD_PaidLeave : public TRule_PSD_Contrib {
public:
    TRule_PSD_PaidLeave();
    void Setup(IRules& rules) override;
};
class TRule_PSD_Deduction : public TRule_PSD_Contrib {
public:
    TRule_PSD_Deduction();
    void Setup(IRules& rules) override;
};
class TRule_PSD_UnpaidLeave : public TRule_PSD_Contrib {
public:
    TRule_PSD_UnpaidLeave();
    void Setup(IRules& rules) override;
};
// No post rule and no update status: a borne allowance is the employer's.
class TRule_PSD_BorneAllowance : public TRule_PSD_Contrib {
public:
    TRule_PSD_BorneAllowance();
    void Setup(IRules& rules) override;
};

// Kinds without switches.
class TRule_PSD_Claim : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_AdvancePaid : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_Loan : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_CP38 : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
// No post rule: an advance deducted is written by the run.
class TRule_PSD_AdvanceDeduct : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};

// The statutory rows: one defaults rule each.
class TRule_PSD_EmployeeEPF : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_EmployerEPF : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_EmployeeSOCSO : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_EmployerSOCSO : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};
class TRule_PSD_PCBNormal : public TRule_PSD {
public:
    void Setup(IRules& rules) override;
};

// The children counted for tax relief in the run: the master's employee and
// run, a row the pay run wrote locked against edits, the number of children
// worked out again from the category and the share.
class TRule_PSD_Child : public TRule_PR {
public:
    void Setup(IRules& rules) override;
};
