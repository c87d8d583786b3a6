// The computerised monthly tax deduction of 2015, month by month through two
// worked examples: an employee without EPF whose pay rises in April and who
// is paid large bonuses from August, and an employee whose reliefs and bonus
// come in March and April. Each month's net deduction ("std.net").

#include "Payroll.MY.STD.Computerised.TestCase.h"

namespace {

class TTest_STDComputerised_2015 : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = STDComputerisedCalculatorOf(2015);
        ASSERT_TRUE(C);
    }
    ISTDComputerisedCalculatorPtr C;
};

TEST_F(TTest_STDComputerised_2015, Test_Example1)
{
    // Married, working spouse, six children, no EPF; the six lists stay
    // empty all year.
    const TSTDComputerisedEmployee e { "M", 3, false, false, 6_cur };
    const TSTDComputerisedMonth months[] = {
        { 1, 0_cur, 0_cur, 5000_cur, 0_cur, 0_cur, 0_cur, 0_cur, 158.35_cur },
        { 2, 5000_cur, 0_cur, 5000_cur, 0_cur, 0_cur, 0_cur, 158.35_cur, 158.35_cur },
        { 3, 10000_cur, 0_cur, 5000_cur, 0_cur, 0_cur, 0_cur, 316.70_cur, 158.35_cur },
        { 4, 15000_cur, 0_cur, 11000_cur, 0_cur, 0_cur, 0_cur, 475.05_cur, 1246.10_cur },
        { 5, 26000_cur, 0_cur, 11000_cur, 0_cur, 0_cur, 0_cur, 1721.15_cur, 1246.10_cur },
        { 6, 37000_cur, 0_cur, 11000_cur, 0_cur, 0_cur, 0_cur, 2967.25_cur, 1246.10_cur },
        { 7, 48000_cur, 0_cur, 11000_cur, 0_cur, 0_cur, 0_cur, 4213.35_cur, 1246.10_cur },
        { 8, 59000_cur, 0_cur, 11000_cur, 0_cur, 100000_cur, 0_cur, 5459.45_cur, 25216.15_cur },
        { 9, 170000_cur, 0_cur, 11000_cur, 0_cur, 100000_cur, 0_cur, 30675.60_cur, 25491.10_cur },
        { 10, 281000_cur, 0_cur, 11000_cur, 0_cur, 100000_cur, 0_cur, 56166.70_cur, 25746.10_cur },
        { 11, 392000_cur, 0_cur, 11000_cur, 0_cur, 10000_cur, 0_cur, 81912.80_cur, 3741.10_cur },
        { 12, 413000_cur, 0_cur, 11000_cur, 0_cur, 10000_cur, 0_cur, 85653.90_cur, 3746.10_cur },
    };
    const TSTDComputerisedLists lists;
    for (const TSTDComputerisedMonth& m : months)
        ASSERT_EQ(STDComputerisedNet(*C, e, m, lists), m.Net) << "month " << m.Month;
}

TEST_F(TTest_STDComputerised_2015, Test_Example2)
{
    CheckSTDComputerisedExample2(*C, { 0_cur, 183.35_cur, 366.70_cur, 547.05_cur }, { 183.35_cur, 183.35_cur, 180.35_cur, 1341.05_cur });
}

} // namespace
