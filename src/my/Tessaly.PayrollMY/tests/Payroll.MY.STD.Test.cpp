// The rounding rules of the monthly tax deduction.

#include <gtest/gtest.h>

#include "Payroll.MY.STD.h"

namespace {

TEST(STDRounding, RoundUpNearest5Cents)
{
    const struct {
        Currency value, expected;
    } cases[] = {
        { 123.4510_cur, 123.45_cur }, { 123.4550_cur, 123.50_cur }, { 123.4449_cur, 123.45_cur },
        { 123.41_cur, 123.45_cur },   { 123.45_cur, 123.45_cur },   { 100_cur, 100_cur },
        { 100.01_cur, 100.05_cur },   { 100.006_cur, 100.05_cur },  { 99.99_cur, 100_cur },
        { 99.9951_cur, 100_cur },     { 0.0049_cur, 0_cur },        { 0.0050_cur, 0.05_cur },
        { 0_cur, 0_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMY_STDCalculator::RoundUpNearest5Cents(c.value), c.expected) << c.value;
    // What a negative amount should give is not settled: it is refused.
    EXPECT_THROW(TMY_STDCalculator::RoundUpNearest5Cents(-1_cur), EAssertionFailed);
}

TEST(STDRounding, TruncToSen)
{
    const struct {
        Currency value, expected;
    } cases[] = {
        { 1.2399_cur, 1.23_cur }, { 0.0099_cur, 0_cur }, { 12.3456_cur, 12.34_cur }, { -12.3456_cur, -12.34_cur }, { 5_cur, 5_cur },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMY_STDCalculator::TruncCurrency(c.value), c.expected) << c.value;

    // A quotient keeps a sen it misses only beyond the eighth decimal.
    const struct {
        Exact value;
        Currency expected;
    } quotients[] = {
        { Exact::Parse(u"1.2399999999"), 1.24_cur },
        { Exact::Parse(u"1.23999"), 1.23_cur },
        { Exact::Ratio(2, 3), 0.66_cur },
        { Exact::Parse(u"0.1") + Exact::Parse(u"0.2"), 0.30_cur },
        { Exact::Ratio(-2, 3), -0.66_cur },
    };
    for (const auto& q : quotients)
        EXPECT_EQ(TMY_STDCalculator::TruncExtended(q.value), q.expected) << q.value.ToString().toStdString();
}

} // namespace
