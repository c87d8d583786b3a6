// Child relief of 2016: the units a child earns by its code, its age in the
// pay year and its share.

#include "Payroll.MY.TaxDeductChild.TestCase.h"

namespace {

class TTest_TaxDeductChild_Calculator_2016 : public ::testing::TestWithParam<TChildReliefScenario> {
protected:
    void SetUp() override { FCalc = NewChildReliefCalculator(2016); }
    ITaxDeductChild_CalculatorPtr FCalc;
};

TEST_P(TTest_TaxDeductChild_Calculator_2016, TotalUnits)
{
    CheckChildRelief(2016, FCalc, GetParam());
}

INSTANTIATE_TEST_SUITE_P(payroll_calc_my_taxdeductchild_2016, TTest_TaxDeductChild_Calculator_2016, ::testing::ValuesIn(ChildReliefScenarios(2016)), TCaseName());

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2016 Tests", 2016);
