// A fixed deduction keeps its deduction type through the month-end run.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

// Gives the employee a deduction row of type 2, runs January 2021 for that employee alone and
// reads the resulting item back from the pay sheet.
TTestCompany& kBug5487Company [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_5487 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_Bug_5487, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("5000"));
        AddEmployeeRow(e, "Deduction", [](IBO_HR_EMP_PI& row) {
            // The type is set through the deduction interface; a reference cast throws if the row
            // is of another kind.
            dynamic_cast<IBO_HR_EMP_DE&>(row).SetDeductionType(2); // dt_Zakat
            row.SetRate(Dec("10"));
        });
    });
    const TDateTime from = Day(2021, 1, 1), to = Day(2021, 1, 31);
    const int64_t key = ProcessMonthEndPeriod(2021, 1, from, to, to, 31, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2019.OPF", key, FCode);
    ASSERT_EQ(s.RowCount("D_Deduction"), 1);
    auto row = IntfCast<IBO_Deduction>(s.Detail("D_Deduction"));
    EXPECT_EQ(row->GetDeductionType(), 2);
    // No work unit is set above, so 10.00 is the rate taken once.
    EXPECT_EQ(row->GetAmount(), Cur("10.00"));
}

} // namespace
