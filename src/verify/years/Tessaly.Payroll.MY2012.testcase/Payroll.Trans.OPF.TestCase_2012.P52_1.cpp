// The fixed employer EPF of a month paid by its final run alone.

#include "Payroll.Trans.OPF.TestCase_2012.P52.h"

namespace {

TTestCompany& kP52_1Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P52_1 : public TTestCase_PaySheet_P52 {};

TEST_F(TTestCase_PaySheet_P52_1, Test_Bug_2243_Final_Case1) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_1, Test_Bug_2243_Final_Case2) { RunFixedEPFCase(); }

} // namespace
