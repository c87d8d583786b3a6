// A pending bonus takes its wages from the employee's bonus-wages script as
// soon as the employee is set: default wages plus each default allowance,
// rate x work units (one unit when none is set).

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kPayrollP02Company [[maybe_unused]] = AddTestCompany();

// The shipped script "Payroll.BonusWages.DefaultWagesAllowance.pas".
const char* const kP02BonusWagesScript = "{52F5D2E0-83E1-41E3-8FFE-293B68B622B9}";

class TTestCase_Payroll_P02 : public TSheetScenario<TTestCase_Payroll> {};

TEST_F(TTestCase_Payroll_P02, Test_RQ_00278)
{
    KeepShippedScript(kP02BonusWagesScript);
    const QString employee = TUniqueID_Provider::New(30);
    {
        auto binding = NewMultiBinding(QStringLiteral("HR.Employee.OPF"));
        auto e = IntfCast<IBO_HR_EMP>(binding->Append());
        e->SetCode(employee);
        e->SetName(employee);
        e->SetWages(Dec("10000"));
        e->SetBonusWages(QLatin1String(kP02BonusWagesScript));
        AddEmployeeRow(*e, "Allowance", [](IBO_HR_EMP_PI& row) {
            row.SetRate(Dec("100"));
            row.SetWorkUnit(Dec("3"));
        });
        AddEmployeeRow(*e, "Allowance", [](IBO_HR_EMP_PI& row) { row.SetRate(Dec("200")); });
        RowsOf(e)->Post();
        binding->Save();
    }
    auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.Bonus.Pending.OPF"));
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(D()));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EndOfMonth(D().Year(), D().Month())));
    auto row = IntfCast<IBO_Bonus>(binding->Append());
    row->SetEmployee(employee);
    EXPECT_EQ(row->GetWages(), Cur("10500.00")); // 10000 + 100 x 3 + 200
}

} // namespace
