// A pay-rate script that prices a day of overtime by the days of the pay
// month instead of the working days.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kP26Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P26 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_PaySheet_P26, Test_BU_00923)
{
    const QString script = NewScript(QStringLiteral("uses DB, DateUtils; begin   PayRate := OTAmount / DaysInAMonth(PayYear, PayMonth); end."));
    const QString code = NewOvertimeCode(QStringLiteral("D"), "1", script);
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("3000")); });
    const TDateTime last = Day(2010, 4, 30);
    AddPending("Overtime", Day(2010, 4, 1), last, last, FCode, [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
        IntfCast<IBO_Overtime>(row)->SetWorkUnit(Dec("10"));
    });
    const int64_t key = ProcessMonthEnd(last, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", key, FCode);
    EXPECT_PRED_FORMAT2(AmountNear, Cur("1000.00"), s.Sheet->GetOvertime()); // 3000 / 30 days of April x 10
}

} // namespace
