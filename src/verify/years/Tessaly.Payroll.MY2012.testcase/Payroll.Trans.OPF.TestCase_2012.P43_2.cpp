// Wages of 6,000.00 with a bonus of 12,000.00 placed in each run of the
// month in turn: every run at 12 %.

#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {

class TTestCase_PaySheet_P43_2 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily("TTestCase_PaySheet_P43_2"); }
};

P43_ROUTINE(TTestCase_PaySheet_P43_2, Test_ER_EPFRate_Case_FinalBonus)
P43_ROUTINE(TTestCase_PaySheet_P43_2, Test_ER_EPFRate_Case_AdHocBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_2, Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_2, Test_ER_EPFRate_Case_FreqBonus_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_2, Test_ER_EPFRate_Case_Freq_FreqBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_2, Test_ER_EPFRate_Case_Freq_Freq_FinalBonus)

} // namespace
