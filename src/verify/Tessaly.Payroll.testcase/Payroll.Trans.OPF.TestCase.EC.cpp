// The EC form record keeps only the fields that hold a value.

#include "Payroll.Trans.OPF.TestCase.YearEndForm.h"

namespace {

TTestCompany& kECCompany [[maybe_unused]] = AddTestCompany();

constexpr TYearEndForm kECForm { "Payroll.EC.OPF", "ECYear", "PT_EC", "ECInfo", "TestEC", "A_1", "B_1_a" };

class TTestCase_EC : public TYearEndFormScenario<kECForm> {};

TEST_F(TTestCase_EC, Test_Bug_2008) { Run(); }

} // namespace
