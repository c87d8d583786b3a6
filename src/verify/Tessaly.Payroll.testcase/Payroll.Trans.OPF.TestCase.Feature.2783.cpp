// An unpaid-leave script over the working days of the employee's
// contribution setting; a pending leave without leave days counts one day.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

// Two settings meet in one employee: the contribution supplies the working days per month, and the
// leave group supplies the script that divides the wages by them. The month-end run then prices a
// pending leave from both.
TTestCompany& kFeature2783Company [[maybe_unused]] = AddTestCompany();

class TTestCase_Feature_2783 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_Feature_2783, Test_UnpaidLeave_Script)
{
    const QString contribution = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto c = IntfCast<IBO_PR_Contribution>(binding->Append());
        c->SetCode(contribution);
        c->SetDescription(contribution);
        c->SetWorkingDayPerMonth(Cur("20.00"));
        binding->Save();
    }
    const QString script = NewScript(QStringLiteral("uses DB; begin   Amount := DefaultWages / WorkingDayPerMonth; end."));
    // The group and the pending row below share this type, which ties the leave to the script.
    const QString type = NewUnpaidLeaveType();
    const QString group = NewLeaveGroup(type, script);
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("5321"));
        e.SetContrib(contribution);
        e.SetLeaveGroup(group);
    });
    const TDateTime from = Day(2014, 1, 1), to = Day(2014, 1, 31);
    AddPending("UnpaidLeave", from, to, Day(2014, 1, 15), FCode,
        [&](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(type); });
    const int64_t key = ProcessMonthEndPeriod(2014, 1, from, to, to, 31, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2012.OPF", key, FCode);
    // Dividing by January's 31 days would give 171.65 instead, so the amount shows which divisor
    // was used.
    EXPECT_PRED_FORMAT2(AmountNear, Cur("266.05"), s.Sheet->GetUnpaidLeave()); // 5321 / 20
}

} // namespace
