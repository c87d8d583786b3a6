// A bonus kept out of EPF whose flag is switched on and off again on the pay
// sheet leaves the employer EPF where the run put it.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP45Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P45 : public TTestCase_PaySheet2012Steps {
protected:
    static ::testing::AssertionResult EmployerEPF(const TOpenSheet& s, const char* amount, const char* rate)
    {
        if (auto r = AmountNear("expected", "EPF_Employer", Cur(amount), s.Sheet->GetEPF_Employer()); !r)
            return r;
        const QString actual = InfoOf(s)->GetER_EPFRate();
        if (actual != QLatin1String(rate))
            return ::testing::AssertionFailure() << "ER_EPFRate " << actual.toStdString() << ", expected " << rate;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TTestCase_PaySheet_P45, Test_Bug_1996)
{
    ChangeOwnEmployee([](IBO_HR_EMP& e) { e.SetWages(TBcd(12000)); });
    AddPending2012("Bonus", Day(2012, 1, 1), Day(2012, 1, 31), { { Day(2012, 1, 31), [](const IBOPtr& row) {
                                                                      IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("12700"));
                                                                      IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(false);
                                                                  } } });
    const int64_t key = MonthEnd2012(1);
    {
        const TOpenSheet s = Sheet2012(key);
        // 12 % of the wages alone: the bonus is not counted.
        ASSERT_TRUE(EmployerEPF(s, "1440", "12%"));
        const IBOPtr bonus = s.Detail("D_Bonus");
        IntfCast<IBO_PayrollItem_Contrib_MY>(bonus)->SetEPF(true);
        s.Binding->Save();
        IntfCast<IBO_PayrollItem_Contrib_MY>(bonus)->SetEPF(false);
        s.Binding->Save();
    }
    ASSERT_TRUE(EmployerEPF(Sheet2012(key), "1440", "12%"));
}

} // namespace
