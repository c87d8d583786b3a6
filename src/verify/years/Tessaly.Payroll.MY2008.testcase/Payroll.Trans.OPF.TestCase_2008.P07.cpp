// Normal pay, a bonus and a director fee on one sheet keep their own EPF
// remuneration and employee EPF (436.00, 880.00 and 880.00), while the
// month's employee EPF is worked out on their total (2,200.00, not the sum
// 2,196.00), and the total PCB is the sum of the three kinds of PCB.

#include "Payroll.Trans.OPF.TestCase_2008.h"

namespace {

class TTestCase_PaySheet_P07_2008 : public TTestCase_PaySheet_2008 {};

TEST_F(TTestCase_PaySheet_P07_2008, Test_BU_00122)
{
    ChangeOwnEmployee([](IBO_HR_EMP& e) {
        AddChild(e, Day(2002, 1, 1));
        AddChild(e, Day(2005, 2, 2));
    });
    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    const TOpenSheet s = OpenSheet2008(key);
    s.Edit();
    AddRow<IBO_Wages>(s, "D_Wages", [](IBO_Wages& r) { r.SetAmount(Cur("3950.00")); });
    AddRow<IBO_Bonus>(s, "D_Bonus", [](IBO_Bonus& r) {
        r.SetWages(Cur("3950.00"));
        r.SetAmount(Cur("8000.00"));
    });
    AddRow<IBO_Director>(s, "D_Director", [](IBO_Director& r) {
        r.SetWages(Cur("3950.00"));
        r.SetAmount(Cur("8000.00"));
        r.SetEPF(true);
        r.SetPCB(true);
    });
    s.Binding->Save();

    s.Binding->Params() = TDBParams();
    s.Binding->Params().Set(QStringLiteral("PRKey"), TVariant(key));
    s.Binding->Params().Set(QStringLiteral("Code"), TVariant(FCode));
    const auto sheet = IntfCast<IBO_PS_2008>(s.Binding->Load());
    CheckSheet(sheet,
        {
            { "EPF_Employee_Normal", "436.00" },
            { "EPF_Employee_Bonus", "880.00" },
            { "EPF_Employee_Director", "880.00" },
            { "RE_Normal_EPF", "3950.00" },
            { "RE_Bonus_EPF", "8000.00" },
            { "RE_Director_EPF", "8000.00" },
            { "RE_Wages_SOCSO", "3950.00" },
            { "EPF_Employee", "2200.00" },
            { "EPF_Employer", "2400.00" },
            { "SOCSO_Employee", "14.75" },
            { "SOCSO_Employer", "51.65" },
            { "PCB", "27.00" },
            { "PCB_Bonus", "1080.00" },
            { "PCB_Director", "1080.00" },
            { "TotalPCB", "2187.00" },
        });
}

} // namespace
