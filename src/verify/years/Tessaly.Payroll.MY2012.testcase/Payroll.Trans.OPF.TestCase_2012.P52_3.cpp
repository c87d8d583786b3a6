// The fixed employer EPF of a month paid by two frequency runs of 30 % each
// and the final run.

#include "Payroll.Trans.OPF.TestCase_2012.P52.h"

namespace {

TTestCompany& kP52_3Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P52_3 : public TTestCase_PaySheet_P52_Frequency {
protected:
    std::vector<TPeriod> Periods() const override { return { { 1, 10, "30" }, { 11, 20, "30" } }; }
};

TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case1) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case2) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case3) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case4) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case5) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case6) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case7) { RunFixedEPFCase(); }
TEST_F(TTestCase_PaySheet_P52_3, Test_Bug_2243_Freq_Freq_Final_Case8) { RunFixedEPFCase(); }

} // namespace
