// Wages of 3,000.00 with a bonus of 6,000.00 placed in each run of the month
// in turn: every run at 13 %. The table and the body of the family are in
// the first of its sources, which links first.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {
TTestCompany& kP43Company [[maybe_unused]] = AddTestCompany();
} // namespace

const TP43Family kP43Families[4] = {
    { "TTestCase_PaySheet_P43_1", "3000", "S", "300", "50", "6000.00", "", "13%", "13%" },
    { "TTestCase_PaySheet_P43_2", "6000", "M", "600", "100", "12000.00", "", "12%", "12%" },
    { "TTestCase_PaySheet_P43_3", "3000", "S", "300", "50", "6000.00", "2100.00", "13%", "12%" },
    { "TTestCase_PaySheet_P43_4", "6000", "M", "600", "100", "12000.00", "1000.00", "12%", "12%" },
};

const TP43Case kP43Cases[42] = {
    { "TTestCase_PaySheet_P43_1", "Test_ER_EPFRate_Case_FinalBonus", 31, 0, 0, false, { "", "", "", "1209.00" } },
    { "TTestCase_PaySheet_P43_1", "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 0, 1, false, { "780.00", "", "", "429.00" } },
    { "TTestCase_PaySheet_P43_1", "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 0, 1, false, { "780.00", "130.00", "130.00", "169.00" } },
    { "TTestCase_PaySheet_P43_1", "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 0, 0, false, { "", "910.00", "130.00", "169.00" } },
    { "TTestCase_PaySheet_P43_1", "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 0, 0, false, { "", "128.00", "912.00", "169.00" } },
    { "TTestCase_PaySheet_P43_1", "Test_ER_EPFRate_Case_Freq_Freq_FinalBonus", 31, 0, 0, false, { "", "128.00", "127.00", "954.00" } },

    { "TTestCase_PaySheet_P43_2", "Test_ER_EPFRate_Case_FinalBonus", 31, 0, 0, false, { "", "", "", "2220.00" } },
    { "TTestCase_PaySheet_P43_2", "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 0, 1, false, { "1440.00", "", "", "780.00" } },
    { "TTestCase_PaySheet_P43_2", "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 0, 1, false, { "1440.00", "240.00", "228.00", "312.00" } },
    { "TTestCase_PaySheet_P43_2", "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 0, 0, false, { "", "1680.00", "228.00", "312.00" } },
    { "TTestCase_PaySheet_P43_2", "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 0, 0, false, { "", "236.00", "1672.00", "312.00" } },
    { "TTestCase_PaySheet_P43_2", "Test_ER_EPFRate_Case_Freq_Freq_FinalBonus", 31, 0, 0, false, { "", "236.00", "232.00", "1752.00" } },

    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_Final", 31, 31, 0, false, { "", "", "", "1368.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 31, 1, false, { "780.00", "", "", "588.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 31, 1, false, { "780.00", "130.00", "130.00", "328.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_AdHocBonus_FreqOT_Freq_Final", 5, 10, 1, false, { "780.00", "403.00", "130.00", "55.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_AdHocBonus_Freq_FreqOT_Final", 5, 20, 1, false, { "780.00", "130.00", "403.00", "55.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_AdHocBonusOT_Freq_Freq_Final", 5, 5, 1, true, { "1053.00", "130.00", "130.00", "55.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_Freq_Freq_Final", 31, 31, 0, false, { "", "128.00", "127.00", "1113.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 31, 0, false, { "", "910.00", "130.00", "328.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 31, 0, false, { "", "128.00", "912.00", "328.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_FreqOT_Freq_Final", 31, 10, 0, false, { "", "401.00", "127.00", "840.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_Freq_FreqOT_Final", 31, 20, 0, false, { "", "128.00", "400.00", "840.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_FreqBonus_FreqOT_Final", 10, 20, 0, false, { "", "910.00", "403.00", "55.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_FreqOT_FreqBonus_Final", 20, 10, 0, false, { "", "401.00", "912.00", "55.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_FreqBonusOT_Freq_Final", 10, 10, 0, false, { "", "1183.00", "130.00", "55.00" } },
    { "TTestCase_PaySheet_P43_3", "Test_ER_EPFRate_Case_Freq_FreqBonusOT_Final", 20, 20, 0, false, { "", "128.00", "1185.00", "55.00" } },

    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_Final", 31, 31, 0, false, { "", "", "", "2340.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 31, 1, false, { "1440.00", "", "", "900.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 31, 1, false, { "1440.00", "240.00", "228.00", "432.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_AdHocBonus_FreqOT_Freq_Final", 5, 10, 1, false, { "1440.00", "360.00", "228.00", "312.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_AdHocBonus_Freq_FreqOT_Final", 5, 20, 1, false, { "1440.00", "240.00", "348.00", "312.00" } },
    // The ad hoc run of one single day still pays what is posted on it.
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_AdHocBonusOT_Freq_Freq_Final", 5, 5, 5, true, { "1560.00", "240.00", "228.00", "312.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_Freq_Freq_Final", 31, 31, 0, false, { "", "236.00", "232.00", "1872.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 31, 0, false, { "", "1680.00", "228.00", "432.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 31, 0, false, { "", "236.00", "1672.00", "432.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_FreqOT_Freq_Final", 31, 10, 0, false, { "", "356.00", "232.00", "1752.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_Freq_FreqOT_Final", 31, 20, 0, false, { "", "236.00", "352.00", "1752.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_FreqBonus_FreqOT_Final", 10, 20, 0, false, { "", "1680.00", "348.00", "312.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_FreqOT_FreqBonus_Final", 20, 10, 0, false, { "", "356.00", "1672.00", "312.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_FreqBonusOT_Freq_Final", 10, 10, 0, false, { "", "1800.00", "228.00", "312.00" } },
    { "TTestCase_PaySheet_P43_4", "Test_ER_EPFRate_Case_Freq_FreqBonusOT_Final", 20, 20, 0, false, { "", "236.00", "1792.00", "312.00" } },
};

void TTestCase_PaySheet_P43::SetUp()
{
    TTestCase_PaySheet_2012::SetUp();
    FFreq = NewFrequency2012();
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) { e.SetFrequency(FFreq); });
}

void TTestCase_PaySheet_P43::TearDown()
{
    TTestCase_PaySheet_2012::TearDown();
    DeleteEmployee2012(FCode);
    DeleteFrequency2012(FFreq);
}

void TTestCase_PaySheet_P43::NewPending_Bonus(TDateTime postDate, Currency amount) const
{
    AddPendingRows2012("Bonus", Jan2012(1), Jan2012(31), { { postDate, amount } });
}

void TTestCase_PaySheet_P43::NewPending_OT(TDateTime postDate, Currency amount) const
{
    AddPendingRows2012("Overtime", Jan2012(1), Jan2012(31),
        { { postDate, amount, [](const IBOPtr& row) { IntfCast<IBO_Overtime>(row)->SetEPF(true); } } });
}

void TTestCase_PaySheet_P43::CheckResult(int64_t key, Currency employerEPF, const char* rate) const
{
    ASSERT_TRUE(EmployerEPFIs(Sheet2012(key), employerEPF, rate));
}

void TTestCase_PaySheet_P43::SetUpFamily(const char* suite)
{
    TTestCase_PaySheet_P43::SetUp();
    const auto family = std::find_if(std::begin(kP43Families), std::end(kP43Families),
        [&](const TP43Family& f) { return QLatin1String(f.Suite) == QLatin1String(suite); });
    if (family == std::end(kP43Families))
        throw EUserError(QStringLiteral("No family %1").arg(QLatin1String(suite)));
    FFamily = &*family;
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec(FFamily->Wages));
        e.SetMaritalStatus(QString::fromLatin1(FFamily->MaritalStatus));
        AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& line) { line.SetRate(Dec(FFamily->Allowance)); });
        AddEmployeeRow(e, "Deduction", [&](IBO_HR_EMP_PI& line) { line.SetRate(Dec(FFamily->Deduction)); });
    });
}

void TTestCase_PaySheet_P43::RunRoutine()
{
    ASSERT_NE(FFamily, nullptr);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto row = std::find_if(std::begin(kP43Cases), std::end(kP43Cases), [&](const TP43Case& c) {
        return QLatin1String(c.Suite) == QLatin1String(test->test_suite_name()) && QLatin1String(c.Routine) == QLatin1String(test->name());
    });
    ASSERT_NE(row, std::end(kP43Cases)) << test->name() << " has no row";

    NewPending_Bonus(Jan2012(row->BonusDay), Cur(FFamily->Bonus));
    if (*FFamily->Overtime)
        NewPending_OT(Jan2012(row->OvertimeDay), Cur(FFamily->Overtime));

    for (int run = 0; run < 4; ++run) {
        const char* expected = row->EmployerEPF[run];
        if (!*expected)
            continue;
        int64_t key = 0;
        switch (run) {
        case 0:
            key = ProcessPayroll(Jan2012(row->AdHocFrom), Jan2012(row->BonusDay), { FCode }, [&](IBO_PayrollProcessor& r) {
                r.SetFreqCalcEPF(true);
                r.SetFreqCalcBonus(true);
                if (row->AdHocOvertime)
                    r.SetFreqCalcOT(true);
            });
            break;
        case 1:
        case 2:
            key = ProcessFrequency(2012, 1, FFreq, run, { FCode });
            break;
        default:
            key = ProcessMonthEnd(Jan2012(31), { FCode });
        }
        static const char* const kRuns[] = { "ad hoc", "frequency 1", "frequency 2", "month end" };
        SCOPED_TRACE(kRuns[run]);
        ASSERT_NO_FATAL_FAILURE(CheckResult(key, Cur(expected), run == 3 ? FFamily->RateFinal : FFamily->RateBefore));
    }
}

namespace {

class TTestCase_PaySheet_P43_1 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily("TTestCase_PaySheet_P43_1"); }
};

P43_ROUTINE(TTestCase_PaySheet_P43_1, Test_ER_EPFRate_Case_FinalBonus)
P43_ROUTINE(TTestCase_PaySheet_P43_1, Test_ER_EPFRate_Case_AdHocBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_1, Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_1, Test_ER_EPFRate_Case_FreqBonus_Freq_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_1, Test_ER_EPFRate_Case_Freq_FreqBonus_Final)
P43_ROUTINE(TTestCase_PaySheet_P43_1, Test_ER_EPFRate_Case_Freq_Freq_FinalBonus)

} // namespace
