// An unpaid leave taken after a half-month run is priced by the month end
// from the employee's default wages, not from the wages the half-month run
// left to pay.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

// Puts an employee on 3,000.00 under a one-period frequency and a scripted leave group, runs the
// first half of April 2009 and then the month end, and checks the month-end sheet. Generated codes
// tie the records together, so each is made before the one that names it. The half-month run has
// to come first, or the wages left to pay would not differ from the default wages.
TTestCompany& kLeaveCalculationCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Leave_Calculation : public TSheetScenario<TTestCase_Payroll> {};

TEST_F(TTestCase_Leave_Calculation, Test_Case_BU_00580)
{
    const QString frequency = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto f = IntfCast<IBO_PR_Frequency>(binding->Append());
        f->SetCode(frequency);
        f->SetDescription(frequency);
        IBOPtr rows = f->Find(QStringLiteral("FrequencyDetail"));
        RowsOf(rows)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(rows);
        period->SetSeq(1);
        period->SetDayFrom(1);
        period->SetDayTo(15);
        period->SetUTDContrib(50_cur);
        RowsOf(rows)->Post();
        binding->Save();
    }
    // For April 2009 this gives 3000 / 30 = 100.00 a day; the divisor follows the pay month, not
    // the date of the leave.
    const QString script = NewScript(QStringLiteral("uses DB, DateUtils; begin   Amount := DefaultWages / DaysInAMonth(PayYear, PayMonth); end."));
    const QString type = NewUnpaidLeaveType();
    const QString group = NewLeaveGroup(type, script);
    const QString employee = NewEmployee(
        [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("3000"));
            e.SetFrequency(frequency);
            e.SetLeaveGroup(group);
        },
        20);
    AddPending("UnpaidLeave", Day(2009, 4, 1), Day(2009, 4, 30), Day(2009, 4, 29), employee, [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(type);
        IntfCast<IBO_PayrollItem>(row)->SetDescription(QStringLiteral("Unpaid Leave"));
        IntfCast<IBO_UnpaidLeave>(row)->SetLeaveDay(Dec("1"));
    });
    const TDateTime mid = Day(2009, 4, 15);
    // The sequence, days and percentage are passed by hand and repeat the frequency row above, so
    // both have to change together.
    ProcessFrequencyPeriod(2009, 4, Day(2009, 4, 1), mid, mid, 31, frequency, 1, 50_cur, { employee }, [](IBO_PayrollProcessor& r) {
        r.SetCalcAutoTrans_If_HasPending(false);
        r.SetAutoCalc(true);
        r.SetDescription1(QStringLiteral("Half Month Payroll (%1.%2)").arg(4, 2, 10, QLatin1Char('0')).arg(2009));
    });
    const int64_t key = ProcessMonthEnd(Day(2009, 4, 30), { employee });

    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", key, employee);
    // The first run paid 50 % of 3000, which leaves 1500.00. Leave priced from that remainder
    // would be 1500 / 30 = 50.00, so the 100.00 below tells the two bases apart.
    EXPECT_PRED_FORMAT2(AmountNear, Cur("1500.00"), s.Sheet->GetWages());
    EXPECT_PRED_FORMAT2(AmountNear, Cur("100.00"), s.Sheet->GetUnpaidLeave()); // 3000 / 30 days of April
}

} // namespace
