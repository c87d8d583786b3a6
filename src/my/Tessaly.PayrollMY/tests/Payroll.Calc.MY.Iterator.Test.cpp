// The wage-band generators of the model, the iterators of the printed PCB,
// SOCSO and EIS schedules over stand-in calculators that show which wage and
// category each row asks for, and the balancing EPF calculator.

#include <gtest/gtest.h>

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.Calc.MY.SOCSO.Iterator.h"
#include "Payroll.Calc.MY.EIS.Iterator.h"
#include "Payroll.Calc.MY.EPF.DataGenerator.h"
#include "Payroll.Calc.MY.PCB.DataGenerator.h"
#include "Payroll.Calc.MY.PCB.Iterator.h"

namespace {

// A PCB calculator whose deduction encodes its arguments: category * 1000 +
// children + wage / 10,000.
class TStubPCBCalculator : public TInterfacedObject, public virtual IPCBCalculator {
public:
    int GetCategory() const override { return 1; }
    Currency GetChildren() const override { return Currency(); }
    Currency MaxEPF() const override { return 500_cur; }
    Currency MinPCB() const override { return Currency(); }
    void SetCategory(int) override {}
    void SetChildren(Currency) override {}
    // Drops the first amount and answers for category 1 without children. It goes through the
    // longer overload, so the call is counted there once.
    Currency ValueOf(Currency, Currency wage) override { return ValueOf(1, Currency(), wage); }
    Currency ValueOf(int category, Currency children, Currency wage) override
    {
        ++Calls;
        // The three parts do not overlap for the wages used here: category 2 with 3 children at
        // wage 2,401 gives 2000 + 3 + 0.2401 = 2003.2401, so one amount shows all three arguments.
        return Currency::FromUnits(category * 1000) + children + (wage / 10000).ToCurrency();
    }
    // Counts calculations, which lets a test see when a row is computed and whether it is computed
    // again.
    int Calls = 0;
};

// SOCSO: the employer pays 1 % of the wage per category unit, the employee 0.1 %.
class TStubSOCSOCalculator : public TInterfacedObject, public virtual ISOCSOCalculator {
public:
    // The result is cut to the four decimals of a currency: 200.01 in category 1 is 0.20001 and
    // becomes 0.2.
    Currency ValueOfEmployee(int category, Currency value) override { return (value * category / 1000).ToCurrency(); }
    Currency ValueOfEmployer(int category, Currency value) override { return (value * category / 100).ToCurrency(); }
};

class TStubEISCalculator : public TInterfacedObject, public virtual IEISCalculator {
public:
    Currency ValueOfEmployee(Currency value) override { return (value / 1000).ToCurrency(); }
    Currency ValueOfEmployer(Currency value) override { return (value / 100).ToCurrency(); }
};

// A generator of fixed bands.
class TBands : public TInterfacedObject, public virtual IVisitor_RangeValueList {
public:
    explicit TBands(std::vector<std::pair<IValuePtr, IValuePtr>> bands)
        : FBands(std::move(bands))
    {
    }
    // Appends to whatever the list already holds and adds nothing when there are no bands, which
    // is how the empty schedules are made.
    void VisitRangeValueList(const IRangeValueListPtr& list) override
    {
        for (const auto& [lower, upper] : FBands)
            list->Add(TRangeValue::New(lower, upper));
    }

private:
    std::vector<std::pair<IValuePtr, IValuePtr>> FBands;
};

// Wraps plain amounts as currency values, the form in which the SOCSO and EIS iterators get their
// bands here; the PCB test builds integer bands itself.
IVisitor_RangeValueListPtr CurrencyBands(std::initializer_list<std::pair<Currency, Currency>> bands)
{
    std::vector<std::pair<IValuePtr, IValuePtr>> v;
    for (const auto& [l, u] : bands)
        v.emplace_back(TValueCurrency::New(l), TValueCurrency::New(u));
    return std::make_shared<TBands>(v);
}

// Answers every band in the list after the visit, not just those of this visit. The default
// argument makes a new list on each call, so bands pile up only when a caller passes its own list.
std::vector<std::pair<Currency, Currency>> CurrencyBandsOf(const IVisitor_RangeValueListPtr& generator, const IRangeValueListPtr& list = TRangeValueList::New())
{
    list->Accept(generator);
    std::vector<std::pair<Currency, Currency>> r;
    for (int i = 0; i < list->Count(); ++i)
        r.emplace_back(list->Get(i)->GetLower()->AsVariant().AsCurrency(), list->Get(i)->GetUpper()->AsVariant().AsCurrency());
    return r;
}

TEST(WageBands, EPFTable)
{
    const auto bands = CurrencyBandsOf(std::make_shared<TDataGenerator_EPF>());
    // Two bands of 10 up to 20, then 249 bands of 20 up to 5,000 (indexes 2 to 250), then 150
    // bands of 100 up to 20,000 (indexes 251 to 400): 2 + 249 + 150 = 401. The cases below sit on
    // both sides of each change of width.
    ASSERT_EQ(bands.size(), 401u);
    const struct {
        size_t index;
        Currency lower, upper;
    } cases[] = {
        { 0, 0.01_cur, 10_cur },
        { 1, 10.01_cur, 20_cur },
        { 2, 20.01_cur, 40_cur },
        { 250, 4980.01_cur, 5000_cur },
        { 251, 5000.01_cur, 5100_cur },
        { 400, 19900.01_cur, 20000_cur },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bands[c.index].first, c.lower) << c.index;
        EXPECT_EQ(bands[c.index].second, c.upper) << c.index;
    }
    // The bands leave no gap and do not overlap: each starts one cent above the end of the one
    // before.
    for (size_t i = 1; i < bands.size(); ++i)
        EXPECT_EQ(bands[i].first, bands[i - 1].second + 0.01_cur) << i;
    // Each visit appends the full set again.
    const auto list = TRangeValueList::New();
    // Called only to fill the list; the second visit then brings it to 2 * 401 = 802 bands.
    CurrencyBandsOf(std::make_shared<TDataGenerator_EPF>(), list);
    EXPECT_EQ(CurrencyBandsOf(std::make_shared<TDataGenerator_EPF>(), list).size(), 802u);
}

TEST(WageBands, CustomPCBRange)
{
    const auto list = TRangeValueList::New();
    list->Accept(std::make_shared<TCustomDataGenerator_PCB>(2000, 2004));
    // Both ends of the range are included, and each number is a band of its own with equal lower
    // and upper values.
    ASSERT_EQ(list->Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Supports<IValueInteger>(list->Get(i)->GetLower()));
        EXPECT_EQ(list->Get(i)->GetLower()->AsVariant().AsInteger(), 2000 + i);
        EXPECT_EQ(list->Get(i)->GetUpper()->AsVariant().AsInteger(), 2000 + i);
    }
    const auto single = TRangeValueList::New();
    // Equal ends still give one band, not none.
    single->Accept(std::make_shared<TCustomDataGenerator_PCB>(7, 7));
    EXPECT_EQ(single->Count(), 1);
}

TEST(ScheduleIterators, PCBRows)
{
    const auto calc = std::make_shared<TStubPCBCalculator>();
    std::vector<std::pair<IValuePtr, IValuePtr>> bands { { TValueInteger::New(2401), TValueInteger::New(2405) },
        { TValueInteger::New(2406), TValueInteger::New(2410) } };
    const auto rows = TEnumerator_PCB::Enumerable(calc, std::make_shared<TBands>(bands));
    const auto e = rows->GetEnumerator();
    // The enumerator starts before the first row, so there is no current row until MoveNext has
    // succeeded.
    EXPECT_EQ(e->GetCurrent(), nullptr);
    ASSERT_TRUE(e->MoveNext());
    const IPCBItemPtr row = e->GetCurrent();
    // One amount for category 1 and 21 each for categories 2 and 3, one per number of children
    // from 0 to 20: 1 + 21 + 21 = 43. The count is taken after one MoveNext and one GetCurrent.
    EXPECT_EQ(calc->Calls, 43);
    EXPECT_EQ(row->GetStartWidth(), 2401);
    EXPECT_EQ(row->GetEndWidth(), 2405);
    // All 43 amounts at the band's lower wage, 2,401.00.
    EXPECT_EQ(row->GetC1B().AsCurrency(), 1000.2401_cur);
    ASSERT_EQ(row->GetC2()->Count(), 21);
    ASSERT_EQ(row->GetC3()->Count(), 21);
    // The list index is the number of children, so index 3 holds 2003.2401 in the second column
    // and 3003.2401 in the third.
    for (int n = 0; n <= 20; ++n) {
        EXPECT_EQ(row->GetC2()->Get(n)->AsVariant().AsCurrency(), Currency::FromUnits(2000 + n) + 0.2401_cur);
        EXPECT_EQ(row->GetC3()->Get(n)->AsVariant().AsCurrency(), Currency::FromUnits(3000 + n) + 0.2401_cur);
    }
    // Rows are not cached: each read asks the calculator again.
    EXPECT_NE(e->GetCurrent(), row);
    // Exactly twice 43: the second GetCurrent computed a full row, and reading the first row's
    // columns in between asked the calculator nothing.
    EXPECT_EQ(calc->Calls, 86);
    ASSERT_TRUE(e->MoveNext());
    EXPECT_EQ(e->GetCurrent()->GetStartWidth(), 2406);
    EXPECT_FALSE(e->MoveNext());
    // The enumerable hands out its one enumerator: it is walked once.
    EXPECT_EQ(rows->GetEnumerator(), e);
}

TEST(ScheduleIterators, NoBandsNoRows)
{
    // One generator can serve all three iterators, as a visit only reads its bands.
    const auto none = std::make_shared<TBands>(std::vector<std::pair<IValuePtr, IValuePtr>>());
    EXPECT_FALSE(TEnumerator_PCB::Enumerable(std::make_shared<TStubPCBCalculator>(), none)->GetEnumerator()->MoveNext());
    EXPECT_FALSE(TEnumerator_SOCSO::Enumerable(std::make_shared<TStubSOCSOCalculator>(), none)->GetEnumerator()->MoveNext());
    const auto eis = TEnumerator_EIS::Enumerable(std::make_shared<TStubEISCalculator>(), none)->GetEnumerator();
    EXPECT_FALSE(eis->MoveNext());
    // The EIS row is a plain value and cannot be null, so having no row shows as a
    // default-constructed one, unlike the null of the SOCSO and PCB iterators.
    EXPECT_EQ(eis->GetCurrent(), TEIS());
}

TEST(ScheduleIterators, SOCSORowsAtTheLowerWage)
{
    const auto e = TEnumerator_SOCSO::Enumerable(std::make_shared<TStubSOCSOCalculator>(),
        CurrencyBands({ { 200.01_cur, 300_cur }, { 300.01_cur, 400_cur } }))
                       ->GetEnumerator();
    EXPECT_EQ(e->GetCurrent(), nullptr);
    ASSERT_TRUE(e->MoveNext());
    const ISOCSOItemPtr row = e->GetCurrent();
    EXPECT_EQ(row->GetLower(), 200.01_cur);
    EXPECT_EQ(row->GetUpper(), 300_cur);
    // 1 % of the lower wage 200.01; the upper wage 300 would have given 3.
    EXPECT_EQ(row->GetEmployerShare(), 2.0001_cur);
    EXPECT_EQ(row->GetEmployeeShare(), 0.2_cur);
    EXPECT_EQ(row->GetEmployerOnly(), 4.0002_cur); // the employer's amount of category 2
    EXPECT_EQ(row->GetTotal(), 2.2001_cur);        // without the employer-only amount
    ASSERT_TRUE(e->MoveNext());
    EXPECT_EQ(e->GetCurrent()->GetLower(), 300.01_cur);
    EXPECT_FALSE(e->MoveNext());
}

TEST(ScheduleIterators, EISRowsAtTheUpperWage)
{
    const auto e = TEnumerator_EIS::Enumerable(std::make_shared<TStubEISCalculator>(), CurrencyBands({ { 30.01_cur, 50_cur } }))->GetEnumerator();
    ASSERT_TRUE(e->MoveNext());
    const TEIS row = e->GetCurrent();
    EXPECT_EQ(row.Lower, 30.01_cur);
    EXPECT_EQ(row.Upper, 50_cur);
    EXPECT_EQ(row.EmployeeEIS, 0.05_cur);
    EXPECT_EQ(row.EmployerEIS, 0.5_cur);
    EXPECT_EQ(row.Total, 0.55_cur);
    EXPECT_FALSE(e->MoveNext());
}

// A banded calculator: 10 % of the wage raised to a multiple of 100.
class TBandedEPF : public TInterfacedObject, public virtual IEPFCalculator {
public:
    Currency ValueOf(Currency value) override
    {
        // A wage already on a multiple of 100 stays in its band: 250 / 100 is raised to 3 and
        // gives 30, and 300 gives 30 too.
        return ((Exact(value) / 100).ToInt64(TRoundingMode::Ceiling) * 10_cur);
    }
    Currency GetPercent() const override { return 10_cur; }
    void SetPercent(Currency) override {}
};

// Each answer is the contribution on the running sum less what was answered before. The sums 150,
// 250, 300 and 150 contribute 20, 30, 30 and 20, so the answers are 20, 10, 0 and -10.
TEST(EPFBalance, AnswersAddUpToTheContributionOnTheSum)
{
    TEPFCalculator_Balance balance(std::make_shared<TBandedEPF>());
    const struct {
        Currency amount, answer;
    } calls[] = {
        { 150_cur, 20_cur },  // the band 200
        { 100_cur, 10_cur },  // 250: the band 300
        { 50_cur, 0_cur },    // 300: still the band 300
        { -150_cur, -10_cur }, // 150: back to the band 200
    };
    Currency total;
    // All calls go to one calculator that carries the sum along, so the rows depend on their
    // order.
    for (const auto& c : calls) {
        EXPECT_EQ(balance.ValueOf(c.amount), c.answer) << c.amount;
        total += c.answer;
    }
    // The contribution on the final sum of 150, although the amounts came in four pieces.
    EXPECT_EQ(total, 20_cur);
}

} // namespace
