// The fixed employer EPF of a month paid by two frequency runs of 30 % each
// and the final run.

#include "Payroll.Trans.OPF.TestCase_2012.P52.h"

namespace {

TTestCompany& kP52_3Company [[maybe_unused]] = AddTestCompany();

const TFixedEPFCase kP52_3Cases[] = {
    // Frequency runs of days 1 to 10 and 11 to 20 at 30 % each, then the
    // final run.
    { "Test_Bug_2243_Freq_Freq_Final_Case1", { { 10, "2500", true }, { 20, "2500", true }, { 31, "2500", true } }, { "30", "30", "40" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case2", { { 10, "2500", false }, { 20, "2500", true }, { 31, "2500", true } }, { "0", "30", "70" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case3", { { 10, "2500", true }, { 20, "2500", false }, { 31, "2500", true } }, { "30", "30", "40" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case4", { { 10, "2500", true }, { 20, "2500", true }, { 31, "2500", false } }, { "30", "30", "40" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case5", { { 10, "2500", true }, { 20, "2500", false }, { 31, "2500", false } }, { "30", "30", "40" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case6", { { 10, "2500", false }, { 20, "2500", true }, { 31, "2500", false } }, { "0", "30", "70" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case7", { { 10, "2500", false }, { 20, "2500", false }, { 31, "2500", true } }, { "0", "0", "100" } },
    { "Test_Bug_2243_Freq_Freq_Final_Case8", { { 10, "2500", false }, { 20, "2500", false }, { 31, "2500", false } }, { "0", "0", "0" } },
};

class TTestCase_PaySheet_P52_3 : public TTestCase_PaySheet_P52_Frequency {
protected:
    std::vector<TPeriod> Periods() const override { return { { 1, 10, "30" }, { 11, 20, "30" } }; }
};

const bool kP52_3CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P52_3>("TTestCase_PaySheet_P52_3", kP52_3Cases);

} // namespace
