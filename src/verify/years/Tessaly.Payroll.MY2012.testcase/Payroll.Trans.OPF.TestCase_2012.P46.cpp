// A non-resident pays a flat 26 %: normal PCB on the wages, additional PCB
// on a bonus, whether the bonus is paid at the month end or earlier in an ad
// hoc run of the month.

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP46Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P46 : public TTestCase_PaySheet2012Steps {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet2012Steps::SetUp();
        ChangeOwnEmployee([](IBO_HR_EMP& e) {
            e.SetWages(TBcd(7000));
            e.SetTaxResident(false);
        });
        AddPending2012("Bonus", Day(2012, 1, 1), Day(2012, 1, 31), { { Day(2012, 1, 15), AmountOf(Cur("15000")) } });
    }

    ::testing::AssertionResult CheckResult(int64_t prKey, const char* pcb, const char* additional, const char* total) const
    {
        return PCBMatches(*Base2009(Sheet2012(prKey)), pcb, additional, total);
    }
};

TEST_F(TTestCase_PaySheet_P46, Test_Bug_2030_Case1)
{
    const int64_t adHoc = ProcessPayroll(Day(2012, 1, 1), Day(2012, 1, 15), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcBonus(true);
    });
    ASSERT_TRUE(CheckResult(adHoc, "0", "3900", "3900"));
    ASSERT_TRUE(CheckResult(MonthEnd2012(1), "1820", "0", "1820"));
}

TEST_F(TTestCase_PaySheet_P46, Test_Bug_2030_Case2)
{
    ASSERT_TRUE(CheckResult(MonthEnd2012(1), "1820", "3900", "5720"));
}

} // namespace
