// Every unpaid-leave row added on a pay sheet is priced by the leave
// group's script, the second as well as the first.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kBug5365Company [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_5365 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_Bug_5365, Test_Case1)
{
    const QString script = NewScript(QStringLiteral("uses DB; begin   Amount := DefaultWages / DaysBetweenStartAndEndDate; end."));
    const QString group = NewLeaveGroup(QStringLiteral("UL"), script);
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        e.SetLeaveGroup(group);
    });
    const TDateTime from = Day(2019, 1, 1), to = Day(2019, 1, 31);
    const int64_t key = ProcessMonthEndPeriod(2019, 1, from, to, to, 31, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2019.OPF", key, FCode);
    s.Edit();
    IBOPtr leave = s.Detail("D_UnpaidLeave");
    for (int i = 1; i <= 2; ++i) {
        RowsOf(leave)->Append();
        EXPECT_EQ(IntfCast<IBO_PayrollItem>(leave)->GetAmount(), Cur("96.77")) << "row " << i; // 3000 / 31
        RowsOf(leave)->Post();
    }
}

} // namespace
