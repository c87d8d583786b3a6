// The tax-exempt allowance processor of 2009, made by the export of the 2009
// plug-in: a code with a yearly limit yields the smaller of its running total
// and the limit; a code without one its running total.

#include "Payroll.MY.Tax.Items.TestCase.h"

namespace {

class TTaxItems_Allowance_2009_TestCase : public ::testing::Test {
public:
    void Process(const TTaxItemsScenario& row) { RunTaxItemsScenario(FNewProcessor, row); }

protected:
    void SetUp() override { FNewProcessor = TaxItemsProcessorExport(2009, "New_TaxItems_Allowance_Processor"); }
    TNewTaxItemsProcessorExport FNewProcessor = nullptr;
};

TTaxItemsScenario Capped(const char* name, const char* code, std::vector<std::array<int, 2>> steps)
{
    TTaxItemsScenario s { name, 0, {} };
    for (const auto& st : steps)
        s.Steps.push_back({ code, st[0], st[1] });
    return s;
}

// Test_0: a code without a limit passes its running total whole.
TTaxItemsScenario Unlimited(const char* name, const char* code)
{
    return Capped(name, code, { { 1000, 1000 }, { 1500, 2500 }, { 4000, 6500 }, { 1000, 7500 }, { 10000, 17500 } });
}

const TTaxItemsScenario kAllowanceCases[] = {
    Capped("Test_TA_1000", "TA.1000", { { 1000, 1000 }, { 500, 1500 }, { 1000, 2400 }, { 1000, 2400 } }),
    Capped("Test_TA_1500", "TA.1500", { { 1000, 1000 }, { 1500, 2500 }, { 4000, 6000 }, { 1000, 6000 } }),
    Unlimited("Test_TA_2000", "TA.2000"),
    Unlimited("Test_TA_2500", "TA.2500"),
    Capped("Test_TA_3000", "TA.3000", { { 1000, 1000 }, { 500, 1500 }, { 1000, 2400 }, { 1000, 2400 } }),
    Unlimited("Test_TA_3500", "TA.3500"),
    Capped("Test_TA_4000", "TA.4000", { { 100, 100 }, { 500, 600 }, { 600, 1000 }, { 1000, 1000 } }),
    Unlimited("Test_TA_4500", "TA.4500"),
    Unlimited("Test_TA_5000", "TA.5000"),
    Unlimited("Test_TA_5500", "TA.5500"),
    Unlimited("Test_TA_6000", "TA.6000"),
    Unlimited("Test_TA_6500", "TA.6500"),
    Capped("Test_TA_7000", "TA.7000", { { 1000, 1000 }, { 500, 1500 }, { 1000, 2000 }, { 1000, 2000 } }),
    Capped("Test_TA_7500", "TA.7500", { { 1000, 1000 }, { 500, 1500 }, { 2000, 3000 }, { 1000, 3000 } }),
    Unlimited("Test_TA_8000", "TA.8000"),
    Unlimited("Test_TA_8500", "TA.8500"),
    Unlimited("Test_TA_9000", "TA.9000"),
};
const bool kAllowanceCasesRegistered [[maybe_unused]] =
    RegisterCases("Payroll_MY_Tax_Allowance_2009_TestCase", "TTaxItems_Allowance_2009_TestCase", "Process", kAllowanceCases,
        &TTaxItems_Allowance_2009_TestCase::Process);

} // namespace
