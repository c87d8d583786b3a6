// Wages of 3,000.00 with a bonus of 6,000.00 placed in each run of the month
// in turn: every run at 13 %. The body of the four families is in the
// first of their sources.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.P43.h"

namespace {
// Plays one month's payroll runs for a table row and checks the employer EPF and rate after each.
// The shared fixture bodies come first; the 3,000.00 family then supplies its constants and a
// subclass whose SetUp hands them to SetUpFamily. Run posts the pending rows, then goes through
// the four run slots in their fixed order, since each expected amount is net of what the earlier
// runs recorded.
TTestCompany& kP43Company [[maybe_unused]] = AddTestCompany();
} // namespace

void TTestCase_PaySheet_P43::SetUp()
{
    TTestCase_PaySheet_2012::SetUp();
    FFreq = NewFrequency2012();
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) { e.SetFrequency(FFreq); });
}

void TTestCase_PaySheet_P43::TearDown()
{
    TTestCase_PaySheet_2012::TearDown();
    // The employee goes before the frequency it refers to.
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

void PrintTo(const TP43Case& c, std::ostream* os)
{
    *os << c.Name;
}

void TTestCase_PaySheet_P43::SetUpFamily(const TP43Family& family)
{
    // The qualified name is needed: a plain SetUp() would dispatch to the subclass's override,
    // which calls back here without end.
    TTestCase_PaySheet_P43::SetUp();
    // Only the address is kept, so the family must outlive the test.
    FFamily = &family;
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec(FFamily->Wages));
        e.SetMaritalStatus(QString::fromLatin1(FFamily->MaritalStatus));
        AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& line) { line.SetRate(Dec(FFamily->Allowance)); });
        AddEmployeeRow(e, "Deduction", [&](IBO_HR_EMP_PI& line) { line.SetRate(Dec(FFamily->Deduction)); });
    });
}

void TTestCase_PaySheet_P43::Run(const TP43Case& row)
{
    ASSERT_NE(FFamily, nullptr);
    NewPending_Bonus(Jan2012(row.BonusDay), Cur(FFamily->Bonus));
    if (*FFamily->Overtime)
        NewPending_OT(Jan2012(row.OvertimeDay), Cur(FFamily->Overtime));

    for (int run = 0; run < 4; ++run) {
        const char* expected = row.EmployerEPF[run];
        // An empty text means the run is not played, not that zero is expected.
        if (!*expected)
            continue;
        int64_t key = 0;
        switch (run) {
        case 0:
            // The run ends on the bonus's day, so overtime posted after it is left to a later run.
            key = ProcessPayroll(Jan2012(row.AdHocFrom), Jan2012(row.BonusDay), { FCode }, [&](IBO_PayrollProcessor& r) {
                r.SetFreqCalcEPF(true);
                r.SetFreqCalcBonus(true);
                if (row.AdHocOvertime)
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
        // A fatal failure in CheckResult only returns from CheckResult; this wrapper ends the case
        // too, before the later runs.
        ASSERT_NO_FATAL_FAILURE(CheckResult(key, Cur(expected), run == 3 ? FFamily->RateFinal : FFamily->RateBefore));
    }
}

namespace {

const TP43Family kP43_1Family = { "3000", "S", "300", "50", "6000.00", "", "13%", "13%" };

// In Case_Freq_Freq_FinalBonus the first run has 30 % of 3,250.00, 975.00, charged as 980.00:
// 127.40, up to 128.00. Two runs make 1,950.00, charged as 1,960.00: 255.00, less 128.00 leaves
// 127.00. The month's 9,250.00 is charged as 9,300.00: 1,209.00, less 255.00 leaves 954.00.
const TP43Case kP43_1Cases[] = {
    { "Test_ER_EPFRate_Case_FinalBonus", 31, 0, 0, false, { "", "", "", "1209.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Final", 10, 0, 1, false, { "780.00", "", "", "429.00" } },
    { "Test_ER_EPFRate_Case_AdHocBonus_Freq_Freq_Final", 5, 0, 1, false, { "780.00", "130.00", "130.00", "169.00" } },
    { "Test_ER_EPFRate_Case_FreqBonus_Freq_Final", 10, 0, 0, false, { "", "910.00", "130.00", "169.00" } },
    { "Test_ER_EPFRate_Case_Freq_FreqBonus_Final", 20, 0, 0, false, { "", "128.00", "912.00", "169.00" } },
    { "Test_ER_EPFRate_Case_Freq_Freq_FinalBonus", 31, 0, 0, false, { "", "128.00", "127.00", "954.00" } },
};

class TTestCase_PaySheet_P43_1 : public TTestCase_PaySheet_P43 {
protected:
    void SetUp() override { SetUpFamily(kP43_1Family); }
};

const bool kP43_1CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P43_1>("TTestCase_PaySheet_P43_1", kP43_1Cases);

} // namespace
