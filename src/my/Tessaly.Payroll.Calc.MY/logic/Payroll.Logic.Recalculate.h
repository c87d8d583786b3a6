#pragma once
// One employee's statutory amounts of a finished run computed again after a
// pay item of his in that run changed: a posting that fills a new payroll of
// the run's statute year with what the run knew of him and the pay items he
// has now, lets the year's calculations run, and collects the statements that
// replace his computed rows of the run (the deletes first, then the detail
// inserts, then the PT_TRANS inserts, their AutoKeys from one block). It
// executes nothing; its caller executes the list in its own transaction. The
// queries read the database as it is before any of the statements runs.
//
// What is replaced is what the run computed: the EPF, SOCSO and PCB rows and
// the rows derived from them, the remuneration bases, the totals and, from
// 2016, the reliefs the run posted by itself from the employee's SOCSO and
// EIS ("TD.8000", AutoPost 1). The remuneration bases are written whatever
// the run's options, as the pay run writes them. Every row the user keyed or
// the run took from pending items stays.

#include "Payroll.Logic.Reload.h"
#include "Payroll.MY.Trans.h"

// The reliefs a run posted by itself for one employee ("TD.8000" rows of
// PT_TD with AutoPost 1, and their PT_TRANS rows): found when the list is
// asked for, deleted by key. A blank code is refused.
class TSQL_Delete_Single_Emp_AutoTaxDeduction : public TInterfacedObject, public virtual ISQL_Delete_Trans {
public:
    TSQL_Delete_Single_Emp_AutoTaxDeduction(IDBBrokerPtr aBroker, int64_t aPRKey, const QString& aEmployee);
    ISQLClausesPtr GetSQLs() override;

private:
    IDBBrokerPtr FBroker;
    int64_t FPRKey;
    QString FEmployee;
};

// The statutory rows of 2018 on: those of the 2009 rules.
class TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_EIS_2018 : public TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009 {
public:
    using TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009::TSQL_Delete_Single_Emp_EPF_SOCSO_PCB_2009;
};

// The common recalculation; the statute years differ in the rows they
// delete, how they load, whether the past-year PCB, the arrear rows, EIS and
// the automatic reliefs take part, and (2008) the posting catalog.
class TPayroll_Posting_Recalculate : public TPayroll_Posting, public virtual IVisitor_Payroll {
public:
    TPayroll_Posting_Recalculate(IDBBrokerPtr aBroker, int64_t aPRKey, QString aEmployee);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

protected:
    virtual ISQL_Delete_TransPtr NewDeleter() const;
    virtual void Load(const IPayrollPtr& aPayroll) const = 0;
    virtual bool HasPastYearPCB() const { return true; }
    virtual bool HasArrearRows() const { return true; }
    virtual bool HasEIS() const { return false; }
    virtual bool HasAutoReliefs() const { return false; }
    virtual bool Is2008() const { return false; }

    // The PT_TRANS insert of a computed figure, its TransKey the next key of
    // the series "PT_TRANS_<type>".
    ISQLClausePtr GetPayrollTransSQL(const IPayrollPtr& aPayroll, const QString& aPIType, int64_t aPRKey, const QString& aAutoKeyID) const;

    QString FEmployee;
    IDBBrokerPtr FBroker;

private:
    IPayrollPtr NewLoadedPayroll(int aYear) const;
    // The automatic reliefs the run would post: computed on a payroll of
    // their own, since the chain gives no place between SOCSO and PCB.
    std::vector<std::pair<IPayrollItemPtr, int>> AutoReliefs(int aYear) const;
    void Calculate(const IPayrollPtr& aPayroll, std::vector<std::pair<IPayrollItemPtr, int>>& aReliefs) const;
};

// 2018 to 2024.
class TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_EIS_2018 final : public TPayroll_Posting_Recalculate {
public:
    using TPayroll_Posting_Recalculate::TPayroll_Posting_Recalculate;

protected:
    ISQL_Delete_TransPtr NewDeleter() const override;
    void Load(const IPayrollPtr& aPayroll) const override;
    bool HasPastYearPCB() const override { return false; }
    bool HasArrearRows() const override { return false; }
    bool HasEIS() const override { return true; }
    bool HasAutoReliefs() const override { return true; }
};

// 2016 and 2017.
class TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2016 final : public TPayroll_Posting_Recalculate {
public:
    using TPayroll_Posting_Recalculate::TPayroll_Posting_Recalculate;

protected:
    void Load(const IPayrollPtr& aPayroll) const override;
    bool HasPastYearPCB() const override { return false; }
    bool HasArrearRows() const override { return false; }
    bool HasAutoReliefs() const override { return true; }
};

// 2012 to 2015: the past-year PCB and the arrear rows (EB, ED, PB, PD).
class TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2012 final : public TPayroll_Posting_Recalculate {
public:
    using TPayroll_Posting_Recalculate::TPayroll_Posting_Recalculate;

protected:
    void Load(const IPayrollPtr& aPayroll) const override;
};

// 2009 to 2011.
class TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2009 final : public TPayroll_Posting_Recalculate {
public:
    using TPayroll_Posting_Recalculate::TPayroll_Posting_Recalculate;

protected:
    void Load(const IPayrollPtr& aPayroll) const override;
};

// 2008: the 2008 catalog (EB, ED, BF, DF as single rows), no zakat, no
// additional remuneration, no past-year PCB.
class TPayroll_Posting_Recalculate_EPF_SOCSO_PCB_2008 final : public TPayroll_Posting_Recalculate {
public:
    using TPayroll_Posting_Recalculate::TPayroll_Posting_Recalculate;

protected:
    ISQL_Delete_TransPtr NewDeleter() const override;
    void Load(const IPayrollPtr& aPayroll) const override;
    bool HasPastYearPCB() const override { return false; }
    bool HasArrearRows() const override { return false; }
    bool Is2008() const override { return true; }
};
