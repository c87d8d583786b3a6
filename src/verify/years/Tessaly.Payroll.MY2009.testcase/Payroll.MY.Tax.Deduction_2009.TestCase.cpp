// The relief processor of 2009, made by the export of the 2009 plug-in.

#include "Payroll.MY.Tax.Items.TestCase.h"

namespace {

class TTaxItems_Deduction_2009_TestCase : public ::testing::TestWithParam<TTaxItemsScenario> {
protected:
    void SetUp() override { FNewProcessor = TaxItemsProcessorExport(2009, "New_TaxItems_Deduction_Processor"); }
    TNewTaxItemsProcessorExport FNewProcessor = nullptr;
};

TEST_P(TTaxItems_Deduction_2009_TestCase, Process)
{
    RunTaxItemsScenario(FNewProcessor, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Payroll_MY_Tax_Deduction_2009_TestCase, TTaxItems_Deduction_2009_TestCase,
    ::testing::ValuesIn(DeductionScenarios_2009_2010(2009)), TCaseName());

} // namespace
