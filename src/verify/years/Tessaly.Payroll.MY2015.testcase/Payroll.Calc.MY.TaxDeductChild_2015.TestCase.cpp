// Child relief of 2015: the units a child earns by its code, its age in the
// pay year and its share.

#include "Payroll.MY.TaxDeductChild.TestCase.h"

namespace {

class TTest_TaxDeductChild_Calculator_2015 : public ::testing::TestWithParam<TChildReliefScenario> {
protected:
    void SetUp() override { FCalc = NewChildReliefCalculator(2015); }
    ITaxDeductChild_CalculatorPtr FCalc;
};

TEST_P(TTest_TaxDeductChild_Calculator_2015, TotalUnits)
{
    CheckChildRelief(2015, FCalc, GetParam());
}

INSTANTIATE_TEST_SUITE_P(payroll_calc_my_taxdeductchild_2015, TTest_TaxDeductChild_Calculator_2015, ::testing::ValuesIn(ChildReliefScenarios(2015)), TCaseName());

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2015 Tests", 2015);
