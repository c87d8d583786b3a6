// A pending unpaid leave without an amount, valued by the script of the
// employee's leave group, when unpaid leave counts in the additional
// remuneration: the EPF on the wages stays normal and the leave's cut is
// carried as additional EPF.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP48Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P48 : public TTestCase_PaySheet2012Steps {};

TEST_F(TTestCase_PaySheet_P48, Test_Bug_2062)
{
    ChangeContribution(FContribution, [](IBO_PR_Contribution& c) { c.SetUL_PA(true); });
    const QString script = NewScript(QStringLiteral("uses DB; begin   Amount := DefaultWages / DaysBetweenStartAndEndDate; end."));
    const QString group = NewLeaveGroup(QStringLiteral("UL"), script);
    ChangeOwnEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(Dec("5030"));
        e.SetLeaveGroup(group);
    });
    AddPending2012("UnpaidLeave", Day(2012, 4, 1), Day(2012, 4, 30), { { Day(2012, 4, 30), TRowFill() } });
    const IBO_PS_2009BasePtr s = Base2009(Sheet2012(MonthEnd2012(4)));
    // 11 % of 5,100.00 on the wages, of 4,880.00 once a day of 5,030.00 / 30
    // is taken off.
    ASSERT_PRED_FORMAT2(AmountNear, Cur("537"), s->GetEPF_Employee());
    ASSERT_PRED_FORMAT2(AmountNear, Cur("561"), s->GetEPF_Employee_Normal());
    ASSERT_PRED_FORMAT2(AmountNear, Cur("-24"), s->GetEPF_Employee_Additional());
}

} // namespace
