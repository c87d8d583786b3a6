// The monthly tax deduction of the pay runs of 2017, read back through the
// 2016 pay sheet: an allowance counted as additional remuneration paid in an
// ad hoc run or in the month end, and the sen of the deduction of a resident
// in a frequency run and of a non-resident with a large bonus once the
// processed pay sheet has been changed and saved again.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2017.h"

namespace {

TTestCompany& kPaySheet2017Company [[maybe_unused]] = AddTestCompany();

// An allowance of 200.00 counted as additional remuneration for a single
// employee on 4,070.00 whose employee EPF rate is 11 %.
class TTestCase_Bug_4131 : public TBase2017 {
protected:
    void SetUp() override
    {
        TBase2017::SetUp();
        ChangeContribution2016(FContribution, [](IBO_PR_Contribution& c) { c.SetEE_EPFRate(QStringLiteral("11%")); });
        ChangeEmployee2016(FCode, [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("S"));
            e.SetWages(Dec("4070.00"));
        });
        AddPending2016("Allowance", FCode, January2017(1), January2017(31),
            { { January2017(10), 200.00_cur, [](const IBOPtr& row) { IntfCast<IBO_Allowance>(row)->SetPA(true); } } });
    }
    void CheckResult(int64_t key, Currency additional, Currency total) const
    {
        const IBO_PS_2009BasePtr sheet = Sheet2016(key, FCode);
        EXPECT_EQ(additional, sheet->GetPCB_Additional()) << "additional PCB";
        EXPECT_EQ(total, sheet->GetTotalPCB()) << "total PCB";
    }
};

// Paid alone in an ad hoc run, the allowance carries no deduction.
TEST_F(TTestCase_Bug_4131, Test_AdHoc)
{
    const int64_t key = ProcessPayrollPeriod(2017, 1, January2017(1), January2017(10), January2017(10), 31, { FCode }, [](IBO_PayrollProcessor& p) {
        p.SetFreqCalcAllowance(true);
        p.SetFreqCalcEPF(true);
        p.SetFreqCalcPCB(true);
    });
    CheckResult(key, 0.00_cur, 0.00_cur);
}

TEST_F(TTestCase_Bug_4131, Test_Final)
{
    const int64_t key = ProcessMonthEndPeriod(2017, 1, January2017(1), January2017(31), January2017(31), 31, { FCode });
    CheckResult(key, 0.00_cur, 39.40_cur);
}

// A single resident on 3,530.00 paid for the whole month in a frequency run
// with 30 % of the month's contributions.
TEST_F(TTestCase_PCB_DecimalPlaces, Test_Freq)
{
    const QString frequency = NewFrequency2016([](IBO_PR_Frequency_Detail& d) {
        d.SetDayFrom(1);
        d.SetDayTo(10);
        d.SetUTDContrib(30.00_cur);
    });
    ChangeEmployee2016(FCode, [&](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("3530.00"));
        e.SetFrequency(frequency);
    });
    const int64_t key =
        ProcessFrequencyPeriod(2017, 1, January2017(1), January2017(31), January2017(31), 31, frequency, 1, 30.00_cur, { FCode });
    ASSERT_NO_THROW(Resave(key));
    CheckResult(key, 6.19_cur, 0.00_cur, 6.19_cur);
}

} // namespace
