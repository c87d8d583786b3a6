// The employer rate of each run of a month follows the remuneration of the
// month paid so far: 13 % while it is 5,000.00 or less, 12 % above, charged
// on the month to date less what the earlier runs charged.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kBug4991Company [[maybe_unused]] = AddTestCompany();

struct TRun4991 {
    int DayFrom, DayTo; // a final run is the whole month
    bool Final;
    TAdjustRequest Adjust;
    const char* EmployerEPF;
    const char* Rate;
};

class TTestCase_Bug_4991 : public TTestCase_PaySheet2012Steps {
protected:
    // Wages of 4,000.00 and paid leave of 6,000.00 posted on 15 January.
    void SetUp() override
    {
        TTestCase_PaySheet2012Steps::SetUp();
        ChangeOwnEmployee([](IBO_HR_EMP& e) { e.SetWages(TBcd(4000)); });
        AddPending2012("PaidLeave", Day(2012, 1, 1), Day(2012, 1, 15), { { Day(2012, 1, 15), AmountOf(Cur("6000")) } });
    }

    ::testing::AssertionResult CheckResult(int64_t prKey, const QString& employee, const char* amount, const char* rate) const
    {
        const TOpenSheet s = OpenSheet(kSheet2012, prKey, employee);
        const Currency actual = s.Sheet->GetEPF_Employer();
        if (actual != Cur(amount))
            return ::testing::AssertionFailure() << "EPF_Employer " << actual.ToString().toStdString() << ", expected " << amount;
        const QString text = InfoOf(s)->GetER_EPFRate();
        if (text != QLatin1String(rate))
            return ::testing::AssertionFailure() << "ER_EPFRate " << text.toStdString() << ", expected " << rate;
        return ::testing::AssertionSuccess();
    }

    void RunMonth(const std::vector<TRun4991>& runs)
    {
        int n = 0;
        for (const TRun4991& r : runs) {
            ++n;
            const int64_t key = r.Final
                ? ProcessMonthEndPeriod(2012, 1, Day(2012, 1, 1), Day(2012, 1, 31), Day(2012, 1, 31), 31, { FCode })
                : ProcessPayrollPeriod(2012, 1, Day(2012, 1, r.DayFrom), Day(2012, 1, r.DayTo), Day(2012, 1, r.DayTo), 31, { FCode }, r.Adjust);
            ASSERT_TRUE(CheckResult(key, FCode, r.EmployerEPF, r.Rate)) << "run " << n;
        }
    }

    static void PaidLeaveRun(IBO_PayrollProcessor& r)
    {
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcPaidLeave(true);
    }
};

TEST_F(TTestCase_Bug_4991, Test_Remuneration_EPF_AdHoc_Case1)
{
    // 12 % of 6,000.00; then 12 % of 10,000.00 less 720.00.
    RunMonth({ { 1, 15, false, PaidLeaveRun, "720", "12%" }, { 1, 31, true, {}, "480", "12%" } });
}

TEST_F(TTestCase_Bug_4991, Test_Remuneration_EPF_AdHoc_Case2)
{
    // 13 % of 1,200.00; 12 % of 7,200.00 less 156.00; 12 % of 10,000.00 less
    // 864.00.
    RunMonth({ { 1, 10, false,
                   [](IBO_PayrollProcessor& r) {
                       r.SetFreqUTDContrib(Cur("30"));
                       r.SetFreqCalcEPF(true);
                       r.SetFreqCalcFixedWages(true);
                   },
                   "156", "13%" },
        { 11, 20, false, PaidLeaveRun, "708", "12%" }, { 1, 31, true, {}, "336", "12%" } });
}

} // namespace
