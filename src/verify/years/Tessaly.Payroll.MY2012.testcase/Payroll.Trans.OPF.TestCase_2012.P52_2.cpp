// The fixed employer EPF of a month paid by a frequency run of half the
// month's contributions and the final run.

#include "Payroll.Trans.OPF.TestCase_2012.P52.h"

namespace {

TTestCompany& kP52_2Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P52_2 : public TTestCase_PaySheet_P52_Frequency {
protected:
    std::vector<TPeriod> Periods() const override { return { { 1, 15, "50" } }; }
};

TEST_F(TTestCase_PaySheet_P52_2, Test_Bug_2243_Freq_Final_Case1) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_2, Test_Bug_2243_Freq_Final_Case2) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_2, Test_Bug_2243_Freq_Final_Case3) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_2, Test_Bug_2243_Freq_Final_Case4) { RunFixedEPFCase(); }

} // namespace
