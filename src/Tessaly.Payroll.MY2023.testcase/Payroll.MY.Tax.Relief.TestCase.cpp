// The relief relations month by month: each case fills one relation in
// memory, runs the relief calculator of a statute year over it through the
// year's plug-in and compares what is claimable in each month (Claimable),
// what was claimed before it (LastAccum) and what the month adjusts for
// earlier months (LastAccumAdj) with its worked example. Amounts are whole
// ringgit.

#include <array>

#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Tax.Relief.Calculator.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// One month: the amount entered and the expected results.
struct TMonth {
    // The four fields follow the order in which Months fills them. In each table January's
    // LastAccum is the amount brought forward, and a later month's LastAccum is the previous
    // month's Claimable + LastAccum + LastAccumAdj. Claiming 1,000 on 0 with an adjustment of
    // 2,000 therefore makes the next LastAccum 3,000. Check a new table against this sum before
    // running it.
    int Value, Claimable, LastAccum, LastAccumAdj;
};
using TMonths = std::array<TMonth, 12>;

// The months from rows of the worked example, each standing for a run of
// months: { months, value, claimable, last accum, last accum adj }.
TMonths Months(std::initializer_list<std::array<int, 5>> rows)
{
    // Value-initialised, so months that the rows don't reach stay zero in all four fields.
    TMonths months {};
    size_t m = 0;
    // The first number of a row is a repeat count: { 2, 1000, 0, 0, 0 } at the start fills January
    // and February alike. The index runs on across rows, and at() throws std::out_of_range on a
    // thirteenth month instead of writing past the array.
    for (const auto& r : rows)
        for (int i = 0; i < r[0]; ++i)
            months.at(m++) = { r[1], r[2], r[3], r[4] };
    // Catches rows that add up to fewer than twelve months, which would otherwise pass as trailing
    // zero months. It has to be an EXPECT, because the ASSERT macros return void and this function
    // returns a value.
    EXPECT_EQ(m, 12u) << "a worked example covers twelve months";
    return months;
}

// The relief data of one code: reached through the relation's DataOf.
struct TCode {
    QString Code;
    // Amount brought forward into January, in whole ringgit. It must equal the LastAccum of the
    // first month in the table.
    int BF;
    TMonths Months;
    // Zero means that Fill sets no limit and the relation's data keeps the one it has. In the
    // scenarios only the EPF codes give a figure: 6,000 in 2009 and 4,000 in 2023.
    int YearlyLimit = 0;
    // False for a code that only feeds the calculation, such as the tax category: it is filled
    // like the others, but its results are not checked.
    bool Compared = true;
};

// One run of the calculator. All codes of a scenario go into the same relation, so amounts entered
// for one code can change what is expected of another.
struct TScenario {
    std::string Name;
    // Selects both the relief calculator and the plug-in that supplies its processors.
    int Year;
    // Twelve 'y'/'n': whether each month computed the monthly tax deduction.
    const char* CalcTax;
    // Filled in this order, compared in this order.
    std::vector<TCode> Codes;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TScenario. Without it, a failing parameter would be printed as raw bytes instead of its name.
void PrintTo(const TScenario& s, std::ostream* os)
{
    *os << s.Name;
}

// Takes negative amounts as well: a withdrawal such as -300 is an expected LastAccumAdj.
Currency RM(int ringgit)
{
    return Currency::FromUnits(ringgit);
}

std::vector<bool> Flags(const char* yn)
{
    std::vector<bool> flags;
    // Only a lower-case 'y' counts as true; any other character gives false. One flag is made per
    // character and the length is not checked here, so the string must hold exactly twelve,
    // January first.
    for (const char* c = yn; *c; ++c)
        flags.push_back(*c == 'y');
    return flags;
}

// The relief calculator of a year on the relief processors of its plug-in,
// asked for anew for every month.
ITaxReliefRelVisitorPtr NewCalculator(int year)
{
    // The year is captured by value, so the lambda stays valid when it is called after this
    // function has returned. The month comes from the caller, which lets rules that change within
    // a year, as in June 2023, be chosen month by month.
    return TTaxReliefCalculatorFactory::New(year)([year](int month) {
        // The plug-in's general factory is cast to its Malaysian interface, which is the one that
        // offers the deduction processors.
        const auto factory = IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(year));
        // The getter returns a callable, which is then called with the year and the month; hence
        // the two pairs of parentheses.
        return factory->NewTaxItemsProcessorFactory_Deduction()(year, month);
    });
}

// Writes only the inputs: code, limit, amount brought forward and monthly values. The three
// expected figures stay in the TCode until CheckResult reads them.
void Fill(TTaxReliefData& data, const TCode& c)
{
    data.SetCode(c.Code);
    if (c.YearlyLimit)
        data.SetYearlyLimit(RM(c.YearlyLimit));
    data.SetBF(RM(c.BF));
    // Months run from 1 to 12 in the relief data but from 0 in the table, hence the m - 1. A zero
    // value is skipped, so that month stays as the relation created it; the tax categories rely on
    // this for months without a category.
    for (int m = 1; m <= 12; ++m)
        if (c.Months[size_t(m - 1)].Value)
            data.GetItems(m).SetValue(RM(c.Months[size_t(m - 1)].Value));
}

// Compares with EXPECT rather than ASSERT, so one wrong month does not hide the rest. A withdrawal
// that comes a month late then shows as a pattern over several months.
void CheckResult(const TCode& c, TTaxReliefData& data)
{
    for (int m = 1; m <= 12; ++m) {
        // Adds the code and month to each failure message; without it the shared comparison lines
        // would not tell which of the twelve months, or which code, went wrong.
        SCOPED_TRACE(c.Code.toStdString() + " month " + std::to_string(m));
        const TMonth& expected = c.Months[size_t(m - 1)];
        const TTaxReliefItem& item = data.GetItems(m);
        EXPECT_EQ(item.Claimable(), RM(expected.Claimable));
        EXPECT_EQ(item.LastAccum(), RM(expected.LastAccum));
        EXPECT_EQ(item.LastAccumAdj(), RM(expected.LastAccumAdj));
    }
}

// TRel decides which relation's rules apply, while the scenario brings only data. The relation is
// built anew on each call, so no accumulated amounts pass from one scenario to the next.
template <class TRel>
void RunScenario(const TScenario& s)
{
    TRel rel;
    // Set before the calculator runs, because the flags decide when amounts move: in the tables, a
    // month marked 'n' neither claims relief nor makes an adjustment, except for EPF, which
    // accumulates regardless.
    rel.SetCalcTax(Flags(s.CalcTax));
    // Every code is filled before the calculation starts, since codes that share a limit or
    // exclude each other depend on one another's amounts. DataOf must give access to the
    // relation's own data: what is written here is what Accept works on and what is read back
    // below.
    for (const TCode& c : s.Codes)
        Fill(rel.DataOf(c.Code), c);
    const ITaxReliefRelVisitorPtr calculator = NewCalculator(s.Year);
    // A single pass works out all codes and months; the checks after it only read the results.
    rel.Accept(*calculator);
    for (const TCode& c : s.Codes)
        if (c.Compared)
            CheckResult(c, rel.DataOf(c.Code));
}

const char* const EveryMonth = "yyyyyyyyyyyy";

// ---- The generic relation: one code of its own ----

class TTestCase_TaxRelief_Default : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_Default, Check)
{
    RunScenario<TTaxReliefRel>(GetParam());
}

// Amounts that waited are relieved before the month's own. In September the 3,000 from June to
// August fills the room between 3,000 and 6,000, so LastAccumAdj is 3,000 and nothing of
// September's own 1,000 is claimable.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_Default,
    ::testing::Values(
        // Supporting equipment, capped at 6,000: January and February wait for
        // March; June to August wait for September, where the cap is met.
        TScenario { "Test_Case1", 2023, "nnyyynnnyyyy",
            { { "TD.1500", 0,
                Months({ { 2, 1000, 0, 0, 0 }, { 1, 1000, 1000, 0, 2000 }, { 2, 0, 0, 3000, 0 }, { 3, 1000, 0, 3000, 0 },
                    { 1, 1000, 0, 3000, 3000 }, { 3, 0, 0, 6000, 0 } }) } } }),
    TCaseName());

// ---- Parents' medical expenses against the parental care of father and mother ----

class TTestCase_TaxRelief_1000 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_1000, Check)
{
    RunScenario<TTaxReliefRel_1000>(GetParam());
}

// The larger side wins in these figures, and the other is withdrawn in full. In January the
// medical total is 300 + 500 = 800 against 850 + 850 = 1,700 of care, so its 300 is taken back. In
// March it reaches 1,800 and returns as 1,000 claimable plus 800 adjusted; in April care reaches
// 2,400 and the 1,800 goes again.
const TCode Medical1 { "TD.1000", 300,
    Months({ { 1, 500, 0, 300, -300 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 1000, 0, 800 }, { 1, 0, 0, 1800, -1800 }, { 1, 0, 0, 0, 0 },
        { 1, 1000, 1000, 0, 1800 }, { 2, 0, 0, 2800, 0 }, { 1, 1000, 1000, 2800, 0 }, { 2, 0, 0, 3800, 0 }, { 1, 1000, 1000, 3800, 0 } }) };
// Used for both father and mother, so each figure counts twice against the medical total. March
// withdraws 850 from each parent, April restores it beside a new 350, and June withdraws 1,200
// each, when medical expenses reach 2,800 against 2,400.
const TMonths Care1 = Months({ { 1, 350, 350, 500, 0 }, { 1, 0, 0, 850, 0 }, { 1, 0, 0, 850, -850 }, { 1, 350, 350, 0, 850 },
    { 1, 0, 0, 1200, 0 }, { 1, 0, 0, 1200, -1200 }, { 6, 0, 0, 0, 0 } });
// Here care loses in February: 1,000 for both parents against 1,800 medical. March's 350 is
// entered but not claimable, as 1,700 is still below 1,800. April brings care to 2,400, so 500 +
// 350 = 850 comes back as the adjustment and April's own 350 is claimable.
const TMonths Care2 = Months({ { 1, 0, 0, 500, 0 }, { 1, 0, 0, 500, -500 }, { 1, 350, 0, 0, 0 }, { 1, 350, 350, 0, 850 },
    { 1, 0, 0, 1200, -1200 }, { 7, 0, 0, 0, 0 } });
// One parent's care with no medical expenses entered: nothing competes with it, so nothing is
// withdrawn and the total ends at 500 + 350 + 350 = 1,200.
const TMonths CareAlone = Months({ { 1, 350, 350, 500, 0 }, { 2, 0, 0, 850, 0 }, { 1, 350, 350, 850, 0 }, { 8, 0, 0, 1200, 0 } });

// Case 3 is the counterpart of CareAlone: medical expenses without care, growing from 300 to 4,800
// with no adjustment at all.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_1000,
    ::testing::Values(
        TScenario { "Test_Case1", 2016, EveryMonth, { Medical1, { "TD.1001", 500, Care1 }, { "TD.1002", 500, Care1 } } },
        TScenario { "Test_Case2", 2016, EveryMonth,
            { { "TD.1000", 300,
                  Months({ { 1, 500, 0, 300, -300 }, { 1, 1000, 1000, 0, 800 }, { 1, 0, 0, 1800, 0 }, { 1, 0, 0, 1800, -1800 },
                      { 1, 1000, 1000, 0, 1800 }, { 1, 1000, 1000, 2800, 0 }, { 1, 1000, 1000, 3800, 0 }, { 5, 0, 0, 4800, 0 } }) },
                { "TD.1001", 500, Care2 }, { "TD.1002", 500, Care2 } } },
        TScenario { "Test_Case3", 2016, EveryMonth,
            { { "TD.1000", 300,
                Months({ { 1, 500, 500, 300, 0 }, { 1, 0, 0, 800, 0 }, { 1, 1000, 1000, 800, 0 }, { 2, 0, 0, 1800, 0 },
                    { 1, 1000, 1000, 1800, 0 }, { 2, 0, 0, 2800, 0 }, { 1, 1000, 1000, 2800, 0 }, { 2, 0, 0, 3800, 0 },
                    { 1, 1000, 1000, 3800, 0 } }) } } },
        TScenario { "Test_Case4", 2016, EveryMonth, { { "TD.1001", 500, CareAlone } } },
        TScenario { "Test_Case5", 2016, EveryMonth, { { "TD.1002", 500, CareAlone } } }),
    TCaseName());

// ---- Education fees with self-improvement courses ----

class TTestCase_TaxRelief_2000 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_2000, Check)
{
    RunScenario<TTaxReliefRel_2000>(GetParam());
}

// September's figures: the courses stand at 400 + 200 = 600, which leaves 6,400 for the fees. With
// 5,000 already claimed, 1,400 of the 2,000 entered is claimable. In October the courses reach
// 800, so the fees drop by 200 to 6,200.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_2000,
    ::testing::Values(
        // The shared 7,000 is met in September; each later course lowers the
        // education fees' limit and withdraws from them in the same month.
        TScenario { "Test_Case1", 2021, EveryMonth,
            { { "TD.2000", 1000,
                  Months({ { 2, 0, 0, 1000, 0 }, { 1, 2000, 2000, 1000, 0 }, { 2, 0, 0, 3000, 0 }, { 1, 2000, 2000, 3000, 0 },
                      { 2, 0, 0, 5000, 0 }, { 1, 2000, 1400, 5000, 0 }, { 1, 0, 0, 6400, -200 }, { 1, 0, 0, 6200, -200 },
                      { 1, 0, 0, 6000, 0 } }) },
                { "TD.2001", 200,
                    Months({ { 7, 0, 0, 200, 0 }, { 1, 200, 200, 200, 0 }, { 1, 200, 200, 400, 0 }, { 1, 200, 200, 600, 0 },
                        { 1, 200, 200, 800, 0 }, { 1, 0, 0, 1000, 0 } }) } } }),
    TCaseName());

// ---- Medical expenses on serious diseases across the June 2023 change ----

class TTestCase_TaxRelief_2500 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_2500, Check)
{
    RunScenario<TTaxReliefRel_2500>(GetParam());
}

// In September of Case 3 the other three codes take 1,000 + 1,000 + 3,200 = 5,200, leaving 4,800
// for TD.2500. It has 4,000, so the 300 waiting from June to August goes first and 500 of
// September's 1,000 follows. In October TD.3002 reaches 4,000 and TD.2500 gives back 800.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_2500,
    ::testing::Values(
        // TD.3002's brought-forward amount is withdrawn in January (no relief
        // before June) and given back in June; its later amounts shrink the
        // room of TD.2500 under the shared 10,000.
        TScenario { "Test_Case1", 2023, EveryMonth,
            { { "TD.2500", 2000,
                  Months({ { 6, 0, 0, 2000, 0 }, { 1, 2000, 2000, 2000, 0 }, { 1, 2000, 2000, 4000, 0 }, { 1, 2000, 600, 6000, 0 },
                      { 1, 2000, 0, 6600, -800 }, { 1, 0, 0, 5800, -800 }, { 1, 0, 0, 5000, 0 } }) },
                { "TD.3000", 0, Months({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 10, 0, 0, 800, 0 } }) },
                { "TD.3001", 0, Months({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 9, 0, 0, 200, 0 } }) },
                { "TD.3002", 800,
                    Months({ { 1, 0, 0, 800, -800 }, { 4, 0, 0, 0, 0 }, { 1, 0, 0, 0, 800 }, { 1, 0, 0, 800, 0 }, { 1, 800, 800, 800, 0 },
                        { 1, 800, 800, 1600, 0 }, { 1, 800, 800, 2400, 0 }, { 1, 800, 800, 3200, 0 }, { 1, 0, 0, 4000, 0 } }) } } },
        // TD.3002 is capped at 4,000 in August, leaving 4,800 for TD.2500.
        TScenario { "Test_Case2", 2023, "yyyyynnyyyyy",
            { { "TD.2500", 2000,
                  Months({ { 7, 0, 0, 2000, 0 }, { 1, 2000, 2000, 2000, 0 }, { 1, 2000, 800, 4000, 0 }, { 1, 2000, 0, 4800, 0 },
                      { 2, 0, 0, 4800, 0 } }) },
                { "TD.3000", 0, Months({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 5, 0, 0, 800, 0 }, { 1, 200, 200, 800, 0 }, { 4, 0, 0, 1000, 0 } }) },
                { "TD.3001", 0, Months({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 9, 0, 0, 200, 0 } }) },
                { "TD.3002", 800,
                    Months({ { 1, 0, 0, 800, -800 }, { 6, 0, 0, 0, 0 }, { 1, 3300, 3200, 0, 800 }, { 3, 800, 0, 4000, 0 }, { 1, 0, 0, 4000, 0 } }) } } },
        // June to August wait and are relieved in September under the June rules.
        TScenario { "Test_Case3", 2023, "nyyyynnnyyyy",
            { { "TD.2500", 2000,
                  Months({ { 1, 2000, 0, 2000, 0 }, { 1, 0, 0, 2000, 2000 }, { 3, 0, 0, 4000, 0 }, { 3, 100, 0, 4000, 0 },
                      { 1, 1000, 500, 4000, 300 }, { 1, 2000, 0, 4800, -800 }, { 2, 0, 0, 4000, 0 } }) },
                { "TD.3000", 0,
                    Months({ { 1, 0, 0, 0, 0 }, { 1, 800, 800, 0, 0 }, { 3, 0, 0, 800, 0 }, { 1, 200, 0, 800, 0 }, { 2, 0, 0, 800, 0 },
                        { 1, 0, 0, 800, 200 }, { 3, 0, 0, 1000, 0 } }) },
                { "TD.3001", 0,
                    Months({ { 2, 0, 0, 0, 0 }, { 1, 200, 200, 0, 0 }, { 3, 0, 0, 200, 0 }, { 1, 1000, 0, 200, 0 }, { 1, 0, 0, 200, 0 },
                        { 1, 0, 0, 200, 800 }, { 3, 0, 0, 1000, 0 } }) },
                { "TD.3002", 800,
                    Months({ { 1, 0, 0, 800, 0 }, { 1, 800, 0, 800, -800 }, { 5, 0, 0, 0, 0 }, { 1, 800, 0, 0, 0 }, { 1, 800, 800, 0, 2400 },
                        { 1, 800, 800, 3200, 0 }, { 1, 800, 0, 4000, 0 }, { 1, 0, 0, 4000, 0 } }) } } }),
    TCaseName());

// ---- Alimony, dropped in the months of tax category 2 ----

class TTestCase_TaxRelief_5500 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_5500, Check)
{
    RunScenario<TTaxReliefRel_5500>(GetParam());
}

// The tax category of each month, not compared.
TCode Categories(std::initializer_list<int> categories)
{
    // The category number travels in the Value field and so reaches the relation as an amount of
    // ringgit, through the same Fill as real amounts.
    TCode c { "TDP.TaxCategory", 0, {} };
    size_t m = 0;
    // A shorter list leaves the remaining months at 0, which Fill does not write; a list of more
    // than twelve makes at() throw.
    for (int category : categories)
        c.Months.at(m++).Value = category;
    c.Compared = false;
    return c;
}

// An amount entered in a category-2 month is not lost. In Case 1, May restores 2,000: the 1,000
// brought forward, January's 500 and the 500 entered in March, while May's own 500 is claimable
// beside it.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_5500,
    ::testing::Values(
        TScenario { "Test_Case1", 2016, EveryMonth,
            { Categories({ 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2 }),
                { "TD.5500", 1000,
                    Months({ { 1, 500, 500, 1000, 0 }, { 1, 0, 0, 1500, 0 }, { 1, 500, 0, 1500, -1500 }, { 1, 0, 0, 0, 0 },
                        { 1, 500, 500, 0, 2000 }, { 1, 0, 0, 2500, 0 }, { 1, 500, 0, 2500, -2500 }, { 1, 0, 0, 0, 0 },
                        { 1, 500, 500, 0, 3000 }, { 1, 0, 0, 3500, 0 }, { 1, 500, 0, 3500, -3500 }, { 1, 0, 0, 0, 0 } }) } } },
        // No category from July: an unset category (0) allows the relief.
        TScenario { "Test_Case2", 2016, EveryMonth,
            { Categories({ 1, 1, 2, 2, 1, 1 }),
                { "TD.5500", 1000,
                    Months({ { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 }, { 1, 500, 0, 2000, -2000 }, { 1, 500, 0, 0, 0 },
                        { 1, 500, 500, 0, 3000 }, { 1, 500, 500, 3500, 0 }, { 6, 0, 0, 4000, 0 } }) } } },
        // A category-2 month without a tax computation withdraws nothing; in
        // December 500 of the 4,500 pending stays over the cap.
        TScenario { "Test_Case3", 2016, "ynyynnnynnyy",
            { Categories({ 1, 1, 2, 2, 1, 1, 1, 1, 2, 2, 2, 1 }),
                { "TD.5500", 1000,
                    Months({ { 1, 500, 500, 1000, 0 }, { 1, 0, 0, 1500, 0 }, { 1, 500, 0, 1500, -1500 }, { 1, 0, 0, 0, 0 },
                        { 1, 500, 0, 0, 0 }, { 1, 0, 0, 0, 0 }, { 1, 500, 0, 0, 0 }, { 1, 0, 0, 0, 3000 }, { 1, 500, 0, 3000, 0 },
                        { 1, 0, 0, 3000, 0 }, { 1, 1000, 0, 3000, -3000 }, { 1, 0, 0, 0, 4000 } }) } } }),
    TCaseName());

// ---- Life insurance sharing the EPF cap (2009) ----

class TTestCase_TaxRelief_6000 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_6000, Check)
{
    RunScenario<TTaxReliefRel_6000>(GetParam());
}

// EPF takes its share first and life insurance gets what is left of 6,000. In August of Case 1,
// EPF reaches 4,400, so the room is 1,600 and 400 of the 2,000 already claimed is withdrawn. By
// December EPF fills the whole 6,000 and the insurance is back to 0.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_6000,
    ::testing::Values(
        TScenario { "Test_Case1", 2009, EveryMonth,
            { { "EPF", 1200,
                  Months({ { 1, 400, 400, 1200, 0 }, { 1, 400, 400, 1600, 0 }, { 1, 400, 400, 2000, 0 }, { 1, 400, 400, 2400, 0 },
                      { 1, 400, 400, 2800, 0 }, { 1, 400, 400, 3200, 0 }, { 1, 400, 400, 3600, 0 }, { 1, 400, 400, 4000, 0 },
                      { 1, 400, 400, 4400, 0 }, { 1, 400, 400, 4800, 0 }, { 1, 400, 400, 5200, 0 }, { 1, 400, 400, 5600, 0 } }),
                  6000 },
                { "TD.6000", 600,
                    Months({ { 1, 200, 200, 600, 0 }, { 1, 200, 200, 800, 0 }, { 1, 200, 200, 1000, 0 }, { 1, 200, 200, 1200, 0 },
                        { 1, 200, 200, 1400, 0 }, { 1, 200, 200, 1600, 0 }, { 1, 200, 200, 1800, 0 }, { 1, 200, 0, 2000, -400 },
                        { 1, 200, 0, 1600, -400 }, { 1, 200, 0, 1200, -400 }, { 1, 200, 0, 800, -400 }, { 1, 200, 0, 400, -400 } }) } } },
        // EPF counts from January although no tax is computed before June.
        TScenario { "Test_Case2", 2009, "nnnnnyyyyyyy",
            { { "EPF", 1500,
                  Months({ { 1, 500, 500, 1500, 0 }, { 1, 500, 500, 2000, 0 }, { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 },
                      { 1, 500, 500, 3500, 0 }, { 1, 500, 500, 4000, 0 }, { 1, 500, 500, 4500, 0 }, { 1, 500, 500, 5000, 0 },
                      { 1, 500, 500, 5500, 0 }, { 3, 500, 0, 6000, 0 } }),
                  6000 },
                { "TD.6000", 200,
                    Months({ { 5, 200, 0, 200, 0 }, { 1, 200, 200, 200, 1000 }, { 1, 200, 0, 1400, -400 }, { 1, 200, 0, 1000, -500 },
                        { 1, 200, 0, 500, -500 }, { 3, 200, 0, 0, 0 } }) } } }),
    TCaseName());

// ---- Voluntary EPF (from June 2023) within the room the EPF leaves ----

class TTestCase_TaxRelief_6002 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_6002, Check)
{
    RunScenario<TTaxReliefRel_6002>(GetParam());
}

// In July of Case 4, EPF stands at 3,500 of 4,000, so the room is 500. The waiting 400 (100
// brought forward, then January, February and June) goes first, leaving 100 of July's 200.
// October's EPF narrows the room to 100, but the 400 is only withdrawn in November, the next month
// that computes tax.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_6002,
    ::testing::Values(
        TScenario { "Test_Case1", 2023, EveryMonth,
            { { "EPF", 500,
                  Months({ { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 }, { 1, 500, 500, 2000, 0 },
                      { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 }, { 1, 500, 500, 3500, 0 }, { 5, 500, 0, 4000, 0 } }),
                  4000 },
                { "TD.6002", 100,
                    Months({ { 1, 100, 0, 100, -100 }, { 4, 100, 0, 0, 0 }, { 1, 100, 0, 0, 500 }, { 1, 100, 0, 500, -500 },
                        { 5, 100, 0, 0, 0 } }) } } },
        TScenario { "Test_Case2", 2023, "nyyyynnnynyy",
            { { "EPF", 500,
                  Months({ { 1, 0, 0, 500, 0 }, { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 },
                      { 1, 500, 500, 2000, 0 }, { 3, 0, 0, 2500, 0 }, { 1, 800, 800, 2500, 0 }, { 1, 0, 0, 3300, 0 },
                      { 1, 500, 500, 3300, 0 }, { 1, 500, 200, 3800, 0 } }),
                  4000 },
                { "TD.6002", 100,
                    Months({ { 1, 0, 0, 100, 0 }, { 1, 100, 0, 100, -100 }, { 3, 100, 0, 0, 0 }, { 3, 0, 0, 0, 0 }, { 1, 100, 100, 0, 500 },
                        { 1, 0, 0, 600, 0 }, { 1, 100, 0, 600, -400 }, { 1, 100, 0, 200, -200 } }) } } },
        TScenario { "Test_Case3", 2023, "nnnnnyyyyyyy",
            { { "EPF", 500,
                  Months({ { 5, 0, 0, 500, 0 }, { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 },
                      { 1, 500, 500, 2000, 0 }, { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 }, { 1, 500, 500, 3500, 0 } }),
                  4000 },
                { "TD.6002", 100,
                    Months({ { 5, 0, 0, 100, 0 }, { 1, 100, 100, 100, 0 }, { 1, 100, 100, 200, 0 }, { 1, 100, 100, 300, 0 },
                        { 1, 100, 100, 400, 0 }, { 1, 100, 100, 500, 0 }, { 1, 100, 0, 600, -100 }, { 1, 100, 0, 500, -500 } }) } } },
        TScenario { "Test_Case4", 2023, "nyyyynyyynyy",
            { { "EPF", 500,
                  Months({ { 1, 500, 500, 500, 0 }, { 1, 500, 500, 1000, 0 }, { 1, 500, 500, 1500, 0 }, { 1, 500, 500, 2000, 0 },
                      { 1, 500, 500, 2500, 0 }, { 1, 500, 500, 3000, 0 }, { 3, 0, 0, 3500, 0 }, { 1, 400, 400, 3500, 0 },
                      { 2, 0, 0, 3900, 0 } }),
                  4000 },
                { "TD.6002", 100,
                    Months({ { 1, 100, 0, 100, 0 }, { 1, 100, 0, 100, -100 }, { 3, 0, 0, 0, 0 }, { 1, 100, 0, 0, 0 }, { 1, 200, 100, 0, 400 },
                        { 3, 100, 0, 500, 0 }, { 1, 100, 0, 500, -400 }, { 1, 100, 0, 100, 0 } }) } } }),
    TCaseName());

// ---- Life insurance of retired civil servants (until May 2023) ----

class TTestCase_TaxRelief_6001 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_6001, Check)
{
    RunScenario<TTaxReliefRel_6001>(GetParam());
}

// The withdrawal comes in the first month from June on that computes tax: June in Cases 1 and 2,
// August in Case 3 and July in Case 4. Until then the old total stands, and amounts entered after
// May are never claimable.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_6001,
    ::testing::Values(
        TScenario { "Test_Case1", 2023, EveryMonth,
            { { "TD.6001", 1000,
                Months({ { 1, 1000, 1000, 1000, 0 }, { 1, 0, 0, 2000, 0 }, { 1, 1000, 1000, 2000, 0 }, { 1, 0, 0, 3000, 0 },
                    { 1, 1000, 1000, 3000, 0 }, { 1, 0, 0, 4000, -4000 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 },
                    { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 } }) } } },
        TScenario { "Test_Case2", 2023, EveryMonth,
            { { "TD.6001", 1000,
                Months({ { 1, 1000, 1000, 1000, 0 }, { 1, 1000, 1000, 2000, 0 }, { 1, 1000, 1000, 3000, 0 }, { 1, 1000, 1000, 4000, 0 },
                    { 1, 1000, 1000, 5000, 0 }, { 1, 1000, 0, 6000, -6000 }, { 6, 0, 0, 0, 0 } }) } } },
        TScenario { "Test_Case3", 2023, "yyyyynnyyyyy",
            { { "TD.6001", 1000,
                Months({ { 1, 1000, 1000, 1000, 0 }, { 1, 0, 0, 2000, 0 }, { 1, 1000, 1000, 2000, 0 }, { 1, 0, 0, 3000, 0 },
                    { 1, 1000, 1000, 3000, 0 }, { 2, 0, 0, 4000, 0 }, { 1, 0, 0, 4000, -4000 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 },
                    { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 } }) } } },
        TScenario { "Test_Case4", 2023, "ynynynynynyn",
            { { "TD.6001", 1000,
                Months({ { 1, 1000, 1000, 1000, 0 }, { 1, 1000, 0, 2000, 0 }, { 1, 1000, 1000, 2000, 1000 }, { 1, 1000, 0, 4000, 0 },
                    { 1, 1000, 1000, 4000, 1000 }, { 1, 1000, 0, 6000, 0 }, { 1, 1000, 0, 6000, -6000 }, { 5, 1000, 0, 0, 0 } }) } } }),
    TCaseName());

// ---- Child education saving (from June 2023) ----

class TTestCase_TaxRelief_4500 : public ::testing::TestWithParam<TScenario> {};

TEST_P(TTestCase_TaxRelief_4500, Check)
{
    RunScenario<TTaxReliefRel_4500>(GetParam());
}

// The mirror image of TD.6001: amounts before June are held back and released by the first month
// from June on that computes tax. In Case 3 that is August, with 1,000 brought forward and 4,000
// from March to May; the total then stops at 8,000, so November's 1,000 gives nothing.
INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Relief_TestCase, TTestCase_TaxRelief_4500,
    ::testing::Values(
        TScenario { "Test_Case1", 2023, EveryMonth,
            { { "TD.4500", 1000,
                Months({ { 1, 1000, 0, 1000, -1000 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 }, { 1, 0, 0, 0, 0 }, { 1, 1000, 0, 0, 0 },
                    { 1, 0, 0, 0, 4000 }, { 1, 1000, 1000, 4000, 0 }, { 1, 0, 0, 5000, 0 }, { 1, 1000, 1000, 5000, 0 },
                    { 1, 0, 0, 6000, 0 }, { 1, 1000, 1000, 6000, 0 }, { 1, 0, 0, 7000, 0 } }) } } },
        TScenario { "Test_Case2", 2023, EveryMonth,
            { { "TD.4500", 1000,
                Months({ { 1, 1000, 0, 1000, -1000 }, { 4, 1000, 0, 0, 0 }, { 1, 1000, 1000, 0, 6000 }, { 6, 0, 0, 7000, 0 } }) } } },
        TScenario { "Test_Case3", 2023, "nnyyynnyyyyy",
            { { "TD.4500", 1000,
                Months({ { 2, 0, 0, 1000, 0 }, { 1, 1000, 0, 1000, -1000 }, { 1, 2000, 0, 0, 0 }, { 1, 1000, 0, 0, 0 }, { 2, 0, 0, 0, 0 },
                    { 1, 1000, 1000, 0, 5000 }, { 1, 1000, 1000, 6000, 0 }, { 1, 1000, 1000, 7000, 0 }, { 1, 1000, 0, 8000, 0 },
                    { 1, 0, 0, 8000, 0 } }) } } },
        TScenario { "Test_Case4", 2023, "nnnyyyyyyyyy",
            { { "TD.4500", 3000,
                Months({ { 1, 0, 0, 3000, 0 }, { 1, 1000, 0, 3000, 0 }, { 1, 0, 0, 3000, 0 }, { 1, 1000, 0, 3000, -3000 },
                    { 1, 0, 0, 0, 0 }, { 1, 1000, 1000, 0, 5000 }, { 6, 0, 0, 6000, 0 } }) } } }),
    TCaseName());

} // namespace

// These are the years the scenarios run: 2009 for the shared EPF cap, 2016 for parental care and
// alimony, 2021 for education fees and 2023 for the rest.
TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2023 Tests", 2009, 2016, 2021, 2023);
