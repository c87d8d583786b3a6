/*
 * Computes Malaysian payroll figures for a run (prorated salary, EPF, SOCSO and parts of PCB) and
 * builds SQL that numbers a run's inserts and deletes its rows. The payroll visitors read the
 * employee's attributes and the frequency item; the salary ones leave their answer in FResult, the
 * contribution ones write it into the payroll's own items. Most contributions are cumulative: this
 * run's value is what the month so far calls for, less what earlier runs took, so the to-date
 * figures must be loaded before the visit. The delete builders return clauses and execute none of
 * them, though some first query PT_TRANS to find the entry rows to remove.
 */
#include "Payroll.MY.Visitor.h"

#include <cstdlib>

#include "Exact.h"
#include "Format.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.MY.Enumerator.h"
#include "SQL.Clauses.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.Calc.MY.SOCSO.h"
#include "Payroll.Calc.MY.EPF.h"

namespace {

// Day d of a month, or its last day when the month is shorter.
TDateTime DayOfMonth(int year, int month, int day)
{
    // Clamping lets a day such as 31 be used with any month: for April it gives the 30th.
    const int last = QDate(year, month, 1).daysInMonth();
    return TDateTime::EncodeDate(year, month, std::min(day, last));
}

// Comparisons by calendar day.
int64_t DayOf(TDateTime d)
{
    // Dropping the time of day keeps two moments on the same date equal, which the range tests
    // below depend on.
    return d.Days();
}

IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll)
{
    // Callers use the result without a null test, so the payroll must carry this attribute type.
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

IPayrollFrequencyItemPtr FrequencyOf(const IPayrollPtr& payroll)
{
    return IntfCast<IPayrollFrequencyItem>(payroll->GetFrequency());
}

// The pay month of the payroll's frequency item under its cut-off day.
IPayrollMonth_DateRangePtr PayMonthOf(const IPayrollFrequencyItemPtr& frequency)
{
    // A cut-off day outside 1 to 31 leaves the range as constructed, because Calculate then
    // returns early.
    auto range = TPayrollMonth_DateRange::New(frequency->GetPayrollYear(), frequency->GetPayrollMonth());
    range->Calculate(frequency->GetCutOffDay());
    return range;
}

// Whether an item counts for EPF: it has the EPF attribute and it is set.
bool ContributesToEPF(const IPayrollItemPtr& item)
{
    // A null item, or one without these attributes, simply does not contribute.
    const auto a = item ? Supports<IMY_PayrollItemAttributes>(item->GetAttributes()) : nullptr;
    return a && a->GetHasEPF() && a->GetContribToEPF();
}

// The signed EPF-contributing values of a list's items.
Currency EPFValueOf(const IPayrollItemsPtr& items)
{
    Currency sum;
    // A null list gives zero, so callers can pass optional lists unchecked.
    for (int i = 0; items && i < items->Count(); ++i) {
        const IPayrollItemPtr item = items->GetItem(i);
        if (ContributesToEPF(item))
            sum += item->GetSignValue();
    }
    return sum;
}

// The EPF-contributing bonuses and director's fees of a list.
Currency BonusDirectorEPFOf(const IPayrollItemsPtr& items)
{
    if (!items)
        return Currency();
    return SumSignValue(TEnumerator_HasContrib_EPF_Bonus::Enumerable(items))
        + SumSignValue(TEnumerator_HasContrib_EPF_Director::Enumerable(items));
}

} // namespace

// ---- Pay-month date ranges ----

void TPayrollMonth_DateRange::Calculate(int cutOffDay)
{
    // Both dates keep their earlier values when the day is out of range.
    if (cutOffDay < 1 || cutOffDay > 31)
        return;
    FStartDate = TDateTime::EncodeDate(FPayYear, FPayMonth, 1);
    FEndDate = TDateTime::EndOfMonth(FPayYear, FPayMonth);
    // Day 31 means the plain calendar month set above. Any lower day ends the pay month on that
    // day and starts it the day after the previous month's cut-off: cut-off 25 for March gives 26
    // February to 25 March. With cut-off 30 the previous cut-off is clamped in February, so March
    // then runs from the 1st to the 30th.
    if (cutOffDay <= 30) {
        FEndDate = DayOfMonth(FPayYear, FPayMonth, cutOffDay);
        const QDate previous = QDate(FPayYear, FPayMonth, 1).addMonths(-1);
        FStartDate = DayOfMonth(previous.year(), previous.month(), cutOffDay).AddDays(1);
    }
}

int TPayrollMonth_DateRange::GetTotalDays() const
{
    return TVisitor_CalcSalaryBase::DiffDay(FStartDate, FEndDate);
}

// Places the day numbers FDayFrom and FDayTo inside the pay month. With cut-off 25 the March pay
// month is 26 February to 25 March, so c is 26 and d is 25. Days 1 to 15 then become 1 to 15
// March, and days 26 to 31 become 26 to 28 February in a common year.
void TPayrollMonth_FrequencyDateRange::Calculate(int cutOffDay)
{
    TPayrollMonth_DateRange month(FPayYear, FPayMonth);
    month.Calculate(cutOffDay);
    const QDate start = month.GetStartDate().ToDate();
    const QDate end = month.GetEndDate().ToDate();
    // An uncalculated pay month has no valid dates; the existing window is kept.
    if (!start.isValid() || !end.isValid())
        return;
    const int c = start.day();
    const int d = end.day();
    // First assume the window starts in the start's month and ends in the end's month, limited to
    // the pay month. This is already final when both lie in one calendar month.
    FDateFrom = DayOfMonth(start.year(), start.month(), std::max(c, FDayFrom));
    FDateTo = DayOfMonth(end.year(), end.month(), std::min(d, FDayTo));
    // A pay month across two calendar months: a day up to the cut-off lies in
    // the later month, a day from the start's day on in the earlier one.
    if (d < c) {
        if (FDayFrom <= d)
            FDateFrom = DayOfMonth(end.year(), end.month(), FDayFrom);
        if (FDayTo >= c)
            FDateTo = DayOfMonth(start.year(), start.month(), FDayTo);
    }
    // A window that comes out reversed is extended to the end of the pay month: days 16 to 5 under
    // cut-off 25 give 16 March to 5 March, corrected to 25 March.
    if (DayOf(FDateTo) < DayOf(FDateFrom))
        FDateTo = month.GetEndDate();
}

// ---- Proration ----

int TVisitor_CalcSalaryBase::DiffDay(TDateTime a, TDateTime b)
{
    // Both ends count and their order does not matter: 1 to 30 June is 30 days, and a single date
    // is 1. The result is at least 1, so it can serve as a divisor.
    return int(std::llabs(DayOf(b) - DayOf(a))) + 1;
}

// Counts the days of the window that are paid, given when the employee joined and resigned. Dates
// that do not cut into the window give the whole window, so a full period is recognised by
// comparing the result with DiffDay(start, end). For 1 to 30 June, joining on the 11th gives 20
// days, and also resigning on the 20th gives 10.
int TVisitor_CalcSalaryBase::PaidDays(TDateTime start, TDateTime end, TDateTime joinDate, TDateTime resignDate)
{
    const int64_t s = DayOf(start);
    const int64_t e = DayOf(end);
    const int64_t j = DayOf(joinDate);
    const int64_t q = DayOf(resignDate);
    const int whole = DiffDay(start, end);
    if (j < s) {
        // Joined before the window: only a resignation before its last day shortens it. Resigning
        // on the last day itself is a full window.
        if (q < s || q >= e)
            return whole;
        return DiffDay(start, resignDate);
    }
    if (j > e)
        return whole;
    // Joined and resigned within the window: both dates bound the paid days, unless they coincide
    // with its ends.
    if (q >= s && q <= e) {
        if (j == s && q == e)
            return whole;
        return DiffDay(joinDate, resignDate);
    }
    // By now a resignation on or before the end can only lie before the window, since the branch
    // above took those inside it.
    if ((!resignDate.IsNull() && q <= e) || j == s)
        return whole;
    return DiffDay(joinDate, end);
}

Currency TVisitor_CalcMonthlySalary::CalcIncompleteMonthPaid(Currency amount, int days, int totalDays)
{
    TESSALY_ASSERT(totalDays != 0, "The pay month has no days");
    // Multiplying before dividing keeps the fraction until the final conversion to Currency: 3000
    // for 20 of 30 days is 2000.
    return (amount * days / totalDays).ToCurrency();
}

void TVisitor_CalcMonthlySalary::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IPayrollMonth_DateRangePtr month = PayMonthOf(FrequencyOf(payroll));
    const int total = month->GetTotalDays();
    const int days = PaidDays(month->GetStartDate(), month->GetEndDate(), attribute->GetJoinDate(), attribute->GetResignDate());
    // A full month returns the amount untouched, so no rounding can creep in.
    FResult = days == total ? FAmount : CalcIncompleteMonthPaid(FAmount, days, total);
}

// Prorates the run's share of the salary over the run's own window, not over the whole pay month.
// With an amount of 3000, a contribution of 50 percent and a window of 1 to 15, the share is 1500;
// joining on the 6th leaves 10 of 15 days, so the result is 1000.
void TVisitor_CalcUTDContribSalary::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IPayrollFrequencyItemPtr frequency = FrequencyOf(payroll);
    const IPayrollMonth_DateRangePtr month = PayMonthOf(frequency);
    TDateTime start = month->GetStartDate();
    TDateTime end = month->GetEndDate();
    // The run's window: the pay month cut to the run's calculation dates.
    if (!frequency->GetCalcDateFrom().IsNull() && DayOf(frequency->GetCalcDateFrom()) > DayOf(start))
        start = frequency->GetCalcDateFrom();
    if (!frequency->GetCalcDateTo().IsNull() && DayOf(frequency->GetCalcDateTo()) < DayOf(end))
        end = frequency->GetCalcDateTo();
    // Taken after both ends are cut, so that total and days measure the same window.
    const int total = DiffDay(start, end);
    const int days = PaidDays(start, end, attribute->GetJoinDate(), attribute->GetResignDate());
    const Currency share = ApplyPercent(frequency->GetUTDContrib()->GetValue(), FAmount);
    FResult = (share * days / total).ToCurrency();
}

// ---- EPF rates ----

Currency ApplyPercent(Currency percent, Currency amount)
{
    return (amount * percent / 100).ToCurrency();
}

namespace {

// Marks a rate to be looked up by year, month and sector. Any other text is returned unchanged by
// the two methods below, and the comparison is case-sensitive.
const QString AutomaticRate = QStringLiteral("A");

TEPFRate StatutoryRate(int year, int month, bool pensionPublicSector)
{
    // The factory is chosen by year, and the provider then picks the rate for the month within it.
    return NewPayrollProcessorFactory_MY(year)->NewEPFRateProvider()->GetEPFRate(year, month, pensionPublicSector);
}

} // namespace

QString TEPFRateProvider::EmployeeRate(int aYear, int aMonth, const QString& aRate, bool aPensionPublicSector)
{
    if (aRate != AutomaticRate)
        return aRate;
    return StatutoryRate(aYear, aMonth, aPensionPublicSector).EmployeeRate;
}

QString TEPFRateProvider::EmployerRate(int aYear, int aMonth, const QString& aRate, bool aPensionPublicSector)
{
    if (aRate != AutomaticRate)
        return aRate;
    return StatutoryRate(aYear, aMonth, aPensionPublicSector).EmployerRate;
}

// Changes the value object in place, so whoever shares it sees the halved rate. A percentage of 11
// becomes 5.5 and a fixed amount of 200 becomes 100; other kinds of value stay as they are.
void TVisitor_MY_Payroll_EPFRate::DivideEPFRateByTwo(const IValuePtr& rate)
{
    if (auto percent = Supports<IValuePercent>(rate))
        percent->SetValue((percent->GetValue() / 2).ToCurrency());
    else if (auto amount = Supports<IValueCurrency>(rate))
        amount->SetValue((amount->GetValue() / 2).ToCurrency());
}

void TVisitor_MY_Payroll_EPFRate::SetEPFRateAsZero(const IValuePtr& rate)
{
    // Zeroing keeps the kind of value, so later code still sees a percentage as a percentage and
    // an amount as an amount.
    if (auto percent = Supports<IValuePercent>(rate))
        percent->SetValue(Currency());
    else if (auto amount = Supports<IValueCurrency>(rate))
        amount->SetValue(Currency());
}

// Tells whether the month's EPF remuneration, without bonuses and director's fees, is above 5000.
// Exactly 5000 is not. A month-end run adds the to-date figures to its own; an earlier run that
// does not pass the limit by itself is judged on the master data instead.
bool TVisitor_MY_Payroll_EPFRate::RemunerationExceed5000(const IPayrollPtr& payroll)
{
    const Currency limit = 5000_cur;
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const Currency runBonusDirector = BonusDirectorEPFOf(payroll->GetPayrollItems());
    Currency remuneration;
    if (FrequencyOf(payroll)->GetIsMonthEnd()) {
        // The month-end run sees the whole month: the earlier runs' items too.
        const auto my2009 = Supports<IMY_Payroll_2009>(payroll);
        // Payrolls without the 2009 interface offer no to-date item list, so nothing is taken off
        // for earlier runs.
        const Currency toDateBonusDirector = my2009 ? BonusDirectorEPFOf(my2009->GetToDate_Remuneration()) : Currency();
        remuneration = my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF() - runBonusDirector - toDateBonusDirector;
    } else {
        remuneration = my->GetRE_EPF() - runBonusDirector;
        if (remuneration <= limit) {
            // A part of the month alone says little: the master data tell
            // what the month will pay.
            const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
            // The estimate replaces the run's figure and is not added to it. A run of 3000 for an
            // employee with wages of 5500 and a fixed deduction of 200, both contributing, is
            // judged on 5300 and exceeds the limit.
            remuneration = Currency();
            if (ContributesToEPF(attribute->GetWages()))
                remuneration += attribute->GetWages()->GetSignValue();
            remuneration += EPFValueOf(attribute->GetFixedAllowance()) + EPFValueOf(attribute->GetFixedDeduction());
        }
    }
    return remuneration > limit;
}

// ---- Employer EPF ----

void TVisitor_MY_Payroll_EmployerEPF::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployerEPFRate();
    const IPayrollFrequencyItemPtr frequency = FrequencyOf(payroll);
    const Currency base = my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF();
    const Currency toDate = my->GetEPF_Employer()->GetToDateContrib()->GetValue();
    Currency amount;
    if (auto percent = Supports<IValuePercent>(rate)) {
        // The calculator sees the combined base, not the run's part, so this run also corrects
        // earlier ones. The difference is negative if the earlier runs contributed more than the
        // total calls for.
        amount = TEPFCalculatorFactory::New(frequency->GetPayrollYear(), percent->GetValue())->ValueOf(base) - toDate;
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        // A fixed amount is due only on a positive base. Each run takes its percentage, and the
        // last is cut to what remains: with 200 fixed and 60 percent, the first run takes 120 and
        // the second 80 instead of another 120.
        if (base.Sign() > 0) {
            amount = ApplyPercent(frequency->GetUTDContrib()->GetValue(), fixed->GetValue());
            if (toDate + amount > fixed->GetValue())
                amount = fixed->GetValue() - toDate;
        }
    }
    my->GetEPF_Employer()->SetValue(amount);
}

// Looks at this run alone: the percentage applies to its own remuneration, and a fixed amount is
// taken in full whatever was contributed before.
void TVisitor_MY_Payroll_EmployerEPF_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IValuePtr rate = AttributeOf(payroll)->GetEmployerEPFRate();
    Currency amount;
    if (auto percent = Supports<IValuePercent>(rate))
        amount = TEPFCalculatorFactory::New(FrequencyOf(payroll)->GetPayrollYear(), percent->GetValue())->ValueOf(my->GetRE_EPF());
    else if (auto fixed = Supports<IValueCurrency>(rate))
        amount = fixed->GetValue();
    my->GetEPF_Employer()->SetValue(amount);
}

void RaiseEPFOptionNotSupported(int option)
{
    throw Exception(Format(QStringLiteral("EPF option (%d) not supported"), { option }));
}

// Option 1 balances against the month to date, option 2 treats each run separately. Any other
// option throws, so the default branch yields no visitor.
IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployerEPF_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployerEPF>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployerEPF_Without_Balancing>();
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

// ---- SOCSO ----

void TVisitor_MY_Payroll_SOCSO::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
    const IPayrollFrequencyItemPtr frequency = FrequencyOf(payroll);
    const ISOCSOCalculatorPtr calculator = TSOCSOCalculatorFactory::New(frequency->GetPayrollYear(), frequency->GetPayrollMonth());
    const Currency wages = my->GetToDate_RE_Wages_SOCSO()->GetValue() + my->GetRE_Wages_SOCSO();
    const IPI_SOCSOPtr item = ItemOf(my);
    // The calculator is applied to the month's combined wages, and the earlier contributions are
    // then taken off. Calculating each run's wages separately could give a different total.
    item->SetValue(ValueOf(calculator, AttributeOf(payroll)->GetSOCSOCategory(), wages) - item->GetToDateContrib()->GetValue());
}

Currency TVisitor_MY_Payroll_EmployeeSOCSO::ValueOf(const ISOCSOCalculatorPtr& calculator, int category, Currency wages) const
{
    return calculator->ValueOfEmployee(category, wages);
}

Currency TVisitor_MY_Payroll_EmployerSOCSO::ValueOf(const ISOCSOCalculatorPtr& calculator, int category, Currency wages) const
{
    return calculator->ValueOfEmployer(category, wages);
}

// ---- PCB ----

Currency TVisitor_MY_Payroll_PCB::CalcValue(Currency x, Currency y, Currency z)
{
    // Gives the smaller of y and x - z. With y 30 and z 50, x of 100 gives 30 and x of 70 gives
    // 20; an x below z gives a negative result.
    return x >= y + z ? y : x - z;
}

// Estimates a month from the master data: wages and fixed items marked as normal PCB add to pcb,
// those marked for EPF add to epf. Both outputs are reset first, so callers need not clear them.
void TVisitor_MY_Payroll_PCB::GetEstimatedValue(const IMY_PayrollAttributePtr& attribute, Currency& pcb, Currency& epf)
{
    pcb = Currency();
    epf = Currency();
    const auto add = [&](const IPayrollItemPtr& item, bool toEPF) {
        const auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes());
        if (!attributes)
            return;
        // The two bits are tested independently, so one item can count towards both totals. Signed
        // values let deductions lower them.
        const int bits = attributes->GetContribAttr();
        if (bits & cb_PCB_Normal)
            pcb += item->GetSignValue();
        if (toEPF && (bits & cb_EPF))
            epf += item->GetSignValue();
    };
    if (const IPayrollItemPtr wages = attribute->GetWages())
        add(wages, true);
    for (const IPayrollItemsPtr& list : { attribute->GetFixedAllowance(), attribute->GetFixedDeduction() })
        for (int i = 0; list && i < list->Count(); ++i)
            add(list->GetItem(i), true);
    // Benefits in kind are taxed but never paid: no EPF.
    const IPayrollItemsPtr benefits = attribute->GetFixedTaxBenefit();
    for (int i = 0; benefits && i < benefits->Count(); ++i)
        add(benefits->GetItem(i), false);
}

void TVisitor_MY_Payroll_PCB::SetSTDInfo_TaxChild(const IXMLStdTypePtr& info, const TChildArray& children)
{
    // Counts per code, whole and half.
    int counts[6][2] = {};
    // The order must match the setters below, which address the counts by position.
    static const char* const Codes[6] = { "TC.1000", "TC.1500", "TC.2000", "TC.2500", "TC.3000", "TC.3500" };
    for (const IChildPtr& child : children) {
        const QString code = child->GetTaxCode();
        for (int c = 0; c < 6; ++c) {
            if (code == QLatin1StringView(Codes[c])) {
                // A rate of exactly 1 counts as whole and any other rate as half. Two children
                // with TC.1000 at rate 1 and one at 0.5 give counts of 2 and 1; a child with an
                // unlisted code is not counted.
                ++counts[c][child->GetRate() == 1_cur ? 0 : 1];
                break;
            }
        }
    }
    info->Set_TC_1000_100(counts[0][0]);
    info->Set_TC_1000_050(counts[0][1]);
    info->Set_TC_1500_100(counts[1][0]);
    info->Set_TC_1500_050(counts[1][1]);
    info->Set_TC_2000_100(counts[2][0]);
    info->Set_TC_2000_050(counts[2][1]);
    info->Set_TC_2500_100(counts[3][0]);
    info->Set_TC_2500_050(counts[3][1]);
    info->Set_TC_3000_100(counts[4][0]);
    info->Set_TC_3000_050(counts[4][1]);
    info->Set_TC_3500_100(counts[5][0]);
    info->Set_TC_3500_050(counts[5][1]);
}

// ---- Keys of a run's statements ----

TSQL_AutoKey::TSQL_AutoKey(IDBBrokerPtr aBroker, QString aFieldName, QString aAutoKeyID)
    : FAutoKeyID(std::move(aAutoKeyID))
    , FBroker(std::move(aBroker))
    , FFieldName(std::move(aFieldName))
{
}

void TSQL_AutoKey::VisitSQLClause(const ISQLClausePtr& aClause)
{
    // The clause must be an insert that already has this field with a 64-bit integer value,
    // because the key is written into that value.
    const IValuePtr value = IntfCast<ISQLInsertClause>(aClause)->GetValue(FFieldName);
    IntfCast<IValueInt64>(value)->SetValue(FBroker->NextValue(FAutoKeyID));
}

TSQL_AutoKey_Range::TSQL_AutoKey_Range(IDBBrokerPtr aBroker, QString aFieldName, QString aAutoKeyID)
    : FAutoKeyID(std::move(aAutoKeyID))
    , FBroker(std::move(aBroker))
    , FFieldName(std::move(aFieldName))
{
}

void TSQL_AutoKey_Range::VisitSQLClauses(const ISQLClausesPtr& aList)
{
    // One reservation covers the whole list instead of a broker call per clause. An empty list
    // reserves nothing.
    const int n = aList->Count();
    if (n == 0)
        return;
    const IDBBroker::TKeyBlock block = FBroker->ReserveBlock(FAutoKeyID, n);
    for (int i = 0; i < n; ++i) {
        // Guards against a block shorter than requested: with keys 101 to 102 reserved for three
        // clauses, the third throws rather than take a key outside the block.
        if (block.First + i > block.Last)
            throw Exception(QStringLiteral("%1 out of bound.").arg(FFieldName));
        IntfCast<ISQLInsertClause>(aList->Get(i))->SetKey(FFieldName, block.First + i);
    }
}

// ---- Deleting a run's rows ----

QString RequireDeleteEmployee(const QString& aEmployee)
{
    // The delete builders leave out the Employee condition for an empty code, which would widen
    // the delete to the whole run. The single-employee constructors call this, so such an object
    // cannot exist with a blank code.
    if (aEmployee.trimmed().isEmpty())
        throw EUserError(QStringLiteral("An employee code is required to delete one employee's rows of a run"));
    return aEmployee;
}

TSQL_Delete_Trans::TSQL_Delete_Trans(IDBBrokerPtr aBroker, int64_t aPRKey)
    : FBroker(std::move(aBroker))
    , FPRKey(aPRKey)
{
}

// Builds the deletes for a run, optionally for one employee. With aSources, each matching PT_TRANS
// row yields a delete by TransKey in its type's entry table. The PT_TRANS delete itself follows,
// limited to aTypes unless that is null or aAllTypes is set.
ISQLClausesPtr TSQL_Delete_Trans::GenerateSQLs(const TSourceTables* aSources, const QStringList* aTypes, bool aAllTypes) const
{
    const QString employee = GetEmployee();
    const bool oneEmployee = !employee.trimmed().isEmpty();
    auto runAndEmployee = [&] {
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), TValueInt64::New(FPRKey)));
        if (oneEmployee)
            where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), TValueString::New(employee)));
        return where;
    };
    const ISQLClausesPtr list = TSQLClauses::New();
    if (aSources) {
        QStringList types;
        for (const auto& [type, table] : *aSources)
            types << type;
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("PIType")).AddField(QStringLiteral("PICode")).AddField(QStringLiteral("TransKey"));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS")));
        auto where = runAndEmployee();
        where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("PIType"), types));
        select->SetWhere(where);
        // The query runs now, while the clauses are being built, so the PT_TRANS rows must still
        // exist at this point.
        for (const IDSPtr ds = FBroker->Open(select); !ds->Eof(); ds->Next()) {
            // Trimming lets a space-padded column value match the type codes in the map.
            const QString type = ds->FieldByName(QStringLiteral("PIType"))->AsString().trimmed();
            QString table;
            for (const auto& [t, name] : *aSources)
                if (t == type)
                    table = name;
            TESSALY_ASSERT(!table.isEmpty(), "Item type without an entry table");
            auto del = std::make_shared<TSQLDeleteClause>(table);
            auto cond = std::make_shared<TSQLAndBooleanExpr>();
            cond->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("TransKey"),
                TValueInt64::New(ds->FieldByName(QStringLiteral("TransKey"))->AsInt64())));
            // This filter narrows the entry-table deletes only; the PT_TRANS delete below does not
            // use it.
            if (GetFilterAutoPost())
                cond->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("AutoPost"), TValueInteger::New(1)));
            del->SetWhere(cond);
            list->Add(del);
        }
    }
    auto del = std::make_shared<TSQLDeleteClause>(QStringLiteral("PT_TRANS"));
    auto where = runAndEmployee();
    if (aTypes && !aAllTypes)
        where->Add(std::make_shared<TSQLINPredicate>(QStringLiteral("PIType"), *aTypes));
    del->SetWhere(where);
    // Added last: the entry rows go before the PT_TRANS rows that lead to them.
    list->Add(del);
    return list;
}

ISQLClausesPtr TSQL_Delete_Wages::GetSQLs()
{
    const TSourceTables sources { { QStringLiteral("WA"), QStringLiteral("PT_WA") } };
    const QStringList types { QStringLiteral("WA") };
    return GenerateSQLs(&sources, &types, false);
}

ISQLClausesPtr TSQL_Delete_GrossPay_GrossDeduct_NetPay::GetSQLs()
{
    const QStringList types { "GP", "GD", "NP" };
    // Without a source map no query is made, and the list holds just the PT_TRANS delete.
    return GenerateSQLs(nullptr, &types, false);
}

ISQLClausesPtr TSQL_Delete_GrossNetPay_Adjustment::GetSQLs()
{
    const QStringList types { "GN", "AJ" };
    return GenerateSQLs(nullptr, &types, false);
}

ISQLClausesPtr TSQL_Delete_Remuneration::GetSQLs()
{
    const QStringList types { "WF", "AF", "BF", "DF", "WS", "WP", "AP", "WI" };
    return GenerateSQLs(nullptr, &types, false);
}

ISQLClausesPtr TSQL_Delete_PIType_All::GetSQLs()
{
    // Types that share an entry table, such as EE and ER, each need their own pair, because the
    // lookup goes by type. PT_TRANS rows of unlisted types are deleted too, but without an
    // entry-table delete.
    const TSourceTables sources {
        { "WA", "PT_WA" }, { "AL", "PT_AL" }, { "DE", "PT_DE" }, { "CO", "PT_CO" }, { "PC", "PT_PC" }, { "EE", "PT_EP" },
        { "ER", "PT_EP" }, { "SE", "PT_SO" }, { "SR", "PT_SO" }, { "TB", "PT_TB" }, { "TD", "PT_TD" },
    };
    return GenerateSQLs(&sources, nullptr, true);
}

ISQLClausesPtr TSQL_Delete_EPF_SOCSO_PCB_2009::GetSQLs()
{
    const TSourceTables sources { { "EE", "PT_EP" }, { "ER", "PT_EP" }, { "SE", "PT_SO" }, { "SR", "PT_SO" }, { "PC", "PT_PC" } };
    // The types come from GetTypes, so a year's variant can change the list while the entry tables
    // stay the same. Every type in the source map must also be in that list, or its PT_TRANS rows
    // would outlive their entry rows.
    const QStringList types = GetTypes();
    return GenerateSQLs(&sources, &types, false);
}

QStringList TSQL_Delete_EPF_SOCSO_PCB_2009::GetTypes() const
{
    return { "EE", "EW", "EA", "EB", "ED", "ER", "SE", "SR", "PC", "PA", "PB", "PD", "ZA", "TX", "XC", "RC", "IE", "IR", "WF", "AF",
        "BF", "DF", "WS", "WP", "AP", "WI" };
}

QStringList TSQL_Delete_EPF_SOCSO_PCB_2008::GetTypes() const
{
    // Shorter than the 2009 list, but it still holds all five types that have entry tables.
    return { "EE", "EW", "EB", "ED", "ER", "SE", "SR", "PC", "IE", "IR", "WF", "BF", "DF", "WS", "WP", "WI" };
}

namespace {
ISQLClausePtr DeleteOfRun(const QString& table, int64_t prKey, const QString& employee)
{
    auto del = std::make_shared<TSQLDeleteClause>(table);
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), TValueInt64::New(prKey)));
    // An empty employee means every employee of the run.
    if (!employee.isEmpty())
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), TValueString::New(employee)));
    del->SetWhere(where);
    return del;
}
} // namespace

ISQLClausePtr TSQL_Delete_PT_Process::GetSQL() const
{
    // Passes no employee, so this delete covers the run as a whole.
    return DeleteOfRun(QStringLiteral("PT_PROCESS"), FPRKey, QString());
}

ISQLClausePtr TSQL_Delete_PT_Info::GetSQL() const
{
    return DeleteOfRun(QStringLiteral("PT_INFO"), FPRKey, GetEmployee());
}

TSQL_Delete_PT_Info_SingleEmp::TSQL_Delete_PT_Info_SingleEmp(int64_t aPRKey, const QString& aEmployee)
    : TSQL_Delete_PT_Info(aPRKey)
    , FEmployee(RequireDeleteEmployee(aEmployee))
{
}

ISQLClausePtr TSQL_Delete_PT_Info_Child::GetSQL() const
{
    return DeleteOfRun(QStringLiteral("PT_INFO_CHILD"), FPRKey, GetEmployee());
}

TSQL_Delete_PT_Info_Child_SingleEmp::TSQL_Delete_PT_Info_Child_SingleEmp(int64_t aPRKey, const QString& aEmployee)
    : TSQL_Delete_PT_Info_Child(aPRKey)
    , FEmployee(RequireDeleteEmployee(aEmployee))
{
}
