#pragma once
// One employee of a finished run loaded again by himself, to compute his
// statutory amounts of that run once more: first everything the run knew of
// him (the run's header, his master row, fixed items, children, his snapshot
// row of the run, and what the year's earlier months and the month's earlier
// runs paid him), then the pay items the run paid him. Each part is one
// query of one employee through the data items served by the payroll
// data-item package, read by the same visitors as the pay run; a name that no
// package serves fails naming it.

#include "Payroll.Logic2009.h"

// The information loaders. The payroll must be new; the year and month of
// the year-to-date windows are those of the run's header, loaded first.
class TVisitor_MY_Payroll_LoadInfo_OneEmployee : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    TVisitor_MY_Payroll_LoadInfo_OneEmployee(IDBBrokerPtr aBroker, QString aEmployee, int64_t aPRKey);

protected:
    // Opens the named query with the parameters, lets the payroll accept the
    // visitor made over its rows and closes it.
    void Step(const IPayrollPtr& aPayroll, const QString& aName, const TDBParams& aParams,
        const std::function<IVisitor_PayrollPtr(const IDSPtr&)>& aVisitor) const;
    // Steps 1 to 7 and the to-date and year-to-date figures every year loads.
    void LoadCommon(const IPayrollPtr& aPayroll) const;

    QString FEmployee;
    int64_t FPRKey;
    IDBBrokerPtr FBroker;
};

// 2012 on: the EPF rates resolved again from the employee's contribution set
// for the run's month (an "A" becomes the statutory rate), the month's
// earlier remuneration lines, and the reliefs the month's earlier runs
// posted by themselves (which the automatic reliefs of 2016 on take off).
class TVisitor_MY_Payroll_LoadInfo_2012 final : public TVisitor_MY_Payroll_LoadInfo_OneEmployee {
public:
    using TVisitor_MY_Payroll_LoadInfo_OneEmployee::TVisitor_MY_Payroll_LoadInfo_OneEmployee;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// 2009 to 2011: the rates as the employee row gives them, no to-date
// remuneration lines.
class TVisitor_MY_Payroll_LoadInfo_2009 final : public TVisitor_MY_Payroll_LoadInfo_OneEmployee {
public:
    using TVisitor_MY_Payroll_LoadInfo_OneEmployee::TVisitor_MY_Payroll_LoadInfo_OneEmployee;
    void VisitPayroll(const IPayrollPtr& aPayroll) override;
};

// The pay items the run paid the employee, read from their entry tables (the
// amount is the entry's): wages, allowances with their tax codes, overtime,
// commission, claims, paid leave, director fees and bonuses with their year,
// arrear flag, tax category, EPF rate and wages, advances, loans, deductions
// with their type, CP38, unpaid leave, compensation, benefits in kind and
// reliefs, in that order, each type in the order the database returns it.
// The reliefs the run posted by itself (SOCSO and EIS, "TD.8000" with
// AutoPost 1) are left out: a recalculation computes them again.
class TVisitor_MY_Payroll_LoadItem_Of : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    TVisitor_MY_Payroll_LoadItem_Of(IDBBrokerPtr aBroker, QString aEmployee, int64_t aPRKey);
    void VisitPayroll(const IPayrollPtr& aPayroll) override;

private:
    QString FEmployee;
    int64_t FPRKey;
    IDBBrokerPtr FBroker;
};

// The members the statute years name; they load the same.
class TVisitor_MY_Payroll_LoadItem_2016 final : public TVisitor_MY_Payroll_LoadItem_Of {
public:
    using TVisitor_MY_Payroll_LoadItem_Of::TVisitor_MY_Payroll_LoadItem_Of;
};
class TVisitor_MY_Payroll_LoadItem_2012 final : public TVisitor_MY_Payroll_LoadItem_Of {
public:
    using TVisitor_MY_Payroll_LoadItem_Of::TVisitor_MY_Payroll_LoadItem_Of;
};
class TVisitor_MY_Payroll_LoadItem_2009 final : public TVisitor_MY_Payroll_LoadItem_Of {
public:
    using TVisitor_MY_Payroll_LoadItem_Of::TVisitor_MY_Payroll_LoadItem_Of;
};
