// With wages not counted as the overtime contribution, an unpaid leave
// marked for overtime is taken off the overtime base before the day rate is
// computed.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kBug3621Company [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_3621 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_Bug_3621, Test_Pending_Overtime)
{
    const QString contribution = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto c = IntfCast<IBO_PR_Contribution>(binding->Append());
        c->SetCode(contribution);
        c->SetDescription(contribution);
        c->SetWagesAsOTContrib(false);
        binding->Save();
    }
    const QString script = NewScript(QStringLiteral("uses DB; begin   Amount := DefaultWages / DaysBetweenStartAndEndDate; end."));
    const QString group = NewLeaveGroup(QStringLiteral("UL"), script);
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("5000"));
        e.SetContrib(contribution);
        e.SetLeaveGroup(group);
    });
    const TDateTime from = Day(2016, 1, 1), to = Day(2016, 1, 31), day = Day(2016, 1, 5);
    AddPending("UnpaidLeave", from, to, day, FCode, [](const IBOPtr& row) {
        IntfCast<IBO_UnpaidLeave>(row)->SetLeaveDay(Dec("1"));
        IntfCast<IBO_UnpaidLeave>(row)->SetOT(true);
    });
    // A day of overtime at the day rate.
    const QString daily = NewOvertimeCode(QStringLiteral("D"), "1");
    AddPending("Overtime", from, to, day, FCode, [&](const IBOPtr& row) {
        IntfCast<IBO_Overtime>(row)->SetPayrollCode(daily);
        IntfCast<IBO_Overtime>(row)->SetWorkUnit(Dec("1"));
    });
    const int64_t key = ProcessMonthEndPeriod(2016, 1, from, to, to, 31, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2016.OPF", key, FCode);
    // The leave 5000 / 31 = 161.29 leaves a base of 4838.71; / 26 = 186.10.
    EXPECT_EQ(s.Sheet->GetOvertime(), Cur("186.10"));
}

} // namespace
