// The relief processor of 2010, made by the export of the 2010 plug-in: the
// cases of 2009 and the three reliefs 2010 added (annuity, housing loan
// interest, broadband).

#include "Payroll.MY.Tax.Items.TestCase.h"

namespace {

class TTaxItems_Deduction_2010_TestCase : public ::testing::TestWithParam<TTaxItemsScenario> {
protected:
    void SetUp() override { FNewProcessor = TaxItemsProcessorExport(2010, "New_TaxItems_Deduction_Processor"); }
    TNewTaxItemsProcessorExport FNewProcessor = nullptr;
};

TEST_P(TTaxItems_Deduction_2010_TestCase, Process)
{
    RunTaxItemsScenario(FNewProcessor, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Deduction_2010_TestCase, TTaxItems_Deduction_2010_TestCase,
    ::testing::ValuesIn(DeductionScenarios_2009_2010(2010)), TCaseName());

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2010 Tests", 2010);
