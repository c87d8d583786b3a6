// Wages of 3,000.00, a bonus of 6,000.00 and overtime of 2,100.00 counted
// for EPF, each placed in the runs of the month in turn: the ad hoc and
// frequency runs at 13 %, the month end at 12 % (the overtime takes the
// month past 5,000.00), recording only the difference to the month's 12 %.

#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {

const TP43Family kP43_3Family = { "3000", "S", "300", "50", "6000.00", "2100.00", "13%", "12%" };

const TP43Case kP43_3Cases[] = {
    { "Test_ER_EPFRate_Case_Final", 31, 31, 0, false, { "", "", "", "1368.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 31, 1, false, { "780.00", "", "", "588.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 31, 1, false, { "780.00", "130.00", "130.00", "328.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_FreqOT_Freq_Final", 5, 10, 1, false, { "780.00", "403.00", "130.00", "55.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Freq_FreqOT_Final", 5, 20, 1, false, { "780.00", "130.00", "403.00", "55.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonusOT_Freq_Freq_Final", 5, 5, 1, true, { "1053.00", "130.00", "130.00", "55.00" } },
    { "Test_ER_EPFRate_Case_Freq_Freq_Final", 31, 31, 0, false, { "", "128.00", "127.00", "1113.00" } },
    { "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 31, 0, false, { "", "910.00", "130.00", "328.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 31, 0, false, { "", "128.00", "912.00", "328.00" } },
    { "Test_ER_EPFRate_Case_FreqOT_Freq_Final", 31, 10, 0, false, { "", "401.00", "127.00", "840.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqOT_Final", 31, 20, 0, false, { "", "128.00", "400.00", "840.00" } },
    { "Test_ER_EPFRate_Case_FreqBonus_FreqOT_Final", 10, 20, 0, false, { "", "910.00", "403.00", "55.00" } },
    { "Test_ER_EPFRate_Case_FreqOT_FreqBonus_Final", 20, 10, 0, false, { "", "401.00", "912.00", "55.00" } },
    { "Test_ER_EPFRate_Case_FreqBonusOT_Freq_Final", 10, 10, 0, false, { "", "1183.00", "130.00", "55.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqBonusOT_Final", 20, 20, 0, false, { "", "128.00", "1185.00", "55.00" } },
};

class TTestCase_PaySheet_P43_3 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily(kP43_3Family); }
};

const bool kP43_3CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P43_3>("TTestCase_PaySheet_P43_3", kP43_3Cases);

} // namespace
