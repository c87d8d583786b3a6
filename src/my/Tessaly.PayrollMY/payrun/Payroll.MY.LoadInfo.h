#pragma once
// Visitors that fill a payroll from a run's datasets: the run's settings
// become its frequency item, the employee master row its attribute, the
// employee's fixed allowances, deductions and benefits the attribute's master
// lists, his children the qualifying children, and a finished run's snapshot
// row (PT_INFO) and its children are laid over them. Each reads one dataset.
//
// The employee row and the run row are read at the dataset's current row
// (the run walks its employee dataset); the other datasets hold the rows of
// every employee and are read through the dataset's bucket of the employee's
// code, in dataset order, never by walking a shared cursor (the datasets are
// in-memory datasets). A visitor validates nothing: a column that is NULL
// gives its kind's empty value.

#include "Payroll.SubProcessor.MY.h"

// The employee master row (employee loader columns) as the payroll's new
// attribute.
class TVisitor_MY_Payroll_LoadInfo_Emp : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// A PT_PROCESS row as the payroll's new frequency item.
class TVisitor_MY_Payroll_LoadInfo_ProcessInfo : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// The employee's fixed items (employee column "Code"), each taken when it
// has no validity dates or when the run's first or last calculation date
// lies within them (whole days, both ends included; an open end reaches
// every date on its side).
class TVisitor_MY_Payroll_LoadInfo_FixedItems : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

protected:
    virtual void AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const = 0;
};

class TVisitor_MY_Payroll_LoadInfo_FixedAllowance : public TVisitor_MY_Payroll_LoadInfo_FixedItems {
public:
    using TVisitor_MY_Payroll_LoadInfo_FixedItems::TVisitor_MY_Payroll_LoadInfo_FixedItems;

protected:
    void AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const override;
};

class TVisitor_MY_Payroll_LoadInfo_FixedDeduction : public TVisitor_MY_Payroll_LoadInfo_FixedItems {
public:
    using TVisitor_MY_Payroll_LoadInfo_FixedItems::TVisitor_MY_Payroll_LoadInfo_FixedItems;

protected:
    void AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const override;
};

class TVisitor_MY_Payroll_LoadInfo_FixedTaxBenefit : public TVisitor_MY_Payroll_LoadInfo_FixedItems {
public:
    using TVisitor_MY_Payroll_LoadInfo_FixedItems::TVisitor_MY_Payroll_LoadInfo_FixedItems;

protected:
    void AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const override;
};

// The employee's PT_INFO row of a finished run (its current row) laid over
// the attribute and the payroll information.
class TVisitor_MY_Payroll_LoadInfo_PT_Info : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// Every row of a dataset of one employee's PT_INFO_CHILD rows as his
// qualifying children.
class TVisitor_MY_Payroll_LoadInfo_PT_Info_Child : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// The employee's children (employee column "Code"). Without a tax category
// the year's child-relief rule picks the qualifying children and the
// category follows from gender, marital status, their number and whether
// the spouse works; with one, the qualifying children are generated from
// the category's number of children.
class TVisitor_MY_Payroll_LoadInfo_Child : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// One employee of a finished run loaded again by itself, each part through
// the data item of its name (served by the payroll data-item package): the
// run's header, the employee's master row, fixed allowances and deductions,
// his PT_INFO row of the run, and what the earlier runs of the pay month
// paid him, read by the to-date visitor of the run's pay year. A name that
// no package serves fails naming it.
class TVisitor_MY_Payroll_LoadInfo : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    TVisitor_MY_Payroll_LoadInfo(IDBBrokerPtr aBroker, int64_t aPRKey, QString aEmployee);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    IDSPtr Open(const QString& name, const TDBParams& params) const;

    IDBBrokerPtr FBroker;
    QString FEmployee;
    int64_t FPRKey;
};

// The stored items of one employee of a finished run (PT_TRANS), as pay
// items of their types; the totals, statutory amounts and remuneration
// bases, which a computation makes again, are passed over.
class TVisitor_MY_Payroll_LoadItem : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    TVisitor_MY_Payroll_LoadItem(IDBBrokerPtr aBroker, int64_t aPRKey, QString aEmployee);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    IDBBrokerPtr FBroker;
    QString FEmployee;
    int64_t FPRKey;
};
