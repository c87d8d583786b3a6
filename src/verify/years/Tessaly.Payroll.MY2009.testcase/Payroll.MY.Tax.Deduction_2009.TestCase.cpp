// The relief processor of 2009, made by the export of the 2009 plug-in.

#include "Payroll.MY.Tax.Items.TestCase.h"

namespace {

class TTaxItems_Deduction_2009_TestCase : public ::testing::Test {
public:
    void Process(const TTaxItemsScenario& row) { RunTaxItemsScenario(FNewProcessor, row); }

protected:
    void SetUp() override { FNewProcessor = TaxItemsProcessorExport(2009, "New_TaxItems_Deduction_Processor"); }
    TNewTaxItemsProcessorExport FNewProcessor = nullptr;
};

const std::vector<TTaxItemsScenario> kDeductionCases = DeductionScenarios_2009_2010(2009);
const bool kDeductionCasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Deduction_2009_TestCase", "TTaxItems_Deduction_2009_TestCase", "Process", kDeductionCases,
        &TTaxItems_Deduction_2009_TestCase::Process);

} // namespace
