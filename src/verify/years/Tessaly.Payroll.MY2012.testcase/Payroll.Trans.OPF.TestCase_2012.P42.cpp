// A bonus paid in an ad hoc run of January 2012 before the month-end run:
// the ad hoc run, calculating EPF and the bonus only, takes the employer
// rate from the month's wages of 2,000.00, and the month-end run pays the
// wages without paying the bonus again.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.h"

namespace {

TTestCompany& kP42Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P42 : public TTestCase_PaySheet_2012 {};

TEST_F(TTestCase_PaySheet_P42, Test_Bug_1964)
{
    const QString contribution = NewContribution2012([](IBO_PR_Contribution& c) { c.SetBO_PA(true); });
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("2000"));
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetContrib(contribution);
    });
    AddPendingRows2012("Bonus", Jan2012(1), Jan2012(31), { { Jan2012(10), Cur("10000.00") } });

    const int64_t adHoc = ProcessPayroll(Jan2012(1), Jan2012(10), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcBonus(true);
    });
    ASSERT_TRUE(EmployerEPFIs(Sheet2012(adHoc), Cur("1300.00"), "13%")); // 13 % of the bonus
    const int64_t monthEnd = ProcessMonthEnd(Jan2012(31), { FCode });
    EXPECT_TRUE(EmployerEPFIs(Sheet2012(monthEnd), Cur("260.00"), "13%")); // 13 % of the wages
}

} // namespace
