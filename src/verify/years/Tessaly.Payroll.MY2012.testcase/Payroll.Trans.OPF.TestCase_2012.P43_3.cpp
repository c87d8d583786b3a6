// Wages of 3,000.00, a bonus of 6,000.00 and overtime of 2,100.00 counted
// for EPF, each placed in the runs of the month in turn: the ad hoc and
// frequency runs at 13 %, the month end at 12 % (the overtime takes the
// month past 5,000.00), recording only the difference to the month's 12 %.

#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {

class TTestCase_PaySheet_P43_3 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily("TTestCase_PaySheet_P43_3"); }
};

P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_AdHocBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_AdHocBonus_FreqOT_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_AdHocBonus_Freq_FreqOT_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_AdHocBonusOT_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_FreqBonus_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_Freq_FreqBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_FreqOT_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_Freq_FreqOT_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_FreqBonus_FreqOT_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_FreqOT_FreqBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_FreqBonusOT_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_3, Test_ER_EPFRate_Case_Freq_FreqBonusOT_Final)

} // namespace
