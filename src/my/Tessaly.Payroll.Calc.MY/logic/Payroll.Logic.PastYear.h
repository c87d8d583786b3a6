#pragma once
// The deduction on a bonus or director's fee paid in one pay year for an
// earlier one (an arrear), before 2016: it is priced as if paid in December
// of its own pay year, by that year's plug-in, against that year's
// year-to-date figures of the employee and the arrears of that year already
// paid, and posted in the current run as a PCB item keyed by the payment.

#include <vector>

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.PayRun.h"
#include "Payroll.SubProcessor.MY.h"

// The arrears of that year already paid by earlier runs (one employee's
// rows: every row is read). Rows in the additional tax base add their
// amount, tax and EPF to the year-to-date additional figures.
class TVisitor_MY_Payroll_LoadInfo_YTD_Arrear : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Runs after a run's PCB visitor: rebuilds the payroll's PCB bonus and
// director lists, one item per arrear of an earlier pay year, each priced by
// the plug-in of the arrear's year. From pay year 2016 arrears are the
// year's own additional remuneration and nothing is posted.
class TVisitor_MY_Payroll_PCB_PastYear_2009 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    explicit TVisitor_MY_Payroll_PCB_PastYear_2009(IDSFactoryPtr aDSFactory);
    void VisitPayroll(const IPayrollPtr& payroll) override;

private:
    IDSFactoryPtr FDSFactory;
};

class TPayroll_PCB_PastYear_2009 {
public:
    // The employee's payroll of aPayYear as of its December, filled from the
    // database, with aItems added as bonuses of that year and its December
    // deduction computed (month-end) by that year's plug-in.
    static IMY_Payroll_2009Ptr New(const IDSFactoryPtr& aDSFactory, const QString& aEmployee, int aPayYear, int aCurrent_PayYear,
        int aCurrent_PayMonth, TDateTime aCurrent_ProcDate, const std::vector<IPayrollItemPtr>& aItems);
    // The deduction on one arrear: the additional PCB of New over the item
    // alone; 0 for an item without remuneration information.
    static Currency ValueOf(const IDSFactoryPtr& aDSFactory, const QString& aEmployee, const IPayrollItemPtr& aItem, TDateTime aProcDate,
        int aPayMonth, int aPayYear);
};
