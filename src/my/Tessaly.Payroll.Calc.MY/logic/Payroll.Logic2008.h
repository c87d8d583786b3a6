#pragma once
// The contribution rules of the 2008 statute year, on the 2008 payroll: its
// EPF keeps one item each for bonuses and director's fees and has no
// additional part; the rates are the statutory or the employee's own, with no
// age rule; SOCSO has no age rule either.

#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.SubProcessor.MY.h"

// Employee EPF balanced over the month: each part (total, normal, bonus,
// director's fee) is the table contribution of that part's month-to-date
// remuneration less what earlier runs of the month contributed to it. The
// total is therefore not always the sum of the parts. A fixed amount is
// spread by the runs' up-to-date contribution percentage, never exceeds the
// amount over the month, and is booked as the total and the normal part.
class TVisitor_MY_Payroll_EmployeeEPF_2008 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Employee EPF of each run on its own: each part the table contribution of
// the run's remuneration of that part, or the whole fixed amount.
class TVisitor_MY_Payroll_EmployeeEPF_2008_Without_Balancing : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The employee visitor of an EPF option: 1 with balancing, 2 without.
class TVisitor_MY_Payroll_EmployeeEPF_2008_Factory {
public:
    static IVisitor_PayrollPtr New(int aEPFOption);
};

// The EPF step: the employee visitor of the run's EPF option, then the
// employer visitor of that option.
class TVisitor_MY_Payroll_EPF_2008 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The rates of the run: the statutory rates of the pay month for an "A"
// setting, otherwise the employee's own.
class TVisitor_MY_Payroll_EPFRate_2008 : public TVisitor_MY_Payroll_EPFRate {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;

    // Sets both rates of the run on the attribute from its defaults.
    static void SetRates(const IPayrollPtr& payroll);
};

// The SOCSO step: employee then employer SOCSO, balanced over the month.
class TVisitor_MY_Payroll_SOCSO_2008 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// What changes the employee's contribution settings before any contribution
// of a run is computed: in 2008 only the EPF rates.
class TVisitor_MY_Payroll_Contribution_Rules_2008 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// ---- PCB ----
//
// 2008 has no worksheet and no choice of method: the PCB on normal
// remuneration is read from the month's PCB schedule, and each bonus and
// director's fee is taxed on its own by the bonus formula.

// Runs that are not the month-end run: the schedule's PCB on the employee's
// estimated normal monthly remuneration (master wages and fixed items) less
// the EPF relief (the EPF at the employee's rate, at most the schedule's
// monthly maximum); the run takes its up-to-date share of it, less what the
// month's earlier runs took. Nothing caps it: it can be negative. The EPF is
// always worked out here, whatever the compute-EPF flag.
class TVisitor_MY_Payroll_PCB_ScheduleTable : public TVisitor_MY_Payroll_PCB {
public:
    using TVisitor_MY_Payroll_PCB::TVisitor_MY_Payroll_PCB;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The month-end run: the same on the month's actual normal remuneration
// (earlier runs and this one, bonuses and director's fees apart), the whole
// month's PCB less what the earlier runs took.
class TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd : public TVisitor_MY_Payroll_PCB {
public:
    using TVisitor_MY_Payroll_PCB::TVisitor_MY_Payroll_PCB;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// One PCB-on-bonus item per bonus and one PCB-on-director's-fee item per
// director's fee of the payroll, each carrying the key of its payment: the
// bonus formula on the payment with the wages, EPF rate and tax category
// stored with the payment (0 for a payment outside normal PCB). A second
// visit updates the items of the first instead of adding more.
class TVisitor_MY_Payroll_PCB_Bonus_Director_2008 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The PCB visitor of a 2008 run: by the month-end flag alone.
class TPayroll_PCB_Visitor_Factory_2008 {
public:
    static IVisitor_PayrollPtr New(bool aIsMonthEnd, bool aCalcEPF);
};

// ---- Shared by the rule layers ----

namespace PayrollLogic {
// The run's frequency item and the employee attribute of a payroll; a payroll
// that lacks one is the interface-cast error.
IMY_PayrollFrequencyItemPtr FrequencyItemOf(const IPayrollPtr& payroll);
IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll);
// Lets the payroll accept each visitor in turn.
void AcceptAll(const IPayrollPtr& payroll, std::initializer_list<IVisitor_PayrollPtr> visitors);
} // namespace PayrollLogic

// ---- Pay-run rows ----
//
// The sub-processors of a pay run compute a step with the layer's visitor and
// append the statements of its rows; each is made for the run and accepted
// by every employee's payroll. Rows are AutoPost 1 with keys 0, numbered by
// the run before it executes the lists.

namespace PayrollLogic {
// The PT_EP rows of the employee's ("EE") and the employer's ("ER") EPF, each
// with its rate in percent (a fixed-amount rate leaves the Rate column out).
void AppendEPFRows(const IPayrollPtr& payroll, const ISQLClausesPtr& list);
// The PT_PC row of the PCB on normal remuneration, also when it is 0.
void AppendPCBRow(const IPayrollPtr& payroll, Currency amount, const ISQLClausesPtr& list);
// One PT_TRANS row of the type per item, keyed by the item's reference key
// (the arrear it belongs to), its signed value, no item code.
void AppendRefKeyRows(int64_t prKey, const IPayrollPtr& payroll, const IPayrollItemsPtr& items, const char* piType,
    const ISQLClausesPtr& list);
} // namespace PayrollLogic

// EPF of a 2008 run: "EE" and "ER" rows, and the "EW", "EB" and "ED" postings.
class TPayroll_Sub_Processor_EPF_2008 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_EPF_2008(int64_t aPRKey, ISQLClausesPtr aEPF_SQLs, ISQLClausesPtr aEW_SQLs, ISQLClausesPtr aEB_SQLs,
        ISQLClausesPtr aED_SQLs);
    void VisitPayroll(const IPayrollPtr& payroll) override;

private:
    int64_t FPRKey;
    ISQLClausesPtr FEPF_SQLs, FEW_SQLs, FEB_SQLs, FED_SQLs;
};

// PCB of a 2008 run: the PT_PC row, then a "PB" row per PCB item of a bonus
// and a "PD" row per PCB item of a director's fee.
class TPayroll_Sub_Processor_PCB_2008 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_PCB_2008(ISQLClausesPtr aPCB_SQLs, ISQLClausesPtr aPT_Trans_SQLs, int64_t aPRKey);
    void VisitPayroll(const IPayrollPtr& payroll) override;

private:
    ISQLClausesPtr FPCB_SQLs;
    int64_t FPRKey;
    ISQLClausesPtr FPT_Trans_SQLs;
};

// The to-date contributions of the 2008 payroll from the month's earlier runs.
class TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2008 : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
