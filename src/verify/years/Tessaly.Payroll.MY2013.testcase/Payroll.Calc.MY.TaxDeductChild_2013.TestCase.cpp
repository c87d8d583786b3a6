// Child relief of 2013: the units a child earns by its code, its age in the
// pay year and its share.

#include "Payroll.MY.TaxDeductChild.TestCase.h"

namespace {

class TTestCase_TaxDeductChild_Calculator_2013 : public ::testing::TestWithParam<TChildReliefScenario> {
protected:
    void SetUp() override { FCalc = NewChildReliefCalculator(2013); }
    ITaxDeductChild_CalculatorPtr FCalc;
};

TEST_P(TTestCase_TaxDeductChild_Calculator_2013, TotalUnits)
{
    CheckChildRelief(2013, FCalc, GetParam());
}

INSTANTIATE_TEST_SUITE_P(payroll_calc_my_taxdeductchild_2013, TTestCase_TaxDeductChild_Calculator_2013, ::testing::ValuesIn(ChildReliefScenarios(2013)), TCaseName());

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2013 Tests", 2013, 2014);
