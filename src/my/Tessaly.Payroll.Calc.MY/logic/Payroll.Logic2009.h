#pragma once
// The contribution rules of the 2009 layer, which the statute years from 2009
// build on: EPF split into normal and additional remuneration, with arrears
// of an earlier pay year apart; the EPF age rule from 55; the SOCSO age rule
// from 55; zakat; the split of a compensation for loss of employment.

#include <functional>
#include <optional>

#include "Payroll.Intf.MY.STD.h"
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

// ---- PCB ----
//
// The PCB visitors of 2009 and later years compute one run of the month. A
// run that is not the month-end run works on estimates and takes its share
// of the month (the run's up-to-date contribution percentage); the month-end
// run works on the month's actual remuneration and settles the month: each
// PCB item is the month's amount less what the month's earlier runs took,
// which gives back what they took too much (the items can be negative). The
// worksheet of the computation is kept on the payroll.

namespace PayrollLogic {
// The refusal of a resident's PCB method that a factory does not serve:
// "STD method (%d) is not supported".
[[noreturn]] void RaiseSTDMethodNotSupported(TSTD2009 method);

// The visitor of the run's form, made with the compute-EPF flag.
template <class TNormal, class TMonthEnd>
IVisitor_PayrollPtr NewPCBVisitor(bool isMonthEnd, bool calcEPF)
{
    if (isMonthEnd)
        return std::make_shared<TMonthEnd>(calcEPF);
    return std::make_shared<TNormal>(calcEPF);
}

// The schedule (method 1) or formula (method 2) visitor of the run's form;
// nothing for any other method. Every factory from 2009 serves them so.
IVisitor_PayrollPtr NewScheduleVisitor(TSTD2009 method, bool isMonthEnd, bool calcEPF);

// Splits the run's compensation for loss of employment by the exemption per
// completed year of service of the pay year's tax parameters.
void SplitCompensation(const IPayrollPtr& payroll);

// What the computerised visitors of the rule versions differ in; the
// computation is the same for every method and year.
struct TPCBComputerisedRule {
    // The calculator of the method for the pay year.
    ISTDComputerisedCalculatorPtr (*NewCalculator)(int year);
    // The code of this run's tax deductions passed as the month's levy,
    // with the levy of the month's earlier runs; such deductions are no
    // relief of the month. Nothing: no levy is passed.
    const char* LevyCode;
    // The year-to-date levy goes with the earlier zakat.
    bool EarlierLevy;
    // Runs that are not month-end runs and take no share of the month (a
    // percentage of 0) set the month's zakat against a positive PCB on
    // additional remuneration, which then stands alone.
    bool ZakatAgainstAdditional;
};

// The computerised PCB of a run. The form that is not the month-end run
// estimates the month's normal remuneration once per payroll (from the
// master data, stored on the payroll information; a later visit takes the
// stored figures) and takes the run's share of the month's net PCB on it,
// never more than what the earlier runs of the month left. The month-end
// form stores the month's actual normal remuneration there instead.
void ComputerisedPCB(const IPayrollPtr& payroll, bool calcEPF, bool isMonthEnd, const TPCBComputerisedRule& rule);

// What the non-resident visitors of the rule versions differ in.
struct TPCBNonResidentRule {
    // The month's "LEVY" deductions and the earlier runs' levy are passed as
    // the month's levy; otherwise 0.
    bool Levy;
    bool ZakatAgainstAdditional;
};

// The PCB of a non-resident's run: the month's remuneration at the
// non-resident rate, without EPF, reliefs or year-to-date figures besides
// the allowance tax codes (only those of normal remuneration reach the
// calculator). The run's share is capped as the computerised one but not
// first limited to the month's net PCB. The payroll information is not
// touched.
void NonResidentPCB(const IPayrollPtr& payroll, bool isMonthEnd, const TPCBNonResidentRule& rule);
} // namespace PayrollLogic

// The base of the computerised, flat-rate and non-resident PCB visitors.
class TVisitor_MY_Payroll_PCB_2009 : public TVisitor_MY_Payroll_PCB {
public:
    using TVisitor_MY_Payroll_PCB::TVisitor_MY_Payroll_PCB;

    // The month's tax-coded allowances by tax code, added to the two lists
    // (not cleared first; a code present adds up). A run that is not the
    // month-end run knows only the employee's fixed allowances, which stand
    // for the month's; the month-end run takes the earlier runs' lists and
    // its own allowances. Allowances go to the normal list when they count
    // for normal PCB and to the additional list when they count for
    // additional PCB (both when both). A run marked with process attribute
    // bit 0 puts every tax-coded allowance, and the earlier runs' additional
    // list, into the normal list.
    static void CollectAllowanceTaxCodes(const IPayrollPtr& payroll, const ITaxItemsPtr& normal, const ITaxItemsPtr& additional);
};

// The schedule (method 1) and formula (method 2) visitors: the schedule
// calculator of the pay year on the month's normal and additional
// remuneration, without tax-item lists; the estimate of a run that is not
// the month-end run is made afresh each time and not stored, its share is
// not capped, and the tax-exempt allowance is not touched.
class TVisitor_MY_Payroll_PCB_STD : public TVisitor_MY_Payroll_PCB {
public:
    using TVisitor_MY_Payroll_PCB::TVisitor_MY_Payroll_PCB;
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual IXMLStdTypePtr CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf) = 0;
};

class TVisitor_MY_Payroll_PCB_STD_Table_Formula : public TVisitor_MY_Payroll_PCB_STD {
public:
    using TVisitor_MY_Payroll_PCB_STD::TVisitor_MY_Payroll_PCB_STD;

protected:
    IXMLStdTypePtr CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf) override;
};

class TVisitor_MY_Payroll_PCB_STD_Formula : public TVisitor_MY_Payroll_PCB_STD {
public:
    using TVisitor_MY_Payroll_PCB_STD::TVisitor_MY_Payroll_PCB_STD;

protected:
    IXMLStdTypePtr CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf) override;
};

class TVisitor_MY_Payroll_PCB_STD_MonthEnd : public TVisitor_MY_Payroll_PCB {
public:
    using TVisitor_MY_Payroll_PCB::TVisitor_MY_Payroll_PCB;
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual IXMLStdTypePtr CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf) = 0;
};

class TVisitor_MY_Payroll_PCB_STD_Table_Formula_MonthEnd : public TVisitor_MY_Payroll_PCB_STD_MonthEnd {
public:
    using TVisitor_MY_Payroll_PCB_STD_MonthEnd::TVisitor_MY_Payroll_PCB_STD_MonthEnd;

protected:
    IXMLStdTypePtr CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf) override;
};

class TVisitor_MY_Payroll_PCB_STD_Formula_MonthEnd : public TVisitor_MY_Payroll_PCB_STD_MonthEnd {
public:
    using TVisitor_MY_Payroll_PCB_STD_MonthEnd::TVisitor_MY_Payroll_PCB_STD_MonthEnd;

protected:
    IXMLStdTypePtr CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf) override;
};

// A PCB visitor that is one rule's computation in one run form: the rule
// objects are the rule versions' own, declared beside their visitors.
template <const PayrollLogic::TPCBComputerisedRule& Rule, bool IsMonthEnd>
class TVisitor_MY_Payroll_PCB_ComputerisedRule : public TVisitor_MY_Payroll_PCB_2009 {
public:
    using TVisitor_MY_Payroll_PCB_2009::TVisitor_MY_Payroll_PCB_2009;
    void VisitPayroll(const IPayrollPtr& payroll) override { PayrollLogic::ComputerisedPCB(payroll, FCalcEPF, IsMonthEnd, Rule); }
};

template <const PayrollLogic::TPCBNonResidentRule& Rule, bool IsMonthEnd>
class TVisitor_MY_Payroll_PCB_NonResidentRule : public TVisitor_MY_Payroll_PCB_2009 {
public:
    using TVisitor_MY_Payroll_PCB_2009::TVisitor_MY_Payroll_PCB_2009;
    void VisitPayroll(const IPayrollPtr& payroll) override { PayrollLogic::NonResidentPCB(payroll, IsMonthEnd, Rule); }
};

namespace PayrollLogic {
extern const TPCBComputerisedRule Computerised2009;
extern const TPCBNonResidentRule NonResident2009;
} // namespace PayrollLogic

// The computerised method of 2009: the levy of the month and the
// year-to-date levy reach the calculator; no zakat rule.
class TVisitor_MY_Payroll_PCB_Computerized final : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2009, false> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
class TVisitor_MY_Payroll_PCB_Computerized_MonthEnd final
    : public TVisitor_MY_Payroll_PCB_ComputerisedRule<PayrollLogic::Computerised2009, true> {
    using TVisitor_MY_Payroll_PCB_ComputerisedRule::TVisitor_MY_Payroll_PCB_ComputerisedRule;
};
// Non-residents 2009 to 2012: the month's levy reaches the calculator.
class TVisitor_MY_Payroll_PCB_Non_Resident final : public TVisitor_MY_Payroll_PCB_NonResidentRule<PayrollLogic::NonResident2009, false> {
    using TVisitor_MY_Payroll_PCB_NonResidentRule::TVisitor_MY_Payroll_PCB_NonResidentRule;
};
class TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd final
    : public TVisitor_MY_Payroll_PCB_NonResidentRule<PayrollLogic::NonResident2009, true> {
    using TVisitor_MY_Payroll_PCB_NonResidentRule::TVisitor_MY_Payroll_PCB_NonResidentRule;
};

// The PCB visitor of a 2009 run: non-residents whatever their method; for
// residents method 1 the schedule, 2 the formula, 3 the computerised method;
// any other method is refused.
class TPayroll_PCB_Visitor_Factory_2009 {
public:
    static IVisitor_PayrollPtr New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF);
};

// ---- Pay-run rows ----
//
// A statute year's sub-processor lets the payroll accept the year's own
// visitor and then appends the rows of what it computed; it computes
// nothing itself, so a pay run and the year's calculator chain cannot
// disagree (Payroll.Logic.PayRun.Test holds every year to that).

// The past-year PCB visitor of a run (the plug-in's
// NewPayrollCalculator_PCB_PastYear), made with the run's dataset factory.
using TPCBPastYearVisitorFactory = std::function<IVisitor_PayrollPtr(const IDSFactoryPtr& dsFactory)>;

// EPF of a 2009 to 2011 run: "EE" and "ER" rows, the "EW" and "EA" postings,
// then an "EB" row per bonus arrear EPF item and an "ED" row per director's
// fee arrear EPF item.
class TPayroll_Sub_Processor_EPF_2009 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_EPF_2009(int64_t aPRKey, ISQLClausesPtr aEPF_SQLs, ISQLClausesPtr aEW_SQLs, ISQLClausesPtr aEA_SQLs,
        ISQLClausesPtr aEB_SQLs, ISQLClausesPtr aED_SQLs);
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual IVisitor_PayrollPtr NewEPFVisitor() const;

    int64_t FPRKey;
    ISQLClausesPtr FEPF_SQLs, FEW_SQLs, FEA_SQLs, FEB_SQLs, FED_SQLs;
};

// The run's zakat and its "ZA" posting, also when it is 0.
class TPayroll_Sub_Processor_Zakat : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_Zakat(int64_t aPRKey, ISQLClausesPtr aZakat_SQLs);
    void VisitPayroll(const IPayrollPtr& payroll) override;

private:
    int64_t FPRKey;
    ISQLClausesPtr FZakat_SQLs;
};

// PCB of a 2009 to 2011 run (the 2012 and 2013 members change the factory):
// the PCB visitor of the employee's method, then the past-year visitor,
// then the PT_PC row, the "PA", "TX", "XC" and "RC" postings, and a "PB" /
// "PD" row per PCB item of an arrear.
class TPayroll_Sub_Processor_PCB_2009 : public TPayroll_Sub_Processor {
public:
    TPayroll_Sub_Processor_PCB_2009(IDSFactoryPtr aDSFactory, int64_t aPRKey, ISQLClausesPtr aPCB_Normal_SQLs,
        ISQLClausesPtr aPCB_Additional_SQLs, ISQLClausesPtr aPCB_Bonus_SQLs, ISQLClausesPtr aPCB_Director_SQLs,
        ISQLClausesPtr aTax_Exempted_SQLs, ISQLClausesPtr aTax_Exempted_Compensation_SQLs,
        ISQLClausesPtr aTaxable_Compensation_SQLs, bool aIsMonthEnd, TPCBPastYearVisitorFactory aPastYear);
    void VisitPayroll(const IPayrollPtr& payroll) override;

protected:
    virtual IVisitor_PayrollPtr NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const;

    IDSFactoryPtr FDSFactory;
    bool FIsMonthEnd;
    ISQLClausesPtr FPCB_Additional_SQLs, FPCB_Bonus_SQLs, FPCB_Director_SQLs, FPCB_Normal_SQLs;
    int64_t FPRKey;
    ISQLClausesPtr FTaxable_Compensation_SQLs, FTax_Exempted_Compensation_SQLs, FTax_Exempted_SQLs;
    TPCBPastYearVisitorFactory FPastYear;
};

namespace PayrollLogic {
// The "PA", "TX", "XC" and "RC" postings of a run's PCB, in that order.
void AppendPCBPostings(int64_t prKey, const IPayrollPtr& payroll, const ISQLClausesPtr& pa, const ISQLClausesPtr& tx,
    const ISQLClausesPtr& xc, const ISQLClausesPtr& rc);
} // namespace PayrollLogic

// ---- Year-to-date and to-date figures of a loaded run ----
//
// Each visitor adds the rows of the payroll's employee in its dataset to the
// payroll's figures (adds, never overwrites); deductions stored negative in
// PT_TRANS are turned positive by the sign of their item class.

class TVisitor_MY_Payroll_LoadInfo_YTD : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    // One year-to-date amount by item type (compared without case); other
    // types add nothing.
    static void AddYTD(const IMY_Payroll_2009Ptr& aPayroll, const QString& aPIType, Currency aAmount, const QString& aCode);
};

// The earlier months of the pay year by column.
class TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration : public TVisitor_MY_Payroll_LoadInfo_YTD {
public:
    using TVisitor_MY_Payroll_LoadInfo_YTD::TVisitor_MY_Payroll_LoadInfo_YTD;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
// The reliefs of the earlier months, by code.
class TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction : public TVisitor_MY_Payroll_LoadInfo_YTD {
public:
    using TVisitor_MY_Payroll_LoadInfo_YTD::TVisitor_MY_Payroll_LoadInfo_YTD;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
// Opening balances, stored positive: added as they stand.
class TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance : public TVisitor_MY_Payroll_LoadInfo_YTD {
public:
    using TVisitor_MY_Payroll_LoadInfo_YTD::TVisitor_MY_Payroll_LoadInfo_YTD;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode : public TVisitor_MY_Payroll_LoadInfo_YTD {
public:
    using TVisitor_MY_Payroll_LoadInfo_YTD::TVisitor_MY_Payroll_LoadInfo_YTD;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
// The transactions of the month's earlier runs: the to-date contribution of
// each statutory and fixed item, and the month's earlier bases.
class TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2009 : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TVisitor_MY_Payroll_LoadInfo_ToDate_Allowance_TaxCode : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
// The remuneration lines of the month's earlier runs, rebuilt as items.
class TVisitor_MY_Payroll_LoadInfo_ToDate_Remuneration : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
class TVisitor_MY_Payroll_LoadInfo_ToDate_AutoTrans_TaxDeduction : public TVisitor_DS_To_Payroll {
public:
    using TVisitor_DS_To_Payroll::TVisitor_DS_To_Payroll;
    void VisitPayroll(const IPayrollPtr& payroll) override;
};
