// The caps of the EPF relief: one amount against a fixed cap, and a yearly
// cap shared by the amounts of an employee's computation.

#include <gtest/gtest.h>

#include "Payroll.Calc.MY.PCB.h"

namespace {

TEST(EPFReliefCaps, MonthlyCap)
{
    const TMaxEPFDeductionCalculator calc(500_cur);
    EXPECT_EQ(calc.GetMaxEPF(), 500_cur);
    const struct {
        Currency epf, value, result;
    } cases[] = {
        { 100_cur, 1000_cur, 900_cur },
        { 500_cur, 1000_cur, 500_cur },
        { 600_cur, 1000_cur, 500_cur }, // only the cap is relieved
        { 600_cur, 300_cur, 0_cur },    // never below 0
        { 0_cur, 0_cur, 0_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(calc.ValueOf(c.epf, c.value), c.result) << c.epf << " on " << c.value;
}

TEST(EPFReliefCaps, YearlyCapSharedByAmounts)
{
    TYearMaxEPFDeductionCalculator calc(4000_cur);
    EXPECT_EQ(calc.GetBalance(), 4000_cur);
    EXPECT_EQ(calc.ValueOf(3000_cur), 3000_cur);
    EXPECT_EQ(calc.GetEPF(), 3000_cur);
    EXPECT_EQ(calc.ValueOf(3000_cur), 1000_cur);
    EXPECT_EQ(calc.ValueOf(250_cur), 0_cur);
    EXPECT_EQ(calc.GetBalance(), 0_cur);
    EXPECT_EQ(calc.GetEPF(), 4000_cur);
    // A cap is used up amount by amount, in the order they come.
    TYearMaxEPFDeductionCalculator small(1000_cur);
    EXPECT_EQ(small.ValueOf(0_cur), 0_cur);
    EXPECT_EQ(small.ValueOf(999.99_cur), 999.99_cur);
    EXPECT_EQ(small.ValueOf(5_cur), 0.01_cur);
    EXPECT_EQ(small.GetBalance(), 0_cur);
}

} // namespace
