// Child relief of 2015: the units a child earns by its code, its age in the
// pay year and its share.

#include "Payroll.MY.TaxDeductChild.TestCase.h"

namespace {

class TTest_TaxDeductChild_Calculator_2015 : public ::testing::Test {
public:
    void TotalUnits(const TChildReliefScenario& row) { CheckChildRelief(2015, FCalc, row); }

protected:
    void SetUp() override { FCalc = NewChildReliefCalculator(2015); }
    ITaxDeductChild_CalculatorPtr FCalc;
};

const std::vector<TChildReliefScenario> kChildReliefCases = ChildReliefScenarios(2015);
const bool kChildReliefRegistered [[maybe_unused]] =
    RegisterCases("payroll_calc_my_taxdeductchild_2015", "TTest_TaxDeductChild_Calculator_2015", "TotalUnits", kChildReliefCases,
        &TTest_TaxDeductChild_Calculator_2015::TotalUnits);

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2015 Tests", 2015);
