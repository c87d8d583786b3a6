// A fixed allowance row left at its defaults becomes an item of one work
// unit at rate 0.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kBug5527Company [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_5527 : public TSheetScenario<TTestCase_PaySheet> {};

TEST_F(TTestCase_Bug_5527, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { AddEmployeeRow(e, "Allowance", {}); });
    const TDateTime from = Day(2021, 1, 1), to = Day(2021, 1, 31);
    const int64_t key = ProcessMonthEndPeriod(2021, 1, from, to, to, 31, { FCode });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2019.OPF", key, FCode);
    ASSERT_EQ(s.RowCount("D_Allowance"), 1);
    auto row = IntfCast<IBO_Allowance>(s.Detail("D_Allowance"));
    EXPECT_EQ(Text(row->GetWorkUnit()), "1");
    EXPECT_EQ(Text(row->GetRate()), "0");
}

} // namespace
