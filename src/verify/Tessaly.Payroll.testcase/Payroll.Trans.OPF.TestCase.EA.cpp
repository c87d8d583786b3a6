// The EA form record keeps only the fields that hold a value.

#include "Payroll.Trans.OPF.TestCase.YearEndForm.h"

namespace {

TTestCompany& kEACompany [[maybe_unused]] = AddTestCompany();

constexpr TYearEndForm kEAForm { "Payroll.EA.OPF", "EAYear", "PT_EA", "EAInfo", "TestEA", "A_1_3", "B_1" };

class TTestCase_EA : public TYearEndFormScenario<kEAForm> {};

TEST_F(TTestCase_EA, Test_Bug_2008) { Run(); }

} // namespace
