// The relief processor of 2010, made by the export of the 2010 plug-in: the
// cases of 2009 and the three reliefs 2010 added (annuity, housing loan
// interest, broadband).

#include "Payroll.MY.Tax.Items.TestCase.h"

namespace {

class TTaxItems_Deduction_2010_TestCase : public ::testing::Test {
public:
    void Process(const TTaxItemsScenario& row) { RunTaxItemsScenario(FNewProcessor, row); }

protected:
    void SetUp() override { FNewProcessor = TaxItemsProcessorExport(2010, "New_TaxItems_Deduction_Processor"); }
    TNewTaxItemsProcessorExport FNewProcessor = nullptr;
};

const std::vector<TTaxItemsScenario> kDeductionCases = DeductionScenarios_2009_2010(2010);
const bool kDeductionCasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Deduction_2010_TestCase", "TTaxItems_Deduction_2010_TestCase", "Process", kDeductionCases,
        &TTaxItems_Deduction_2010_TestCase::Process);

} // namespace

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2010 Tests", 2010);
