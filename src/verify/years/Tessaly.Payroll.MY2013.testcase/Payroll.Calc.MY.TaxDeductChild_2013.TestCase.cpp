// Child relief of 2013: the units a child earns by its code, its age in the
// pay year and its share.

#include "Payroll.MY.TaxDeductChild.TestCase.h"

namespace {

class TTestCase_TaxDeductChild_Calculator_2013 : public ::testing::Test {
public:
    void TotalUnits(const TChildReliefScenario& row) { CheckChildRelief(2013, FCalc, row); }

protected:
    void SetUp() override { FCalc = NewChildReliefCalculator(2013); }
    ITaxDeductChild_CalculatorPtr FCalc;
};

const std::vector<TChildReliefScenario> kChildReliefCases = ChildReliefScenarios(2013);
const bool kChildReliefRegistered [[maybe_unused]] =
    RegisterCases("payroll_calc_my_taxdeductchild_2013", "TTestCase_TaxDeductChild_Calculator_2013", "TotalUnits", kChildReliefCases,
        &TTestCase_TaxDeductChild_Calculator_2013::TotalUnits);

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2013 Tests", 2013, 2014);
