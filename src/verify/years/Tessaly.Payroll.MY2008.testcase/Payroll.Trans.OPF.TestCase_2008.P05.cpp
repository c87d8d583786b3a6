// The normal PCB of a married employee whose spouse works, with two
// children: a bonus added on the sheet leaves it as it was.

#include "Payroll.Trans.OPF.TestCase_2008.h"

namespace {

class TTestCase_PaySheet_P05_2008 : public TTestCase_PaySheet_2008 {};

TEST_F(TTestCase_PaySheet_P05_2008, Test_PCB)
{
    NewMaster("Payroll.Wages.OPF");
    // No contribution setting of the scenario's own: the company's default.
    const QString employee = NewEmployee([](IBO_HR_EMP& e) {
        e.SetWages(Dec("3600"));
        e.SetSpouseWorking(true);
        AddChild(e, Day(2002, 1, 1));
        AddChild(e, Day(2005, 1, 1));
    });
    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { employee });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, employee);
    EXPECT_EQ(s.Sheet->GetPCB(), Cur("48.00"));

    s.Edit();
    const Currency wages = s.Sheet->GetWages();
    AddRow<IBO_Bonus>(s, "D_Bonus", [&](IBO_Bonus& r) {
        r.SetWages(wages);
        r.SetAmount(Cur("6600.00"));
    });
    s.Binding->Save();
    EXPECT_EQ(s.Sheet->GetPCB(), Cur("48.00"));
}

} // namespace
