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
    int Column;
};

class TTest_EPFCalculator : public ::testing::TestWithParam<TRateClass> {
protected:
    void SetUp() override { FCalc = TEPFCalculatorFactory::New(2008, GetParam().Percent); }

    // The band amount at the class's rate: the wages of the first list give it,
    // those of the second something else.
    void CheckBand(const Currency (&amount)[3], std::initializer_list<Currency> giving, std::initializer_list<Currency> notGiving)
    {
        const Currency expected = amount[GetParam().Column];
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
        for (const TRow& row : rows)
            if (const auto& expected = row.Amount[GetParam().Column]) {
                EXPECT_EQ(FCalc->ValueOf(row.Wage), *expected) << "wage " << row.Wage;
            }
    }

    IEPFCalculatorPtr FCalc;
};

const std::nullopt_t NotChecked = std::nullopt;

TEST_P(TTest_EPFCalculator, Test_LessThan5000_MinRange)
{
    CheckBand({ 0_cur, 0_cur, 0_cur }, { 0_cur, 0.01_cur, 9.99_cur, 10_cur }, { 10.01_cur });
}

TEST_P(TTest_EPFCalculator, Test_LessThan5000_MiddleRange)
{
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

TEST_P(TTest_EPFCalculator, Test_LessThan5000_MaxRange)
{
    CheckBand({ 450_cur, 550_cur, 600_cur }, { 4980.01_cur, 4999.99_cur, 5000_cur }, { 4980_cur, 5000.01_cur });
}

TEST_P(TTest_EPFCalculator, Test_5000To20000_MinRange)
{
    CheckBand({ 459_cur, 561_cur, 612_cur }, { 5000.01_cur, 5099.99_cur, 5100_cur }, { 5000_cur, 5100.01_cur });
}

TEST_P(TTest_EPFCalculator, Test_5000To20000_MiddleRange)
{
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

TEST_P(TTest_EPFCalculator, Test_5000To20000_MaxRange)
{
    CheckBand({ 1800_cur, 2200_cur, 2400_cur }, { 19900.01_cur, 19999.99_cur, 20000_cur }, { 19900_cur, 20000.01_cur });
}

TEST_P(TTest_EPFCalculator, Test_Above20000)
{
    CheckRows({
        { 20000_cur, { 1800_cur, 2200_cur, 2400_cur } },
        { 40000_cur, { 3600_cur, 4400_cur, 4800_cur } },
        { 60000_cur, { 5400_cur, 6600_cur, 7200_cur } },
        { 80000_cur, { 7200_cur, 8800_cur, 9600_cur } },
        { 100000_cur, { 9000_cur, 11000_cur, 12000_cur } },
    });
}

INSTANTIATE_TEST_SUITE_P(TEPFCalculator_Test_Cases, TTest_EPFCalculator,
    ::testing::Values(TRateClass { "TTest_NinePercent", 9_cur, 0 }, TRateClass { "TTest_ElevenPercent", 11_cur, 1 },
        TRateClass { "TTest_TwelvePercent", 12_cur, 2 }),
    TCaseName());

// Two calls on a fresh balancing calculator of the 2009 rules at 11 %.
struct TBalanceCase {
    std::string Name;
    Currency First, FirstResult, Second, SecondResult, OnTheSum;
};

class TTestCase_EPFCalculator_Balance : public ::testing::TestWithParam<TBalanceCase> {
protected:
    void SetUp() override { FCalc = TEPFCalculatorFactory::NewBalance(2009, 11_cur); }
    IEPFCalculator_BalancePtr FCalc;
};

TEST_P(TTestCase_EPFCalculator_Balance, ValueOf)
{
    const TBalanceCase& c = GetParam();
    EXPECT_EQ(FCalc->ValueOf(c.First), c.FirstResult);
    EXPECT_EQ(FCalc->ValueOf(c.Second), c.SecondResult);
    // The two answers make the contribution on the sum.
    EXPECT_EQ(TEPFCalculatorFactory::New(2009, 11_cur)->ValueOf(c.First + c.Second), c.OnTheSum);
    EXPECT_EQ(c.FirstResult + c.SecondResult, c.OnTheSum);
}

INSTANTIATE_TEST_SUITE_P(TEPFCalculator_Test_Cases, TTestCase_EPFCalculator_Balance,
    ::testing::Values(TBalanceCase { "Test1", 3816_cur, 421_cur, 864_cur, 94_cur, 515_cur },
        TBalanceCase { "Test2", 5194_cur, 572_cur, 7791_cur, 858_cur, 1430_cur },
        TBalanceCase { "Test3", 2077.60_cur, 229_cur, 7791_cur, 860_cur, 1089_cur },
        TBalanceCase { "Test4", 4680_cur, 515_cur, 7791_cur, 860_cur, 1375_cur },
        TBalanceCase { "Test5", 3816_cur, 421_cur, 864_cur, 94_cur, 515_cur },
        TBalanceCase { "Test6", 4680_cur, 515_cur, 864_cur, 101_cur, 616_cur }),
    TCaseName());

} // namespace
