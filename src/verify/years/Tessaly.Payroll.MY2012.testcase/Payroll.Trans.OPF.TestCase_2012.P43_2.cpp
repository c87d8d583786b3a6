// Wages of 6,000.00 with a bonus of 12,000.00 placed in each run of the
// month in turn: every run at 12 %.

#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {

// Feeds the shared P43 fixture a family whose regular EPF wages, 6,000.00 + 600.00 - 100.00 =
// 6,500.00, are above 5,000.00 without the bonus, so 12 % holds before and at the month end.
const TP43Family kP43_2Family = { "6000", "M", "600", "100", "12000.00", "", "12%", "12%" };

// Each row adds up to 2,220.00, 12 % of 18,500.00: for example 1,680.00 + 228.00 + 312.00 with the
// bonus in the first frequency run.
const TP43Case kP43_2Cases[] = {
    { "Test_ER_EPFRate_Case_FinalBonus", 31, 0, 0, false, { "", "", "", "2220.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 0, 1, false, { "1440.00", "", "", "780.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 0, 1, false, { "1440.00", "240.00", "228.00", "312.00" } },
    { "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 0, 0, false, { "", "1680.00", "228.00", "312.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 0, 0, false, { "", "236.00", "1672.00", "312.00" } },
    { "Test_ER_EPFRate_Case_Freq_Freq_FinalBonus", 31, 0, 0, false, { "", "236.00", "232.00", "1752.00" } },
};

class TTestCase_PaySheet_P43_2 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily(kP43_2Family); }
};

const bool kP43_2CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P43_2>("TTestCase_PaySheet_P43_2", kP43_2Cases);

} // namespace
