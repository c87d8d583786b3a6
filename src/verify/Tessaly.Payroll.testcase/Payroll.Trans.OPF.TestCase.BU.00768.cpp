// Fixed allowance and deduction rows of rate 0 under the reserved item code
// "----" do not break a month-end run.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kBU00768Company [[maybe_unused]] = AddTestCompany();

class TTestCase_BU_00768 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_BU_00768, Test_Allowance_Deduction)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("3000"));
        for (const char* detail : { "Allowance", "Deduction" })
            AddEmployeeRow(e, detail, [](IBO_HR_EMP_PI& row) {
                row.SetPICode(QStringLiteral("----"));
                row.SetRate(Dec("0"));
                row.SetWorkUnit(Dec("1"));
            });
    });
    const TDateTime last = TDateTime::EndOfMonth(D().Year(), D().Month());
    const int64_t key = ProcessMonthEnd(last, { FCode });
    // The run completes and pays the wages.
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2019.OPF", key, FCode);
    EXPECT_PRED_FORMAT2(AmountNear, Cur("3000"), s.Sheet->GetWages());
}

} // namespace
