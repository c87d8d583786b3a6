// Currency, Exact and TBcd: exact sums, refused overflow, text round trips and
// the named roundings.

#include <gtest/gtest.h>

#include "Bcd.h"
#include "Currency.h"
#include "Exact.h"

namespace {

TEST(Currency, TextRoundTrip)
{
    struct Case {
        const char* text;
        // The amount in ten-thousandths, so 12.5 is 125000. The last two rows are the ends of the
        // int64_t range.
        int64_t raw;
        // Text without trailing zeros, separators or plus sign; parsing it again must give the
        // same value.
        const char* shortest;
    } cases[] = {
        { "0", 0, "0" },
        { "12.5", 125000, "12.5" },
        { "-3", -30000, "-3" },
        { "0.0001", 1, "0.0001" },
        { "-0.0001", -1, "-0.0001" },
        { "1,234.56", 12345600, "1234.56" },
        { "+7.10", 71000, "7.1" },
        { "922337203685477.5807", 9223372036854775807LL, "922337203685477.5807" },
        { "-922337203685477.5808", (-9223372036854775807LL - 1), "-922337203685477.5808" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Currency v = Currency::Parse(QString::fromLatin1(c.text));
        EXPECT_EQ(v.Raw(), c.raw);
        EXPECT_EQ(v.ToString(), QString::fromLatin1(c.shortest));
        EXPECT_EQ(Currency::Parse(v.ToString()), v);
    }
}

TEST(Currency, RefusesBadText)
{
    // A fifth decimal is refused rather than rounded, and the last entry is one ten-thousandth
    // above the largest amount.
    for (const char* t : { "", "abc", "1.23456", "1.2.3", "12a", "-", ".", "922337203685477.5808" }) {
        SCOPED_TRACE(t);
        Currency c;
        EXPECT_FALSE(Currency::TryParse(QString::fromLatin1(t), c));
        EXPECT_THROW(Currency::Parse(QString::fromLatin1(t)), EConvertError);
    }
}

TEST(Currency, SumsAreExact)
{
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += 0.1_cur;
    // Ten additions of 0.1 reach exactly 1, which binary doubles do not, so the comparison needs
    // no tolerance.
    EXPECT_EQ(sum, 1_cur);
    EXPECT_EQ(0.1_cur + 0.2_cur, 0.3_cur);
    EXPECT_EQ(100.99_cur - 0.995_cur, 99.995_cur);
    EXPECT_EQ(12.34_cur * 3, 37.02_cur);
    EXPECT_EQ(-(5_cur), Currency::FromUnits(-5));
    // A sen is a hundredth, so 1234 of them make 12.34, or 123400 in raw form.
    EXPECT_EQ(Currency::FromSen(1234), 12.34_cur);
}

TEST(Currency, OverflowIsRefused)
{
    EXPECT_THROW(Currency::Max() + 0.0001_cur, EOverflow);
    EXPECT_THROW(Currency::Min() - 0.0001_cur, EOverflow);
    // The negative end of int64_t lies one further from zero than the positive end, so the
    // smallest amount has no opposite.
    EXPECT_THROW(-Currency::Min(), EOverflow);
    EXPECT_THROW(Currency::Max() * 2, EOverflow);
    // Scaling to ten-thousandths would give 10^19, above the int64_t limit of about 9.22 * 10^18.
    EXPECT_THROW(Currency::FromUnits(1000000000000000LL), EOverflow);
    Currency c = Currency::Max();
    EXPECT_THROW(c += 1_cur, EOverflow);
    EXPECT_EQ(c, Currency::Max()); // unchanged after the refused sum
}

TEST(Currency, FixedText)
{
    // ToString breaks ties away from zero, unlike Exact::ToCurrency, which defaults to half even:
    // 12.345 gives 12.35 here, where half even would give 12.34.
    EXPECT_EQ((12.345_cur).ToString(2), QStringLiteral("12.35"));
    EXPECT_EQ((-12.345_cur).ToString(2), QStringLiteral("-12.35"));
    EXPECT_EQ((1_cur).ToString(4), QStringLiteral("1.0000"));
    EXPECT_EQ((0.5_cur).ToString(0), QStringLiteral("1"));
}

TEST(Exact, QuotientsAreExact)
{
    const Exact third = Exact(1) / 3;
    // Holds only because the quotient stays an exact fraction; any decimal cut of a third would
    // give slightly less than 1 when multiplied back.
    EXPECT_EQ(third * 3, Exact(1));
    EXPECT_EQ(Exact(10_cur) / 4, Exact::Parse(u"2.5"));
    EXPECT_LT(Exact(1) / 3, Exact::Parse(u"0.3334"));
    EXPECT_GT(Exact(1) / 3, Exact::Parse(u"0.3333"));
    // Only the text is rounded, here up in its last digit; the value remains two thirds.
    EXPECT_EQ((Exact(2) / 3).ToString(), QStringLiteral("0.66666666666666666667"));
    EXPECT_EQ(Exact::Parse(u"-0.125").ToString(), QStringLiteral("-0.125"));
    EXPECT_THROW(Exact(1) / 0, EZeroDivide);
}

TEST(Exact, NamedConversions)
{
    struct Case {
        const char* value;
        const char* currency; // half to even at four places
        const char* sen;      // cut to sen
    } cases[] = {
        { "12.349", "12.349", "12.34" },
        { "-12.349", "-12.349", "-12.34" },
        { "0.00005", "0", "0" },          // tie: to even (0)
        { "0.00015", "0.0002", "0" },     // tie: to even (2)
        { "-0.00025", "-0.0002", "0" },   // tie: to even
        { "1.23456", "1.2346", "1.23" },
        { "100.999", "100.999", "100.99" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Exact v = Exact::Parse(QString::fromLatin1(c.value));
        EXPECT_EQ(v.ToCurrency(), Currency::Parse(QString::fromLatin1(c.currency)));
        // The cut goes toward zero, so -12.349 becomes -12.34, where a floor would give -12.35.
        EXPECT_EQ(v.TruncToSen(), Currency::Parse(QString::fromLatin1(c.sen)));
    }
}

TEST(Exact, FormulaRoundedOnceDiffersFromRoundingEachStep)
{
    // A yearly amount spread over three months and summed back: rounding the
    // monthly share first loses a sen, the one-expression formula does not.
    const Currency yearly = 10_cur;
    // 10 / 3 is rounded to 3.33 before the multiplication, and three of those make 9.99.
    const Currency eachStep = (yearly / 3).ToCurrency(2, TRoundingMode::HalfEven) * 3;
    const Currency once = ((yearly / 3) * 3).ToCurrency(2, TRoundingMode::HalfEven);
    EXPECT_EQ(eachStep, 9.99_cur);
    EXPECT_EQ(once, 10_cur);
    EXPECT_EQ(once - eachStep, 0.01_cur);

    // A rate applied to a product: the product is not rounded before the rate.
    const Exact epf = (1234.565_cur * 11) / 100; // 135.80215
    EXPECT_EQ(epf.ToCurrency(2, TRoundingMode::HalfEven), 135.80_cur);
    // 135.80215 lies halfway between 135.8021 and 135.8022; the even last digit wins, so four
    // places give 135.8022.
    EXPECT_EQ(epf.ToCurrency(), 135.8022_cur);
}

TEST(Exact, RoundingModes)
{
    struct Case {
        const char* value;
        TRoundingMode mode;
        // Negative counts round to the left of the point: at -2, 1250 is a tie between 12 and 13
        // hundreds and goes to the even 1200.
        int decimals;
        const char* expected;
    } cases[] = {
        { "2.5", TRoundingMode::HalfEven, 0, "2" },
        { "3.5", TRoundingMode::HalfEven, 0, "4" },
        { "-2.5", TRoundingMode::HalfEven, 0, "-2" },
        { "2.5", TRoundingMode::HalfAwayFromZero, 0, "3" },
        { "-2.5", TRoundingMode::HalfAwayFromZero, 0, "-3" },
        { "-2.5", TRoundingMode::HalfUp, 0, "-2" },
        { "2.5", TRoundingMode::HalfDown, 0, "2" },
        { "2.1", TRoundingMode::Ceiling, 0, "3" },
        { "-2.1", TRoundingMode::Ceiling, 0, "-2" },
        { "-2.1", TRoundingMode::Floor, 0, "-3" },
        { "-2.9", TRoundingMode::TowardZero, 0, "-2" },
        { "2.01", TRoundingMode::AwayFromZero, 1, "2.1" },
        { "1234", TRoundingMode::HalfEven, -2, "1200" },
        { "1250", TRoundingMode::HalfEven, -2, "1200" },
        { "1.1575", TRoundingMode::HalfEven, 2, "1.16" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(Exact::Parse(QString::fromLatin1(c.value)).Round(c.decimals, c.mode), Exact::Parse(QString::fromLatin1(c.expected)));
    }
    // Up to a multiple of five sen.
    EXPECT_EQ(Exact(12.31_cur).RoundToMultiple(Exact(0.05_cur), TRoundingMode::Ceiling), Exact(12.35_cur));
    // An amount that is already a multiple stays put, even with Ceiling.
    EXPECT_EQ(Exact(12.35_cur).RoundToMultiple(Exact(0.05_cur), TRoundingMode::Ceiling), Exact(12.35_cur));
    EXPECT_EQ(Exact::Parse(u"7.5").ToInt64(TRoundingMode::HalfEven), 8);
}

TEST(Exact, OverflowIsRefused)
{
    // 2^100 fits in an int128_t, but its square, 2^200, does not, so the product must throw rather
    // than wrap.
    const Exact big = Exact::Ratio(int128_t(1) << 100, 1);
    EXPECT_THROW(big * big, EOverflow);
    EXPECT_EQ(Exact(Currency::Max()).ToCurrency(), Currency::Max());
    // One unit past the largest Currency cannot be stored as one, so the chain throws instead of
    // clamping to the limit.
    EXPECT_THROW((Exact(Currency::Max()) + Exact(1)).ToCurrency(), EOverflow);
}

TEST(Bcd, TruncationAtPrecision18Scale2)
{
    // Precision counts all digits and scale those after the point, which leaves 16 for the whole
    // part.
    const TProcessor_Bcd_RoundTruncate p(18, 2);
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        { "12.349", "12.34" },
        { "-12.349", "-12.34" },
        { "100.999", "100.99" },
        { "-0.005", "0" },
        { "0.01", "0.01" },
        { "9999999999999999.999", "9999999999999999.99" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Extra decimals are dropped, never carried: 9999999999999999.999 keeps its 16 whole
        // digits, where rounding up would need a seventeenth. -0.005 ends as plain zero.
        EXPECT_EQ(p.Process(TBcd::Parse(QString::fromLatin1(c.in))), TBcd::Parse(QString::fromLatin1(c.out)));
    }
    // Decimals may be lost but whole digits may not: this value has 17 of them, one more than
    // fits.
    EXPECT_THROW(p.Process(TBcd::Parse(u"12345678901234567.5")), EOverflow);
    EXPECT_EQ(p.Process(100.999_cur), 100.99_cur);
}

TEST(Bcd, ArithmeticAndComparison)
{
    const TBcd a = TBcd::Parse(u"1.50000000");
    const TBcd b = TBcd::Parse(u"1.5");
    // Equality compares the values, not the scales: a keeps its eight decimals and b has one, yet
    // they match.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Scale(), 8);
    EXPECT_EQ(a.ToString(), QStringLiteral("1.50000000"));
    // Passing true strips the trailing zeros from the text; the plain call prints the full scale.
    EXPECT_EQ(a.ToString(true), QStringLiteral("1.5"));
    EXPECT_EQ((a + TBcd::Parse(u"0.25")).ToString(true), QStringLiteral("1.75"));
    EXPECT_EQ((a * TBcd::Parse(u"1.5")).ToString(true), QStringLiteral("2.25"));
    EXPECT_LT(TBcd::Parse(u"-0.00000001"), TBcd(0));
    EXPECT_EQ(TBcd::Parse(u"1.23456789").RoundTo(4), TBcd::Parse(u"1.2346"));
    // The same input as for RoundTo: the digit after 1.2345 is 6, so rounding gives 1.2346 and
    // cutting leaves 1.2345.
    EXPECT_EQ(TBcd::Parse(u"1.23456789").TruncTo(4), TBcd::Parse(u"1.2345"));
    // The value times 10^8, as a whole number: 12.5 becomes 1250000000.
    EXPECT_EQ(TBcd::Parse(u"12.5").ToScaledInt64(8), 1250000000);
    // Nine decimals do not fit a scale of eight, and the conversion throws rather than lose the
    // last digit.
    EXPECT_THROW(TBcd::Parse(u"0.123456789").ToScaledInt64(8), EConvertError);
    // A third has no finite decimal form, so the caller names the number of places to keep.
    EXPECT_EQ(TBcd::FromExact(Exact(1) / 3, 8), TBcd::Parse(u"0.33333333"));
    EXPECT_EQ(TBcd::Parse(u"11").ToCurrency(), 11_cur);
}

} // namespace
