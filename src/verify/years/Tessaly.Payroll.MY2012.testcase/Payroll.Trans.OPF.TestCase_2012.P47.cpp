// A divorced mother of one on wages of 2,055.00 with an allowance of 25.00,
// whose opening balances carry 6,929.93 of remuneration and 767.00 of EPF,
// pays no PCB in a March that adds a commission of 3,502.36.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP47Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P47 : public TTestCase_PaySheet2012Steps {};

TEST_F(TTestCase_PaySheet_P47, Test_Bug_2048)
{
    ChangeOwnEmployee([](IBO_HR_EMP& e) {
        e.SetGender(QStringLiteral("F"));
        e.SetMaritalStatus(QStringLiteral("D"));
        e.SetWages(TBcd(2055));
        const IBOPtr children = e.Find(QStringLiteral("Child"));
        RowsOf(children)->Append();
        IntfCast<IBO_HR_EMP_Child>(children)->SetDOB(Day(2010, 1, 1));
        RowsOf(children)->Post();
        AddEmployeeRow(e, "Allowance", [](IBO_HR_EMP_PI& row) { row.SetRate(TBcd(25)); });
    });
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Trans.Opening.OPF"));
        binding->Params().Set(QStringLiteral("PayYear"), TVariant(2012));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(FCode));
        const IBOPtr opening = binding->Load();
        opening->SetValues(QStringLiteral("WP"), TValueCurrency::New(Cur("6929.93")));
        opening->SetValues(QStringLiteral("EW"), TValueCurrency::New(Cur("767")));
        binding->Save();
    }
    AddPending2012("Commission", Day(2012, 3, 1), Day(2012, 3, 31), { { Day(2012, 3, 31), AmountOf(Cur("3502.36")) } });
    ASSERT_TRUE(PCBMatches(*Base2009(Sheet2012(MonthEnd2012(3))), "0", "0", "0"));
}

} // namespace
