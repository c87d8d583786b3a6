// A bonus row added to a pay sheet takes its wages from the employee's
// bonus-wages script as soon as it is there: default wages plus the default
// allowances.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kP40Company [[maybe_unused]] = AddTestCompany();

// The shipped script "Payroll.BonusWages.DefaultWagesAllowance.pas".
const char* const kP40BonusWagesScript = "{52F5D2E0-83E1-41E3-8FFE-293B68B622B9}";

class TTestCase_PaySheet_P40 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_PaySheet_P40, Test_Bug_1934)
{
    KeepShippedScript(kP40BonusWagesScript);
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("2600"));
        e.SetBonusWages(QLatin1String(kP40BonusWagesScript));
        for (const char* rate : { "800", "500" })
            AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& row) { row.SetRate(Dec(rate)); });
    });
    const int64_t key = ProcessMonthEnd(Day(2011, 12, 31), { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", key, FCode);
    s.Edit();
    IBOPtr bonus = s.Detail("D_Bonus");
    RowsOf(bonus)->Append();
    EXPECT_EQ(IntfCast<IBO_Bonus>(bonus)->GetWages(), Cur("3900.00")); // 2600 + 800 + 500
}

} // namespace
