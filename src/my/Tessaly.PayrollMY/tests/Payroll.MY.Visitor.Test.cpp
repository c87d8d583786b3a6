// The statute-neutral visitors of a pay run: pay-month date ranges, the
// proration of monthly amounts, the EPF rate settings and rate operations,
// the employer EPF and SOCSO visitors (their tables come from the real
// statute-year plug-ins), and the operations of the PCB visitor base.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Visitor.h"
#include "Payroll.MY2009.h"

namespace {

// A null date becomes "none", so the range tests can compare dates as plain text and name a
// missing date in the same way. Going through ToDate drops any time of day, so a wrong time would
// not show here.
std::string Day(TDateTime date)
{
    return date.IsNull() ? std::string("none") : date.ToDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

// The pay month runs from the day after the previous month's cut-off to this month's cut-off, both
// days included. A cut-off beyond the end of a month falls on its last day, and this applies to
// the previous month too: with cut-off 30, March 2024 starts on 1 March because February's cut-off
// was the 29th, while February starts on 31 January.
TEST(TPayrollMonth_DateRange, CutOffDays)
{
    // The days count both ends: 26 February to 25 March 2024 is 4 + 25 = 29. The rows without a
    // pay month still expect 1 day, so a caller must look at the dates, not at the day count, to
    // learn that there is no range.
    const struct {
        int year, month, cutOff;
        const char* start;
        const char* end;
        int days;
    } cases[] = {
        { 2024, 2, 31, "2024-02-01", "2024-02-29", 29 },
        { 2024, 3, 25, "2024-02-26", "2024-03-25", 29 },
        { 2024, 3, 30, "2024-03-01", "2024-03-30", 30 },
        { 2024, 2, 30, "2024-01-31", "2024-02-29", 30 },
        { 2024, 1, 15, "2023-12-16", "2024-01-15", 31 },
        // No pay month for a cut-off day outside 1..31.
        { 2024, 3, 0, "none", "none", 1 },
        { 2024, 3, 32, "none", "none", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutOff);
        const IPayrollMonth_DateRangePtr range = TPayrollMonth_DateRange::New(c.year, c.month);
        // The dates depend on the cut-off day, which is given here and not to New, so Calculate
        // has to run before the getters are read.
        range->Calculate(c.cutOff);
        EXPECT_EQ(Day(range->GetStartDate()), c.start);
        EXPECT_EQ(Day(range->GetEndDate()), c.end);
        EXPECT_EQ(range->GetTotalDays(), c.days);
    }
}

TEST(TPayrollMonth_FrequencyDateRange, Windows)
{
    // The last two arguments are the first and last day of the window. Day 99 lies beyond every
    // month and is cut to the end of the pay month, here 29 February.
    const IPayrollMonth_FrequencyDateRangePtr secondHalf = TPayrollMonth_FrequencyDateRange::New(2024, 2, 16, 99);
    secondHalf->Calculate(31);
    EXPECT_EQ(Day(secondHalf->GetDateFrom()), "2024-02-16");
    EXPECT_EQ(Day(secondHalf->GetDateTo()), "2024-02-29");
    // A pay month across two calendar months: day 20 lies in January.
    const IPayrollMonth_FrequencyDateRangePtr across = TPayrollMonth_FrequencyDateRange::New(2024, 2, 20, 10);
    // Cut-off 15 makes the pay month 16 January to 15 February. A first day of 20 with a last day
    // of 10 is therefore a valid window: 20 is looked up in January and 10 in February.
    across->Calculate(15);
    EXPECT_EQ(Day(across->GetDateFrom()), "2024-01-20");
    EXPECT_EQ(Day(across->GetDateTo()), "2024-02-10");
    const IPayrollMonth_FrequencyDateRangePtr none = TPayrollMonth_FrequencyDateRange::New(2024, 2, 1, 15);
    // Days 1 to 15 are valid in themselves, but cut-off 0 gives no pay month to place them in, so
    // both dates stay null.
    none->Calculate(0);
    EXPECT_TRUE(none->GetDateFrom().IsNull());
    EXPECT_TRUE(none->GetDateTo().IsNull());
}

// ---- Proration ----

IMY_PayrollPtr NewPayroll(int year, int month, int cutOff, const char* join, const char* resign)
{
    // The pay month is settled by year, month and cut-off day alone. The calculation dates and the
    // run's percentage are left as New makes them; a test that needs them sets them on the
    // frequency afterwards.
    const auto frequency = TMY_PayrollFrequencyItem::New();
    frequency->SetPayrollYear(year);
    frequency->SetPayrollMonth(month);
    frequency->SetCutOffDay(cutOff);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetJoinDate(TDateTime::Parse(QString::fromLatin1(join)));
    attribute->SetResignDate(TDateTime::Parse(QString::fromLatin1(resign)));
    // Built directly and not through TMY_Payroll_Factory, so the object is a TMY_Payroll_2009
    // whatever year is passed in.
    return TMY_Payroll_2009::New(attribute, frequency);
}

// The amount is the monthly 3,000.00 times the days employed, divided by the days of the pay
// month. The joining and the resigning day both count as employed: 11 to 20 June is 10 of 30 days,
// or 1,000.00. A joining date after the month or a resignation after it does not reduce the
// amount, so someone who joins on 1 July still gets 3,000.00 for June and not 0.
TEST(TVisitor_CalcMonthlySalary, JoiningAndLeaving)
{
    const struct {
        const char* name;
        int month, cutOff;
        const char* join;
        const char* resign;
        Currency amount;
    } cases[] = {
        { "joined on day 11 of 30", 6, 31, "2024-06-11", "", 2000_cur },
        { "resigned on day 10", 6, 31, "2020-01-01", "2024-06-10", 1000_cur },
        { "joined and resigned within the month", 6, 31, "2024-06-11", "2024-06-20", 1000_cur },
        { "the whole month", 6, 31, "2024-06-01", "2024-06-30", 3000_cur },
        { "resigned on the first day", 6, 31, "2020-01-01", "2024-06-01", 100_cur },
        { "joined after the month", 6, 31, "2024-07-01", "", 3000_cur },
        { "resigned after the month", 6, 31, "2020-01-01", "2024-07-15", 3000_cur },
        // Cut-off 25: 26 May to 25 June, 31 days; joined 1 June: 25 days.
        { "joined within a cut-off month", 6, 25, "2024-06-01", "", 2419.3548_cur },
        { "joined in the month before the cut-off month's end", 6, 25, "2024-05-26", "", 3000_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The visitor takes the full amount when it is made and keeps its result, so a fresh one
        // is used for each case.
        const auto visitor = std::make_shared<TVisitor_CalcMonthlySalary>(3000_cur);
        NewPayroll(2024, c.month, c.cutOff, c.join, c.resign)->Accept(visitor);
        // 3,000.00 x 25 / 31 is 2,419.35483..., held to four decimals as 2,419.3548. The
        // comparison is exact, so a rounding to cents inside the visitor would fail the cut-off
        // case.
        EXPECT_EQ(visitor->GetAmount(), c.amount);
    }
}

TEST(TVisitor_CalcMonthlySalary, NoDaysIsAnAssertion)
{
    // The arguments are the amount, the days paid and the days of the month. A month of 0 days
    // raises the assertion before any division by it.
    EXPECT_THROW(TVisitor_CalcMonthlySalary::CalcIncompleteMonthPaid(3000_cur, 1, 0), EAssertionFailed);
    // 4,200.00 / 31 is 135.48387..., so the expected 135.4839 shows that the fourth decimal is
    // rounded and not cut off.
    EXPECT_EQ(TVisitor_CalcMonthlySalary::CalcIncompleteMonthPaid(4200_cur, 1, 31), 135.4839_cur);
}

// The run's share: its percentage of the amount, by the days employed in its
// window (the pay month cut to the run's calculation dates).
TEST(TVisitor_CalcUTDContribSalary, ShareOfTheRun)
{
    // The percentage is taken first and then prorated over the window: 50 % of 3,000.00 is
    // 1,500.00, and 11 to 15 June is 5 of its 15 days, giving 500.00. Dividing by the 30 days of
    // June instead would give 250.00.
    const struct {
        const char* name;
        Currency percent;
        const char* join;
        Currency share;
    } cases[] = {
        { "first half, employed throughout", 50_cur, "2020-01-01", 1500_cur },
        // Window 1 to 15 June, joined 11 June: 5 of 15 days of 1,500.00.
        { "first half, joined within it", 50_cur, "2024-06-11", 500_cur },
        { "a run at 0 %", 0_cur, "2020-01-01", 0_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IMY_PayrollPtr payroll = NewPayroll(2024, 6, 31, c.join, "");
        // The payroll hands out its frequency under a more general interface, so it is cast to
        // reach the calculation dates. They are set on the payroll's own frequency and have to be
        // in place before Accept, since the visitor reads them during the visit.
        const auto frequency = IntfCast<IPayrollFrequencyItem>(payroll->GetFrequency());
        frequency->SetCalcDateFrom(TDateTime::EncodeDate(2024, 6, 1));
        frequency->SetCalcDateTo(TDateTime::EncodeDate(2024, 6, 15));
        // The value is a percentage in whole numbers: 50 stands for one half, not 0.5.
        frequency->GetUTDContrib()->SetValue(c.percent);
        const auto visitor = std::make_shared<TVisitor_CalcUTDContribSalary>(3000_cur);
        payroll->Accept(visitor);
        EXPECT_EQ(visitor->GetCurrency(), c.share);
    }
}

// ---- EPF rates ----

TEST(TEPFRateProvider, StatutoryOrOwn)
{
    // The setting "A" is replaced by the statutory rate for the year and month. The last argument
    // picks the other pair of rates: 11 % and 12 % become 0 % and 17.5 %.
    EXPECT_EQ(TEPFRateProvider::EmployeeRate(2024, 6, QStringLiteral("A"), false), QStringLiteral("11%"));
    EXPECT_EQ(TEPFRateProvider::EmployerRate(2024, 6, QStringLiteral("A"), false), QStringLiteral("12%"));
    EXPECT_EQ(TEPFRateProvider::EmployeeRate(2024, 6, QStringLiteral("A"), true), QStringLiteral("0%"));
    EXPECT_EQ(TEPFRateProvider::EmployerRate(2024, 6, QStringLiteral("A"), true), QStringLiteral("17.5%"));
    // The same setting gives 8 % in March 2016 and 11 % in June 2024, so the period must be the
    // one being paid, not today's.
    EXPECT_EQ(TEPFRateProvider::EmployeeRate(2016, 3, QStringLiteral("A"), false), QStringLiteral("8%"));
    // A setting other than "A" is handed back as it was given, without a look at the period. That
    // holds for the null string below too, which is not replaced by the statutory 12 %.
    EXPECT_EQ(TEPFRateProvider::EmployeeRate(2024, 6, QStringLiteral("11%"), false), QStringLiteral("11%"));
    EXPECT_EQ(TEPFRateProvider::EmployerRate(2024, 6, QString(), false), QString());
    // Only "A" exactly stands for the statutory rates.
    EXPECT_EQ(TEPFRateProvider::EmployeeRate(2024, 6, QStringLiteral("a"), false), QStringLiteral("a"));
}

// The protected rate operations, reached through a rule of the test's own.
class TRateOperations : public TVisitor_MY_Payroll_EPFRate {
public:
    // Does nothing, because no payroll is visited with this class: the tests call the operations
    // as static members, which the using declarations below make public.
    void VisitPayroll(const IPayrollPtr&) override { }
    using TVisitor_MY_Payroll_EPFRate::DivideEPFRateByTwo;
    using TVisitor_MY_Payroll_EPFRate::RemunerationExceed5000;
    using TVisitor_MY_Payroll_EPFRate::SetEPFRateAsZero;
};

TEST(TVisitor_MY_Payroll_EPFRate, RateOperations)
{
    // The operations change the rate object in place and work on both kinds of rate, a percentage
    // and a fixed amount, through their common value.
    const IValuePercentPtr percent = TValuePercent::New(13_cur);
    TRateOperations::DivideEPFRateByTwo(percent);
    EXPECT_EQ(percent->GetValue(), 6.5_cur);
    const IValueCurrencyPtr amount = TValueCurrency::New(200.01_cur);
    TRateOperations::DivideEPFRateByTwo(amount);
    // Half of 200.01 keeps its third decimal: halving a fixed amount does not round it to cents.
    EXPECT_EQ(amount->GetValue(), 100.005_cur);
    TRateOperations::SetEPFRateAsZero(percent);
    TRateOperations::SetEPFRateAsZero(amount);
    EXPECT_EQ(percent->GetValue(), 0_cur);
    EXPECT_EQ(amount->GetValue(), 0_cur);
    TRateOperations::DivideEPFRateByTwo(nullptr); // no rate: nothing to change
}

IMY_Payroll_2009Ptr NewMonthPayroll(bool monthEnd, Currency masterWages)
{
    // The month-end flag decides which figures RemunerationExceed5000 judges: the master data
    // without it, the month's actual runs with it. The other settings of the frequency are the
    // same for both.
    const auto frequency = TMY_PayrollFrequencyItem::New();
    frequency->SetPayrollYear(2024);
    frequency->SetPayrollMonth(6);
    frequency->SetIsMonthEnd(monthEnd);
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->GetWages()->SetValue(masterWages);
    // The wages count towards the limit through their EPF flag. It is set on the attributes of the
    // master's own wage item, which have to be cast to the Malaysian interface first.
    IntfCast<IMY_PayrollItemAttributes>(attribute->GetWages()->GetAttributes())->SetContribToEPF(true);
    return IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(2024, attribute, frequency));
}

// Makes an item of the given kind, flags it for EPF and puts it in the list. The value is passed
// as a positive amount for a deduction too; the kind of the item gives it its sign. The returned
// pointer shares the item with the list.
template <class T>
std::shared_ptr<T> AddEPFItem(const IPayrollItemsPtr& items, Currency value)
{
    auto item = std::make_shared<T>(value);
    IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribToEPF(true);
    items->Add(item);
    return item;
}

TEST(TVisitor_MY_Payroll_EPFRate, RemunerationExceed5000)
{
    // A mid-month run of 3,000.00 whose master wages are 6,000.00: the month
    // is judged by the master data.
    const IMY_Payroll_2009Ptr mid = NewMonthPayroll(false, 6000_cur);
    AddEPFItem<TPI_Wages>(mid->GetPayrollItems(), 3000_cur);
    EXPECT_TRUE(TRateOperations::RemunerationExceed5000(mid));
    // A fixed allowance of the master counts, a fixed deduction lowers it.
    const IMY_Payroll_2009Ptr fixed = NewMonthPayroll(false, 4000_cur);
    // Fixed allowances and deductions hang on the master data, not on the run's items, which stay
    // empty in this case.
    const auto attribute = IntfCast<IMY_PayrollAttribute>(fixed->GetPayrollAttr());
    AddEPFItem<TPI_Allowance>(attribute->GetFixedAllowance(), 1500_cur);
    // 4,000.00 + 1,500.00 is 5,500.00, above the limit.
    EXPECT_TRUE(TRateOperations::RemunerationExceed5000(fixed));
    AddEPFItem<TPI_Deduction>(attribute->GetFixedDeduction(), 500_cur);
    // The deduction brings the total to exactly 5,000.00, which does not exceed the limit.
    EXPECT_FALSE(TRateOperations::RemunerationExceed5000(fixed));
    // The month end counts the month's runs without bonuses, also those of
    // the earlier runs.
    const IMY_Payroll_2009Ptr end = NewMonthPayroll(true, 9000_cur);
    // The master wages of 9,000.00 would exceed the limit by themselves, so the result below also
    // shows that the month end leaves them out.
    AddEPFItem<TPI_Wages>(end->GetPayrollItems(), 2500_cur);
    AddEPFItem<TPI_Bonus>(end->GetPayrollItems(), 4000_cur);
    end->GetToDate_RE_Normal_EPF()->SetValue(2500_cur);
    end->GetToDate_RE_Additional_EPF()->SetValue(1000_cur);
    // The to-date additional remuneration of 1,000.00 is entirely this director's fee, which is
    // left out like a bonus. Counting it would make the month 6,000.00 and turn the next result
    // around.
    AddEPFItem<TPI_Director>(end->GetToDate_Remuneration(), 1000_cur);
    EXPECT_FALSE(TRateOperations::RemunerationExceed5000(end)); // 2,500.00 + 2,500.00
    // A commission is not left out the way a bonus is: its 0.01 lifts the month to 5,000.01, just
    // over the limit.
    AddEPFItem<TPI_Commission>(end->GetPayrollItems(), 0.01_cur);
    EXPECT_TRUE(TRateOperations::RemunerationExceed5000(end));
}

// ---- Employer EPF and SOCSO ----

IMY_Payroll_2009Ptr NewRun(Currency utd, const IValuePtr& employerRate, int category = 1)
{
    // The runs are separate objects that know nothing of one another. What earlier runs of the
    // month paid is entered by the tests as to-date values.
    const auto frequency = TMY_PayrollFrequencyItem::New();
    frequency->SetPayrollYear(2010);
    frequency->SetPayrollMonth(6);
    // The percentage is cumulative: it says how much of the month is covered once this run is
    // done. The first of two equal runs has 50 and the second 100, not 50 again.
    frequency->GetUTDContrib()->SetValue(utd);
    const auto attribute = TMY_PayrollAttribute::New();
    // A null rate is allowed and means that the employee has none; the tests also pass a
    // percentage or a fixed amount.
    attribute->SetEmployerEPFRate(employerRate);
    attribute->SetSOCSOCategory(category);
    return IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(2010, attribute, frequency));
}

// Both flags are set, so the same wages enter the EPF and the SOCSO base.
void AddWages(const IMY_Payroll_2009Ptr& payroll, Currency wages)
{
    const auto item = std::make_shared<TPI_Wages>(wages);
    const auto a = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    a->SetContribToEPF(true);
    a->SetContribToSOCSO(true);
    payroll->GetPayrollItems()->Add(item);
}

// Two runs of 3,000.00 at 12 %: with balancing the second contributes the
// month's 720.00 less the first run's 360.00; without each run its own.
TEST(TVisitor_MY_Payroll_EmployerEPF, TwoRunsOfAMonth)
{
    // Option 1 balances the run against the month so far; option 2 looks at the run alone.
    for (int option : { 1, 2 }) {
        SCOPED_TRACE(option);
        const IMY_Payroll_2009Ptr run1 = NewRun(50_cur, TValuePercent::New(12_cur));
        AddWages(run1, 3000_cur);
        run1->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
        // The full 12 % of 3,000.00, not half of it: with a percentage rate the run's own wages
        // already carry its share, so the 50 % of the month plays no part.
        EXPECT_EQ(run1->GetEPF_Employer()->GetValue(), 360_cur);
        const IMY_Payroll_2009Ptr run2 = NewRun(100_cur, TValuePercent::New(12_cur));
        // The 10.00 more than in the first run is what sets the options apart: with 3,000.00 both
        // would give 360.00.
        AddWages(run2, 3010_cur);
        // The balancing needs both to-date values: the earlier wages to find the month's band, and
        // the earlier contribution to subtract.
        run2->GetToDate_RE_Normal_EPF()->SetValue(3000_cur);
        run2->GetEPF_Employer()->GetToDateContrib()->SetValue(360_cur);
        run2->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
        // 6,010.00 is banded to 6,100.00: 732.00; 3,010.00 to 3,020.00: 362.40, 363.00.
        EXPECT_EQ(run2->GetEPF_Employer()->GetValue(), option == 1 ? 372_cur : 363_cur);
    }
}

TEST(TVisitor_MY_Payroll_EmployerEPF, FixedAmountSpreadOverTheMonth)
{
    const IMY_Payroll_2009Ptr run1 = NewRun(50_cur, TValueCurrency::New(200_cur));
    AddWages(run1, 1000_cur);
    run1->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(1));
    // A fixed amount is meant for the whole month, so here the cumulative percentage does count:
    // 50 % of 200.00.
    EXPECT_EQ(run1->GetEPF_Employer()->GetValue(), 100_cur);
    const IMY_Payroll_2009Ptr run2 = NewRun(100_cur, TValueCurrency::New(200_cur));
    AddWages(run2, 1000_cur);
    run2->GetEPF_Employer()->GetToDateContrib()->SetValue(100_cur);
    run2->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(1));
    // At 100 % the month's 200.00 is due, less the 100.00 contributed before. The wages do not
    // change the amount; they only have to be there.
    EXPECT_EQ(run2->GetEPF_Employer()->GetValue(), 100_cur);
    // Without EPF remuneration in the month nothing; without a rate nothing.
    const IMY_Payroll_2009Ptr none = NewRun(100_cur, TValueCurrency::New(200_cur));
    none->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(1));
    EXPECT_EQ(none->GetEPF_Employer()->GetValue(), 0_cur);
    const IMY_Payroll_2009Ptr noRate = NewRun(100_cur, nullptr);
    AddWages(noRate, 1000_cur);
    // The 5.00 put in first shows that the visitor writes the 0 and does not just leave the item
    // alone when there is no rate.
    noRate->GetEPF_Employer()->SetValue(5_cur);
    noRate->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(2));
    EXPECT_EQ(noRate->GetEPF_Employer()->GetValue(), 0_cur);
}

TEST(TVisitor_MY_Payroll_EmployerEPF_Factory, OnlyOptionsOneAndTwo)
{
    try {
        // The option is checked when the visitor is made, before any payroll is visited. The try
        // block is used instead of EXPECT_THROW because the text, with the option number in it, is
        // checked as well.
        TVisitor_MY_Payroll_EmployerEPF_Factory::New(3);
        FAIL() << "option 3 accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EPF option (3) not supported"));
    }
}

// The second run contributes the month's table value on the combined wages
// less the first run's contribution: 1,000.00 (4.75, 16.65) then 1,000.00
// more (2,000.00: 9.75, 34.15).
TEST(TVisitor_MY_Payroll_SOCSO, SecondRunOfTheMonth)
{
    // No EPF rate is needed here: the SOCSO visitors work from the category, which defaults to 1,
    // and the wages flagged for SOCSO.
    const IMY_Payroll_2009Ptr run2 = NewRun(100_cur, nullptr);
    AddWages(run2, 1000_cur);
    run2->GetToDate_RE_Wages_SOCSO()->SetValue(1000_cur);
    run2->GetSOCSO_Employee()->GetToDateContrib()->SetValue(4.75_cur);
    run2->GetSOCSO_Employer()->GetToDateContrib()->SetValue(16.65_cur);
    run2->Accept(std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>());
    run2->Accept(std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>());
    // 9.75 less 4.75. The table value for this run's 1,000.00 alone would be 4.75, so 5.00 can
    // only come from the combined wages.
    EXPECT_EQ(run2->GetSOCSO_Employee()->GetValue(), 5_cur);
    // 34.15 less 16.65, by a visitor and a to-date value separate from the employee's.
    EXPECT_EQ(run2->GetSOCSO_Employer()->GetValue(), 17.50_cur);
}

// ---- The PCB visitor base ----

// The run's share y capped at what the month (x) leaves after the earlier
// runs (z); not floored.
TEST(TVisitor_MY_Payroll_PCB, CalcValue)
{
    // The result is the smaller of y and x - z. In the first row 1,000.00 - 800.00 leaves 200.00
    // of the 300.00 asked for; in the fourth, 500.00 - 800.00 is -300.00, so a run can give back
    // what earlier runs took too much.
    const struct {
        Currency x, y, z, expected;
    } cases[] = {
        { 1000_cur, 300_cur, 800_cur, 200_cur },
        { 1000_cur, 150_cur, 800_cur, 150_cur },
        { 1000_cur, 200_cur, 800_cur, 200_cur }, // exactly what is left
        { 500_cur, 150_cur, 800_cur, -300_cur },
        { 0_cur, 0_cur, 0_cur, 0_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TVisitor_MY_Payroll_PCB::CalcValue(c.x, c.y, c.z), c.expected) << c.x.ToString().toStdString() << " " << c.y.ToString().toStdString();
}

// Like AddEPFItem, but takes the flags as a bit mask. In the cases below 1 stands for EPF, 2 for
// SOCSO and 4 for PCB.
template <class T>
std::shared_ptr<T> Fixed(const IPayrollItemsPtr& list, Currency value, int bits)
{
    auto item = std::make_shared<T>(value);
    IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribAttr(bits);
    list->Add(item);
    return item;
}

// Wages with the EPF and PCB bits, a PCB-only allowance, a PCB-and-EPF
// deduction (signed: it lowers both bases), an EPF-only allowance and a
// benefit in kind with both bits (PCB only: benefits never enter EPF).
TEST(TVisitor_MY_Payroll_PCB, GetEstimatedValue)
{
    const IMY_PayrollAttributePtr attribute = TMY_PayrollAttribute::New();
    attribute->GetWages()->SetValue(3000_cur);
    IntfCast<IMY_PayrollItemAttributes>(attribute->GetWages()->GetAttributes())->SetContribAttr(1 | 4);
    Fixed<TPI_Allowance>(attribute->GetFixedAllowance(), 200_cur, 4);
    Fixed<TPI_Deduction>(attribute->GetFixedDeduction(), 100_cur, 4 | 1);
    // The starting 1.00 would show up in the results if the method added to them instead of
    // replacing them.
    Currency pcb = 1_cur, epf = 1_cur;
    TVisitor_MY_Payroll_PCB::GetEstimatedValue(attribute, pcb, epf);
    // PCB: 3,000.00 + 200.00 - 100.00. EPF: 3,000.00 - 100.00, as the allowance lacks bit 1.
    EXPECT_EQ(pcb, 3100_cur);
    EXPECT_EQ(epf, 2900_cur);

    Fixed<TPI_Allowance>(attribute->GetFixedAllowance(), 50_cur, 1);
    Fixed<TPI_Tax_Benefit>(attribute->GetFixedTaxBenefit(), 400_cur, 1 | 4);
    Fixed<TPI_Allowance>(attribute->GetFixedAllowance(), 70_cur, 2); // SOCSO only: neither base
    TVisitor_MY_Payroll_PCB::GetEstimatedValue(attribute, pcb, epf);
    // The second call starts from results that hold the first totals and replaces them: PCB is
    // 3,100.00 plus the benefit's 400.00, and EPF is 2,900.00 plus the allowance's 50.00, although
    // the benefit has bit 1 too.
    EXPECT_EQ(pcb, 3500_cur);
    EXPECT_EQ(epf, 2950_cur);

    // Nothing flagged: both 0, whatever the results held before.
    const IMY_PayrollAttributePtr plain = TMY_PayrollAttribute::New();
    plain->GetWages()->SetValue(3000_cur);
    TVisitor_MY_Payroll_PCB::GetEstimatedValue(plain, pcb, epf);
    EXPECT_EQ(pcb, 0_cur);
    EXPECT_EQ(epf, 0_cur);
}

TEST(TVisitor_MY_Payroll_PCB, SetSTDInfo_TaxChild)
{
    // The third argument is the share of the child that is claimed: 1 is counted in the field
    // ending in 100 and 0.5 in the one ending in 050. Two half shares of the same code count as 2
    // in the 050 field and are not joined into one full share.
    const TChildArray children {
        TChild::New(TDateTime(), QStringLiteral("TC.1000"), 1_cur, 1),
        TChild::New(TDateTime(), QStringLiteral("TC.1000"), 0.5_cur, 2),
        TChild::New(TDateTime(), QStringLiteral("TC.3500"), 1_cur, 3),
        TChild::New(TDateTime(), QStringLiteral("TC.2500"), 0.5_cur, 4),
        TChild::New(TDateTime(), QStringLiteral("TC.2500"), 0.5_cur, 5),
        // Codes match exactly: neither is counted.
        TChild::New(TDateTime(), QStringLiteral("tc.1500"), 1_cur, 6),
        TChild::New(TDateTime(), QStringLiteral("TC.9999"), 1_cur, 7),
    };
    const IXMLStdTypePtr info = Newstd();
    info->Set_TC_1500_100(9); // an earlier count is replaced
    TVisitor_MY_Payroll_PCB::SetSTDInfo_TaxChild(info, children);
    // Codes in rising order, each with the full share before the half share. The expected array
    // has to keep this order, as the two are matched by index.
    const int counts[12] = { info->Get_TC_1000_100(), info->Get_TC_1000_050(), info->Get_TC_1500_100(), info->Get_TC_1500_050(),
        info->Get_TC_2000_100(), info->Get_TC_2000_050(), info->Get_TC_2500_100(), info->Get_TC_2500_050(), info->Get_TC_3000_100(),
        info->Get_TC_3000_050(), info->Get_TC_3500_100(), info->Get_TC_3500_050() };
    // Index 7 holds the two halves of TC.2500 and index 10 the full TC.3500. Index 2 is 0: the 9
    // set before is gone, and the lower-case code did not add to it.
    const int expected[12] = { 1, 1, 0, 0, 0, 0, 0, 2, 0, 0, 1, 0 };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(counts[i], expected[i]) << i;
    // Every count is written, the zeros too.
    EXPECT_TRUE(info->XML().contains(QStringLiteral("<TC_3000_050>0</TC_3000_050>")));
}

} // namespace
