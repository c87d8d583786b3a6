// The PCB schedule of December 2010 above its top row: the deduction for
// 21,000.00 (4,286.00 in category 3 without children) plus the top rate of
// 26 % on the rest, rounded to the whole ringgit.

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.TestCase.Frame.h"

namespace {

class TTest_PCBCalculator_2010 : public ::testing::Test {
protected:
    void SetUp() override { FCalc = TPCBCalculatorFactory::New(2010, 12); }
    IPCBCalculatorPtr FCalc;
};

TEST_F(TTest_PCBCalculator_2010, Test_BU_01035)
{
    EXPECT_PRED_FORMAT2(AmountNear, 7926_cur, FCalc->ValueOf(3, 0_cur, 35000_cur));
}

} // namespace
