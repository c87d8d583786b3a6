// The deduction of a non-resident with a large bonus in the month end of
// January 2017, after the pay sheet is marked changed and saved again.
//
// Kept out of the build: the figures below (21,636.44 + 175,088.21 =
// 196,724.65, the worksheet's net deduction rounded up to 5 sen) need each
// part rounded to the nearest sen, while a pay item keeps its value cut to
// the sen and the month end adds the 5-sen adjustment to the cut normal part
// (21,636.4176 -> 21,636.41 + 0.024 -> 21,636.43; 175,088.2084 -> 175,088.20;
// total 196,724.63). The package's order names it among the routines not
// yet written; it joins its suite after Test_Freq, in the same unity batch.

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
