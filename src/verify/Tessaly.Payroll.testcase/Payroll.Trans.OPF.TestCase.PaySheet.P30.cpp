// The standard pay rate of a day overtime under the company's rate
// rounding: with "Rate.RoundingPrecision" at -2 it keeps two decimals.

#include <optional>

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

// Runs a month end for one day of overtime on wages of 5000 while the company's rate rounding is
// overridden, and reads the pay rate and amount from the sheet's overtime row. The fixture sets
// the override after the base set-up and keeps it until the base tear-down is done, so the whole
// test runs under it.
TTestCompany& kP30Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P30 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    void SetUp() override
    {
        TSheetScenario<TTestCase_PaySheet>::SetUp();
        FRoundingPrecision.emplace();
        FRoundingPrecision->SetRoundingPrecision(QStringLiteral("Rate.RoundingPrecision"), -2);
    }
    void TearDown() override
    {
        TSheetScenario<TTestCase_PaySheet>::TearDown();
        FRoundingPrecision.reset(); // gives the option back
    }

private:
    // Optional so that the override can begin in SetUp and end in TearDown, instead of living as
    // long as the fixture object.
    std::optional<TOptionsOverride> FRoundingPrecision;
};

TEST_F(TTestCase_PaySheet_P30, Test_BU_01142)
{
    const QString code = NewOvertimeCode(QStringLiteral("D"), "1");
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("5000")); });
    const TDateTime last = Day(2009, 11, 30);
    AddPending("Overtime", last, last, last, FCode, [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
        IntfCast<IBO_Overtime>(row)->SetWorkUnit(Dec("1"));
    });
    const int64_t key = ProcessMonthEnd(last, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", key, FCode);
    ASSERT_EQ(s.RowCount("D_Overtime"), 1);
    auto row = IntfCast<IBO_Overtime>(s.Detail("D_Overtime"));
    // The rate is compared as text because the amount cannot show the rounding: one unit at
    // 192.3076... comes to 192.31 as well.
    EXPECT_EQ(Text(row->GetPayRate()), "192.31"); // 5000 / 26 = 192.3076...
    EXPECT_PRED_FORMAT2(AmountNear, Cur("192.31"), row->GetAmount());
}

} // namespace
