// The automatic employer EPF rate of January 2012 is decided by the month's
// wages, not by a bonus on top of them, also after the processed sheet is
// edited and saved (which calculates it again).

#include "Payroll.Trans.OPF.TestCase_2012.h"

namespace {

TTestCompany& kP38Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P38 : public TTestCase_PaySheet_2012 {
protected:
    // The employee on a setting of its own that counts bonuses as
    // additional remuneration and keeps the new setting's automatic rate.
    void GiveWagesOnOwnSetting(const char* wages)
    {
        const QString contribution = NewContribution2012([](IBO_PR_Contribution& c) { c.SetBO_PA(true); });
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec(wages));
            e.SetContrib(contribution);
        });
    }
    // The sheet edited and saved, then read again as a new opening shows it.
    TOpenSheet EditAndReread(int64_t key, const std::function<void(IBO_PS&)>& edit) const
    {
        {
            const TOpenSheet s = Sheet2012(key);
            s.Edit();
            edit(*s.Sheet);
            s.Binding->Save();
        }
        return Sheet2012(key);
    }
};

TEST_F(TTestCase_PaySheet_P38, Test_Remuneration_EPF_LessThan5000_GreaterThan5000)
{
    GiveWagesOnOwnSetting("3000");
    const int64_t key = ProcessMonthEnd(Jan2012(31), { FCode });
    ASSERT_TRUE(EmployerEPFIs(Sheet2012(key), Cur("390.00"), "13%"));
    // 13 % of 12,000.00: the bonus does not move the rate of 3,000.00 of wages.
    const TOpenSheet s = EditAndReread(key, [](IBO_PS& sheet) { sheet.SetBonus(Cur("9000.00")); });
    EXPECT_TRUE(EmployerEPFIs(s, Cur("1560.00"), "13%"));
}

TEST_F(TTestCase_PaySheet_P38, Test_Remuneration_EPF_GreaterThan5000_LessThan5000)
{
    GiveWagesOnOwnSetting("6000");
    AddPendingRows2012("Bonus", Jan2012(1), Jan2012(31), { { Jan2012(31), Cur("12000.00") } });
    const int64_t key = ProcessMonthEnd(Jan2012(31), { FCode });
    // 12 % of 18,000.00.
    ASSERT_TRUE(EmployerEPFIs(Sheet2012(key), Cur("2160.00"), "12%"));
    const TOpenSheet s = EditAndReread(key, [](IBO_PS& sheet) {
        sheet.SetWages(Cur("4000.00"));
        sheet.SetBonus(Cur("0.00"));
    });
    EXPECT_TRUE(EmployerEPFIs(s, Cur("520.00"), "13%"));
}

} // namespace
