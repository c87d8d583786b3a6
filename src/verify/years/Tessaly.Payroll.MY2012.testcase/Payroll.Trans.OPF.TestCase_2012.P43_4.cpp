// Wages of 6,000.00, a bonus of 12,000.00 and overtime of 1,000.00 counted
// for EPF, each placed in the runs of the month in turn: every run at 12 %.

#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {

class TTestCase_PaySheet_P43_4 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily("TTestCase_PaySheet_P43_4"); }
};

P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_AdHocBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_AdHocBonus_FreqOT_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_AdHocBonus_Freq_FreqOT_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_AdHocBonusOT_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_FreqBonus_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_Freq_FreqBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_FreqOT_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_Freq_FreqOT_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_FreqBonus_FreqOT_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_FreqOT_FreqBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_FreqBonusOT_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_4, Test_ER_EPFRate_Case_Freq_FreqBonusOT_Final)

} // namespace
