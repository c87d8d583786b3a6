// Wages of 6,000.00, a bonus of 12,000.00 and overtime of 1,000.00 counted
// for EPF, each placed in the runs of the month in turn: every run at 12 %.

#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {

// Feeds the shared P43 fixture 6,500.00 of regular EPF wages together with both a bonus and
// overtime. Already above 5,000.00 without the overtime, the month stays at 12 % wherever the two
// are placed. The rows therefore differ only in how the same month total is split over the runs.
const TP43Family kP43_4Family = { "6000", "M", "600", "100", "12000.00", "1000.00", "12%", "12%" };

// Each row adds up to 2,340.00, 12 % of 19,500.00. In Case_FreqOT_Freq_Final the first run has
// 1,950.00 plus 1,000.00, charged as 2,960.00: 355.20, up to 356.00. The second brings the month
// to 4,900.00 and 588.00, so it records 232.00; the month end records the other 1,752.00.
const TP43Case kP43_4Cases[] = {
    { "Test_ER_EPFRate_Case_Final", 31, 31, 0, false, { "", "", "", "2340.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 31, 1, false, { "1440.00", "", "", "900.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 31, 1, false, { "1440.00", "240.00", "228.00", "432.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_FreqOT_Freq_Final", 5, 10, 1, false, { "1440.00", "360.00", "228.00", "312.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Freq_FreqOT_Final", 5, 20, 1, false, { "1440.00", "240.00", "348.00", "312.00" } },
    // The ad hoc run of one single day still pays what is posted on it.
    { "Test_ER_EPFRate_Case_AdHocBonusOT_Freq_Freq_Final", 5, 5, 5, true, { "1560.00", "240.00", "228.00", "312.00" } },
    { "Test_ER_EPFRate_Case_Freq_Freq_Final", 31, 31, 0, false, { "", "236.00", "232.00", "1872.00" } },
    { "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 31, 0, false, { "", "1680.00", "228.00", "432.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 31, 0, false, { "", "236.00", "1672.00", "432.00" } },
    { "Test_ER_EPFRate_Case_FreqOT_Freq_Final", 31, 10, 0, false, { "", "356.00", "232.00", "1752.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqOT_Final", 31, 20, 0, false, { "", "236.00", "352.00", "1752.00" } },
    { "Test_ER_EPFRate_Case_FreqBonus_FreqOT_Final", 10, 20, 0, false, { "", "1680.00", "348.00", "312.00" } },
    { "Test_ER_EPFRate_Case_FreqOT_FreqBonus_Final", 20, 10, 0, false, { "", "356.00", "1672.00", "312.00" } },
    { "Test_ER_EPFRate_Case_FreqBonusOT_Freq_Final", 10, 10, 0, false, { "", "1800.00", "228.00", "312.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqBonusOT_Final", 20, 20, 0, false, { "", "236.00", "1792.00", "312.00" } },
};

class TTestCase_PaySheet_P43_4 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily(kP43_4Family); }
};

// The cases are registered while the program's static objects are initialised; the constant only
// gives the call a place to run.
const bool kP43_4CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P43_4>("TTestCase_PaySheet_P43_4", kP43_4Cases);

} // namespace
