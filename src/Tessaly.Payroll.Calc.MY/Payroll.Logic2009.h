#pragma once
// The contribution rules of the 2009 layer, which the statute years from 2009
// build on: EPF split into normal and additional remuneration, with arrears
// of an earlier pay year apart; the EPF age rule from 55; the SOCSO age rule
// from 55; zakat; the split of a compensation for loss of employment.

#include <optional>

#include "Payroll.Logic2008.h"

namespace PayrollLogic {
// Whether an EPF rate setting stands for the statutory rates ("A", exactly).
bool IsAutomaticRate(const QString& setting);

// The age count of the age rules: (pay year * 100 + pay month) - (birth year
// * 100 + birth month), compared as an integer (above 6000 from the pay month
// after the month of the 60th birthday). Nothing when the date of birth is
// not recorded: every age rule is off then.
std::optional<int> AgeCount(const IPayrollPtr& payroll);

// The EPF item of one arrear (a bonus or a director's fee of an earlier pay
// year): added to the payroll's bonus or director's-fee EPF list with the
// arrear's key. Any other kind of arrear is an assertion failure.
void AddEPFArrear(const IMY_Payroll_2009Ptr& payroll, const IPayrollItemPtr& arrear, Currency epf);

// The employee's EPF with balancing (2009 and from 2012): the total is the
// table contribution on the month-to-date EPF remuneration less the month's
// earlier contribution; normal, same-year additional and each arrear are
// marginal parts of the contribution on their running sum (in that order),
// normal and additional each less their earlier contribution. A fixed amount
// is spread by the runs' up-to-date contribution percentage and never exceeds
// the amount over the month; it is the total and the normal part.
void EmployeeEPFWithBalancing(const IPayrollPtr& payroll);
} // namespace PayrollLogic

class TVisitor_MY_Payroll_EmployeeEPF_2009 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Each run on its own, but the parts still marginal: the total is the table
// contribution on the run's EPF remuneration; normal, same-year additional
// and each arrear are marginal parts of one running sum.
class TVisitor_MY_Payroll_EmployeeEPF_2009_Without_Balancing : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_EmployeeEPF_2009_Factory {
public:
    static IVisitor_PayrollPtr New(int aEPFOption);
};

// The EPF step: the 2009 employee visitor of the run's EPF option, then the
// employer visitor of that option.
class TVisitor_MY_Payroll_EPF_2009 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The rates of the run; from the pay month after the month of the 55th
// birthday the statutory ("A") rates are halved. A public-sector pensionable
// employee keeps the statutory rates of that status.
class TVisitor_MY_Payroll_EPFRate_2009 : public TVisitor_MY_Payroll_EPFRate {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_SOCSO_2009 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// SOCSO category 1 becomes 2 from the pay month after the month of the 55th
// birthday; any other category stays.
class TVisitor_MY_Payroll_Employee_Age55_SOCSO_2009 : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

class TVisitor_MY_Payroll_Contribution_Rules_2009 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// The run's zakat: the tax-relief items coded "ZAKAT" plus the deductions of
// the zakat type. The year-to-date zakat is not part of it.
class TVisitor_MY_Payroll_Zakat_2009 : public TInterfacedObjectEx, public virtual IVisitor_Payroll {
public:
    void VisitPayroll(const IPayrollPtr& payroll) override;
};

// Splits the month's compensation for loss of employment (same-year items of
// the additional PCB base, this run and the month's earlier runs) into a
// tax-exempt part, at most the exemption per completed year of service less
// what the year already exempted, and a taxable rest; each run carries only
// its share of the month's parts. An employee without a join date is left
// unchanged.
//
// What the year already exempted can exceed the limit (a limit lowered in the
// year, corrected figures): the limit is then 0, never negative, so the run
// exempts nothing instead of turning its exempt part negative and taxing more
// than was paid.
class TVisitor_MY_Payroll_Compensation : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    explicit TVisitor_MY_Payroll_Compensation(Currency aExemptionPerYearService)
        : FExemptionPerYearService(aExemptionPerYearService)
    {
    }
    void VisitPayroll(const IPayrollPtr& payroll) override;

private:
    Currency FExemptionPerYearService;
};
