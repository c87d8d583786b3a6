// One employee of a processed payroll reset right after the run, the
// payroll named by its key and the employee by code: he is computed again
// into the same run, once.

#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.TestCase.h"

namespace {

TTestCompany& kResetEmployeeCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_5521 : public TTestCase_PaySheet {};

TEST_F(TTestCase_Bug_5521, Test_Case1)
{
    const int64_t key = ProcessMonthEndPeriod(2021, 1, TDateTime::EncodeDate(2021, 1, 1), TDateTime::EncodeDate(2021, 1, 31),
        TDateTime::EncodeDate(2021, 1, 31), 31, { FCode });
    auto binding = NewBinding("Payroll.Reset.Single.Employee.OPF");
    binding->Params().Set("PRKey", TVariant(key));
    binding->Params().Set("Employee", TVariant(FCode));
    binding->Load();
    binding->Delete();
    binding->Save();
    EXPECT_EQ(GetDb()->Open("SELECT COUNT(*) FROM PT_Info WHERE PRKey = ? AND Employee = ?", { TVariant(key), TVariant(FCode) })->Field(0)->AsInteger(), 1);
}

} // namespace
