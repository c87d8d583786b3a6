// The fixed employer EPF of a month paid by its final run alone.

#include "Payroll.Trans.OPF.TestCase_2012.P52.h"

namespace {

TTestCompany& kP52_1Company [[maybe_unused]] = AddTestCompany();

const TFixedEPFCase kP52_1Cases[] = {
    // The final run alone.
    { "Test_Bug_2243_Final_Case1", { { 31, "5000", true } }, { "100" } },
    { "Test_Bug_2243_Final_Case2", { { 31, "5000", false } }, { "0" } },
};

class TTestCase_PaySheet_P52_1 : public TTestCase_PaySheet_P52 {};

const bool kP52_1CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P52_1>("TTestCase_PaySheet_P52_1", kP52_1Cases);

} // namespace
