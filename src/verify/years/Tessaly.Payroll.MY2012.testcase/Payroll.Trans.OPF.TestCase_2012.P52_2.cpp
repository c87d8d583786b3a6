// The fixed employer EPF of a month paid by a frequency run of half the
// month's contributions and the final run.

#include "Payroll.Trans.OPF.TestCase_2012.P52.h"

namespace {

TTestCompany& kP52_2Company [[maybe_unused]] = AddTestCompany();

const TFixedEPFCase kP52_2Cases[] = {
    // A frequency run of days 1 to 15 at 50 %, then the final run.
    { "Test_Bug_2243_Freq_Final_Case1", { { 15, "2500", true }, { 30, "2500", true } }, { "50", "50" } },
    { "Test_Bug_2243_Freq_Final_Case2", { { 15, "2500", false }, { 31, "2500", true } }, { "0", "100" } },
    { "Test_Bug_2243_Freq_Final_Case3", { { 15, "2500", true }, { 31, "2500", false } }, { "50", "50" } },
    { "Test_Bug_2243_Freq_Final_Case4", { { 15, "2500", false }, { 31, "2500", false } }, { "0", "0" } },
};

class TTestCase_PaySheet_P52_2 : public TTestCase_PaySheet_P52_Frequency {
protected:
    std::vector<TPeriod> Periods() const override { return { { 1, 15, "50" } }; }
};

const bool kP52_2CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P52_2>("TTestCase_PaySheet_P52_2", kP52_2Cases);

} // namespace
