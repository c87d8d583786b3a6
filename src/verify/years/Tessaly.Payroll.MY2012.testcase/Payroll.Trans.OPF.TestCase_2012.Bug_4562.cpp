// Wages of a type kept out of EPF do not move the employer into the upper
// band, and neither does a large bonus paid in an ad hoc run of the month.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kBug4562Company [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_4562 : public TTestCase_PaySheet2012Steps {
protected:
    ::testing::AssertionResult CheckResult(int64_t prKey, const QString& employee, const char* rate) const
    {
        // The rate is compared as displayed text, percent sign included, so 13 without the sign
        // would fail.
        const QString actual = InfoOf(OpenSheet(kSheet2012, prKey, employee))->GetER_EPFRate();
        if (actual == QLatin1String(rate))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "ER_EPFRate " << actual.toStdString() << ", expected " << rate;
    }
};

TEST_F(TTestCase_Bug_4562, Test_AdHoc_Final)
{
    const QString wagesType = TUniqueID_Provider::New(20);
    {
        // The wages type is saved before the employee is given its code; the code is declared
        // outside this block because both steps use it.
        auto binding = NewBinding(QStringLiteral("Payroll.Wages.OPF"));
        auto wages = IntfCast<IBO_PR_Wages>(binding->Append());
        wages->SetCode(wagesType);
        wages->SetEPF(false);
        binding->Save();
    }
    ChangeOwnEmployee([&](IBO_HR_EMP& e) {
        e.SetWagesType(wagesType);
        // 25,000.00 is well over the 5,000.00 limit, so counting these wages for EPF would turn
        // the expected 13% into 12%.
        e.SetWages(TBcd(25000));
    });
    // The bonus is dated 10 January, the last day of the ad hoc run below, so it falls inside that
    // run's period.
    AddPending2012("Bonus", Day(2012, 1, 1), Day(2012, 1, 31), { { Day(2012, 1, 10), AmountOf(Cur("50000")) } });
    const int64_t adHoc = ProcessPayrollPeriod(2012, 1, Day(2012, 1, 1), Day(2012, 1, 10), Day(2012, 1, 10), 31, { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcBonus(true);
    });
    ASSERT_TRUE(CheckResult(adHoc, FCode, "13%")) << "ad hoc run";
    // This run spans the whole month, including the ad hoc days, and must still show 13% after the
    // 50,000.00 bonus.
    const int64_t monthEnd = ProcessMonthEndPeriod(2012, 1, Day(2012, 1, 1), Day(2012, 1, 31), Day(2012, 1, 31), 31, { FCode });
    ASSERT_TRUE(CheckResult(monthEnd, FCode, "13%")) << "final run";
}

} // namespace
