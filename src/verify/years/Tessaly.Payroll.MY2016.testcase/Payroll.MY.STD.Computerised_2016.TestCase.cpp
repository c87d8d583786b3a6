// The computerised monthly tax deduction of 2016, month by month through the
// second worked example of 2015: the higher reliefs of 2016 give lower
// deductions from the same figures.

#include "Payroll.MY.STD.Computerised.TestCase.h"

namespace {

class TTest_STDComputerised_2016 : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = STDComputerisedCalculatorOf(2016);
        ASSERT_TRUE(C);
    }
    ISTDComputerisedCalculatorPtr C;
};

TEST_F(TTest_STDComputerised_2016, Test_Example1)
{
    CheckSTDComputerisedExample2(*C, { 0_cur, 158.35_cur, 316.70_cur, 472.05_cur }, { 158.35_cur, 158.35_cur, 155.35_cur, 1136.05_cur });
}

} // namespace
