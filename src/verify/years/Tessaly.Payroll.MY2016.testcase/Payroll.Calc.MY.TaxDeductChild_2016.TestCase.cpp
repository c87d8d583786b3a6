// Child relief of 2016: the units a child earns by its code, its age in the
// pay year and its share.

#include "Payroll.MY.TaxDeductChild.TestCase.h"

namespace {

class TTest_TaxDeductChild_Calculator_2016 : public ::testing::Test {
public:
    void TotalUnits(const TChildReliefScenario& row) { CheckChildRelief(2016, FCalc, row); }

protected:
    void SetUp() override { FCalc = NewChildReliefCalculator(2016); }
    ITaxDeductChild_CalculatorPtr FCalc;
};

const std::vector<TChildReliefScenario> kChildReliefCases = ChildReliefScenarios(2016);
const bool kChildReliefRegistered [[maybe_unused]] =
    RegisterCases("payroll_calc_my_taxdeductchild_2016", "TTest_TaxDeductChild_Calculator_2016", "TotalUnits", kChildReliefCases,
        &TTest_TaxDeductChild_Calculator_2016::TotalUnits);

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2016 Tests", 2016);
