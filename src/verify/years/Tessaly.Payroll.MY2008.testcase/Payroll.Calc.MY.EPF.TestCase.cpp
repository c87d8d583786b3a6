// The EPF calculator of the 2008 statute year at 9, 11 and 12 percent, and
// the balancing EPF calculator (named suite "TEPFCalculator Test Cases").
// Nothing up to 10.00; wages raised to 20.00 steps up to 5,000.00 and 100.00
// steps above; the contribution rounded up to the whole ringgit; no ceiling.

#include <optional>

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.TestCase.Frame.h"

namespace {

// The three rate classes share their tests; each reads its own column.
struct TRateClass {
    std::string Name;
    Currency Percent;
    // Index from 0 to 2 into the three amounts of a check; it has to match Percent, since the
    // calculator follows one and the expected amount the other.
    int Column;
};

// Each method is a test of every rate class, whose calculator it makes first.
class TTest_EPFCalculator : public ::testing::Test {
public:
    void Test_LessThan5000_MinRange(const TRateClass& rate);
    void Test_LessThan5000_MiddleRange(const TRateClass& rate);
    void Test_LessThan5000_MaxRange(const TRateClass& rate);
    void Test_5000To20000_MinRange(const TRateClass& rate);
    void Test_5000To20000_MiddleRange(const TRateClass& rate);
    void Test_5000To20000_MaxRange(const TRateClass& rate);
    void Test_Above20000(const TRateClass& rate);

protected:
    // Has to come first in each test: FCalc is null until then, and FColumn would still point at
    // the 9 percent amounts.
    void Use(const TRateClass& rate)
    {
        FCalc = TEPFCalculatorFactory::New(2008, rate.Percent);
        FColumn = rate.Column;
    }

    // The band amount at the class's rate: the wages of the first list give it,
    // those of the second something else.
    void CheckBand(const Currency (&amount)[3], std::initializer_list<Currency> giving, std::initializer_list<Currency> notGiving)
    {
        // The second list holds the nearest wages outside the band, so both an edge set too early
        // and one set too late are caught.
        const Currency expected = amount[FColumn];
        for (Currency wage : giving)
            EXPECT_EQ(FCalc->ValueOf(wage), expected) << "wage " << wage;
        for (Currency wage : notGiving)
            EXPECT_NE(FCalc->ValueOf(wage), expected) << "wage " << wage;
    }

    struct TRow {
        Currency Wage;
        std::optional<Currency> Amount[3]; // nothing: not checked at that rate
    };
    void CheckRows(std::initializer_list<TRow> rows)
    {
        // A row without an amount for this rate is passed over silently, while the other rates
        // still check it.
        for (const TRow& row : rows)
            if (const auto& expected = row.Amount[FColumn]) {
                EXPECT_EQ(FCalc->ValueOf(row.Wage), *expected) << "wage " << row.Wage;
            }
    }

    IEPFCalculatorPtr FCalc;
    int FColumn = 0;
};

// Gives std::nullopt a readable name in the tables; it converts to an empty optional.
const std::nullopt_t NotChecked = std::nullopt;

void TTest_EPFCalculator::Test_LessThan5000_MinRange(const TRateClass& rate)
{
    Use(rate);
    // 10.00 is the last wage without a contribution; one cent more must already give something.
    CheckBand({ 0_cur, 0_cur, 0_cur }, { 0_cur, 0.01_cur, 9.99_cur, 10_cur }, { 10.01_cur });
}

void TTest_EPFCalculator::Test_LessThan5000_MiddleRange(const TRateClass& rate)
{
    Use(rate);
    // Pairs such as 500.01 and 520.00 are the two ends of one 20.00 step. Both count as 520.00, so
    // 9, 11 and 12 percent give 46.80, 57.20 and 62.40, rounded up to 47, 58 and 63.
    CheckRows({
        { 10.01_cur, { 2_cur, 3_cur, 3_cur } },
        { 20_cur, { 2_cur, 3_cur, 3_cur } },
        { 500.01_cur, { 47_cur, 58_cur, 63_cur } },
        { 520_cur, { 47_cur, 58_cur, 63_cur } },
        { 1000.01_cur, { 92_cur, 113_cur, 123_cur } },
        { 1020_cur, { 92_cur, 113_cur, 123_cur } },
        { 1583_cur, { NotChecked, 176_cur, 192_cur } },
        { 1583.23_cur, { NotChecked, 176_cur, 192_cur } },
        { 2000.01_cur, { 182_cur, 223_cur, 243_cur } },
        { 2020_cur, { 182_cur, 223_cur, 243_cur } },
        { 2441_cur, { NotChecked, 271_cur, 296_cur } },
        { 3000.01_cur, { 272_cur, 333_cur, 363_cur } },
        { 3020_cur, { 272_cur, 333_cur, 363_cur } },
        { 4000.01_cur, { 362_cur, 443_cur, 483_cur } },
        { 4020_cur, { 362_cur, 443_cur, 483_cur } },
        { 4980_cur, { 449_cur, 548_cur, 598_cur } },
    });
}

void TTest_EPFCalculator::Test_LessThan5000_MaxRange(const TRateClass& rate)
{
    Use(rate);
    // The last 20.00 step, counted as 5,000.00. A wage of 4,980.00 still belongs to the step
    // below, and 5,000.01 already to the first 100.00 step.
    CheckBand({ 450_cur, 550_cur, 600_cur }, { 4980.01_cur, 4999.99_cur, 5000_cur }, { 4980_cur, 5000.01_cur });
}

void TTest_EPFCalculator::Test_5000To20000_MinRange(const TRateClass& rate)
{
    Use(rate);
    // Here the step widens: 5,000.01 counts as 5,100.00, and 11 percent of that is 561.00. With
    // steps of 20.00 it would count as 5,020.00 and give 553.
    CheckBand({ 459_cur, 561_cur, 612_cur }, { 5000.01_cur, 5099.99_cur, 5100_cur }, { 5000_cur, 5100.01_cur });
}

void TTest_EPFCalculator::Test_5000To20000_MiddleRange(const TRateClass& rate)
{
    Use(rate);
    // 5,143.00 counts as 5,200.00 and gives 572 at 11 percent; 5,457.00 counts as 5,500.00 and
    // gives 605.
    CheckRows({
        { 5100.01_cur, { 468_cur, 572_cur, 624_cur } },
        { 5143_cur, { NotChecked, 572_cur, 624_cur } },
        { 5200_cur, { 468_cur, 572_cur, 624_cur } },
        { 5457_cur, { NotChecked, 605_cur, 660_cur } },
        { 12000.01_cur, { 1089_cur, 1331_cur, 1452_cur } },
        { 12100_cur, { 1089_cur, 1331_cur, 1452_cur } },
        { 12500.01_cur, { 1134_cur, 1386_cur, 1512_cur } },
        { 12600_cur, { 1134_cur, 1386_cur, 1512_cur } },
        { 13000.01_cur, { 1179_cur, 1441_cur, 1572_cur } },
        { 13100_cur, { 1179_cur, 1441_cur, 1572_cur } },
        { 19900_cur, { 1791_cur, 2189_cur, 2388_cur } },
    });
}

void TTest_EPFCalculator::Test_5000To20000_MaxRange(const TRateClass& rate)
{
    Use(rate);
    // All three wages count as 20,000.00. The wage of 20,000.01 guards against the schedule
    // stopping there: it counts as 20,100.00, which gives 2,211 at 11 percent and not 2,200.
    CheckBand({ 1800_cur, 2200_cur, 2400_cur }, { 19900.01_cur, 19999.99_cur, 20000_cur }, { 19900_cur, 20000.01_cur });
}

void TTest_EPFCalculator::Test_Above20000(const TRateClass& rate)
{
    Use(rate);
    // These wages lie on whole steps and give whole ringgit, so the amounts are the plain
    // percentage, and a ceiling would show as a figure that stops growing.
    CheckRows({
        { 20000_cur, { 1800_cur, 2200_cur, 2400_cur } },
        { 40000_cur, { 3600_cur, 4400_cur, 4800_cur } },
        { 60000_cur, { 5400_cur, 6600_cur, 7200_cur } },
        { 80000_cur, { 7200_cur, 8800_cur, 9600_cur } },
        { 100000_cur, { 9000_cur, 11000_cur, 12000_cur } },
    });
}

const TRateClass kRateClasses[] = {
    { "TTest_NinePercent", 9_cur, 0 },
    { "TTest_ElevenPercent", 11_cur, 1 },
    { "TTest_TwelvePercent", 12_cur, 2 },
};
// Runs once while statics are initialised and registers each of the seven methods for the three
// rate classes. The name is written beside the method pointer by hand, so a new test needs its
// declaration, its body and a pair here.
const bool kRateClassesRegistered [[maybe_unused]] = [] {
    for (const auto& [name, check] : { std::pair { "Test_LessThan5000_MinRange", &TTest_EPFCalculator::Test_LessThan5000_MinRange },
             std::pair { "Test_LessThan5000_MiddleRange", &TTest_EPFCalculator::Test_LessThan5000_MiddleRange },
             std::pair { "Test_LessThan5000_MaxRange", &TTest_EPFCalculator::Test_LessThan5000_MaxRange },
             std::pair { "Test_5000To20000_MinRange", &TTest_EPFCalculator::Test_5000To20000_MinRange },
             std::pair { "Test_5000To20000_MiddleRange", &TTest_EPFCalculator::Test_5000To20000_MiddleRange },
             std::pair { "Test_5000To20000_MaxRange", &TTest_EPFCalculator::Test_5000To20000_MaxRange },
             std::pair { "Test_Above20000", &TTest_EPFCalculator::Test_Above20000 } })
        RegisterCases("TEPFCalculator_Test_Cases", "TTest_EPFCalculator", name, kRateClasses, check);
    return true;
}();

// Two calls on a fresh balancing calculator of the 2009 rules at 11 %.
struct TBalanceCase {
    std::string Name;
    // The wages of two calls in a row with the answer to each, and the contribution on both wages
    // taken together.
    Currency First, FirstResult, Second, SecondResult, OnTheSum;
};

class TTestCase_EPFCalculator_Balance : public ::testing::Test {
public:
    void ValueOf(const TBalanceCase& c);

protected:
    // A new calculator for each case, because the answer to a call depends on the wages given
    // before it.
    void SetUp() override { FCalc = TEPFCalculatorFactory::NewBalance(2009, 11_cur); }
    IEPFCalculator_BalancePtr FCalc;
};

void TTestCase_EPFCalculator_Balance::ValueOf(const TBalanceCase& c)
{
    EXPECT_EQ(FCalc->ValueOf(c.First), c.FirstResult);
    EXPECT_EQ(FCalc->ValueOf(c.Second), c.SecondResult);
    // The two answers make the contribution on the sum.
    EXPECT_EQ(TEPFCalculatorFactory::New(2009, 11_cur)->ValueOf(c.First + c.Second), c.OnTheSum);
    // Compares only figures of the table, so a mistyped row shows up here whatever the calculators
    // answer.
    EXPECT_EQ(c.FirstResult + c.SecondResult, c.OnTheSum);
}

// Test1 and Test6 share the second wage of 864.00 but expect 94 and 101, as the first wage
// differs. In Test6 the sum of 5,544.00 counts as 5,600.00 and gives 616, less the 515 already
// answered.
const TBalanceCase kBalanceCases[] = {
    { "Test1", 3816_cur, 421_cur, 864_cur, 94_cur, 515_cur },
    { "Test2", 5194_cur, 572_cur, 7791_cur, 858_cur, 1430_cur },
    { "Test3", 2077.60_cur, 229_cur, 7791_cur, 860_cur, 1089_cur },
    { "Test4", 4680_cur, 515_cur, 7791_cur, 860_cur, 1375_cur },
    { "Test5", 3816_cur, 421_cur, 864_cur, 94_cur, 515_cur },
    { "Test6", 4680_cur, 515_cur, 864_cur, 101_cur, 616_cur },
};
const bool kBalanceCasesRegistered [[maybe_unused]] =
    RegisterCases("TEPFCalculator_Test_Cases", "TTestCase_EPFCalculator_Balance", "ValueOf", kBalanceCases,
        &TTestCase_EPFCalculator_Balance::ValueOf);

} // namespace
