// An unpaid-leave row added on a pay sheet is priced by the leave group's
// script over the days of the run's period (31 in March), whatever the
// working date says.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kP33Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P33 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    void SetUp() override
    {
        TSheetScenario<TTestCase_PaySheet>::SetUp();
        // A working date in April, after the month the sheet is of.
        FDate = TTestCompany::Current().Session()->WorkingDate();
        TTestCompany::Current().Session()->SetWorkingDate(Day(2011, 4, 1));
    }
    void TearDown() override
    {
        TSheetScenario<TTestCase_PaySheet>::TearDown();
        TTestCompany::Current().Session()->SetWorkingDate(FDate);
    }

private:
    TDateTime FDate;
};

TEST_F(TTestCase_PaySheet_P33, Test_BU_01198)
{
    const QString script = NewScript(QStringLiteral("uses DB; begin   Amount := DefaultWages / DaysBetweenStartAndEndDate; end."));
    const QString group = NewLeaveGroup(QStringLiteral("UL"), script);
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("5000"));
        e.SetLeaveGroup(group);
    });
    const int64_t key = ProcessMonthEnd(Day(2011, 3, 31), { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", key, FCode);
    s.Edit();
    IBOPtr leave = s.Detail("D_UnpaidLeave");
    RowsOf(leave)->Append();
    EXPECT_PRED_FORMAT2(AmountNear, Cur("161.29"), IntfCast<IBO_PayrollItem>(leave)->GetAmount()); // 5000 / 31
}

} // namespace
