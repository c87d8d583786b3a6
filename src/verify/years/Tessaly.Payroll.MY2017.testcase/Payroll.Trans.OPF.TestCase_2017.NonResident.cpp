// The deduction of a non-resident with a large bonus in the month end of
// January 2017, after the pay sheet is marked changed and saved again.
//
// The month's 28 % (21,636.4176 + 175,088.2084) is charged 196,724.65, the
// worksheet's net rounded up to 5 sen: the normal part holds the rounding
// (21,636.44) and the additional part the rest (175,088.21).

#include "Payroll.Trans.OPF.TestCase_2017.h"

namespace {

// A non-resident's normal and additional deductions, each with its sen,
// add up to the total.
TEST_F(TTestCase_PCB_DecimalPlaces, Test_NonResident_Final)
{
    ChangeEmployee2016(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("77272.92"));
        e.SetTaxResident(false);
    });
    AddPending2016("Bonus", FCode, January2017(1), January2017(31), { { January2017(10), 625315.03_cur } });
    const int64_t key = ProcessMonthEndPeriod(2017, 1, January2017(1), January2017(31), January2017(31), 31, { FCode });
    ASSERT_NO_THROW(Resave(key));
    CheckResult(key, 21636.44_cur, 175088.21_cur, 196724.65_cur);
}

} // namespace
