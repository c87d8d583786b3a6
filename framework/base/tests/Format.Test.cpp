/*
 * Checks the three steps from a value to its text: Format fills % placeholders from an argument
 * list, FormatFloat applies a display pattern with sections, and NumericEditFormat turns such a
 * pattern into one fit for typing. The tables pair each pattern with its exact output, and the
 * edit patterns are fed back through FormatFloat to show that the two agree.
 */
#include <gtest/gtest.h>

#include "Format.h"

namespace {

TEST(Format, Placeholders)
{
    struct Case {
        QString pattern;
        // Placeholders take these in order unless they name an index, as %1:s does. A * takes its
        // width from the list too, so { 4, 7 } prints 7 in four places.
        std::vector<TFormatArg> args;
        // Ties go away from zero: -0.005 at two places gives -0.01, and 2.25 at one place gives
        // 2.3.
        QString expected;
    } cases[] = {
        { "%s: OK", { "E001" }, "E001: OK" },
        { "%s: Failed (%s)", { "E001", "no bank" }, "E001: Failed (no bank)" },
        { "Month End (%.2d.%d)", { 3, 2024 }, "Month End (03.2024)" },
        { "Year %d payroll is not supported", { 2007 }, "Year 2007 payroll is not supported" },
        { "Loading... %d%%", { 40 }, "Loading... 40%" },
        { "%.2f", { 1234.5_cur }, "1234.50" },
        { "%.2f", { -0.005_cur }, "-0.01" },
        { "%.1f", { 2.25_cur }, "2.3" },
        { "%f", { 3_cur }, "3.00" },
        { "%n", { 1234567.891_cur }, "1,234,567.89" },
        { "[%5d]", { 42 }, "[   42]" },
        { "[%-5s]", { "ab" }, "[ab   ]" },
        { "[%.3s]", { "abcdef" }, "[abc]" },
        { "%1:s %0:s", { "world", "hello" }, "hello world" },
        { "%*d", { 4, 7 }, "   7" },
        { "%x", { 255 }, "FF" },
        { "%.4d", { -7 }, "-0007" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        EXPECT_EQ(Format(c.pattern, c.args), c.expected);
    }
}

TEST(Format, BadPatternsRaise)
{
    EXPECT_THROW(Format(QStringLiteral("%d"), {}), EConvertError);           // missing argument
    EXPECT_THROW(Format(QStringLiteral("%d"), { "text" }), EConvertError);   // wrong kind
    // A number is not turned into text for %s; the kind of the argument must match the
    // placeholder.
    EXPECT_THROW(Format(QStringLiteral("%s"), { 5 }), EConvertError);
    EXPECT_THROW(Format(QStringLiteral("100%"), {}), EConvertError);         // a bare % cannot be formatted
    EXPECT_THROW(Format(QStringLiteral("%q"), { 1 }), EConvertError);
}

TEST(FormatFloat, DisplayFormats)
{
    struct Case {
        // Up to three sections split by semicolons: positive, negative, zero. The section is
        // settled after rounding, so -0.004 at two places shows the zero section's dash and not
        // -0.00. With no zero section, zero uses the first.
        const char* pattern;
        // Kept as text and parsed to Exact, so 0.005 is a true tie; a binary double could lie
        // slightly to one side of it.
        const char* value;
        const char* expected;
    } cases[] = {
        { ",0.00;-,0.00;-", "1234.12", "1,234.12" },
        { ",0.00;-,0.00;-", "-1234.5", "-1,234.50" },
        { ",0.00;-,0.00;-", "0", "-" },
        { ",0.00;-,0.00;-", "0.004", "-" },   // rounds to zero: the zero section
        { ",0.00;-,0.00;-", "-0.004", "-" },
        { ",0.00;-,0.00;-", "0.005", "0.01" }, // half away from zero
        { ",0.00;(,0.00);-", "-5", "(5.00)" },
        { ",0.00;(,0.00)", "0", "0.00" },
        { ",0.00;(,0.00)", "-1000000", "(1,000,000.00)" },
        { ",0.00;-,0.00;-", "1.9153", "1.92" },
        { ",0;-,0;-", "1234567.5", "1,234,568" },
        { ",0.0000;-,0.0000;-", "1.5", "1.5000" },
        { "0.00", "0.5", "0.50" },
        { "0.0", "-0.25", "-0.3" },
        { "0.##", "1", "1" },
        { "0.##", "1.5", "1.5" },
        { "#.##", "0.5", ".5" },
        { "\"RM\" ,0.00", "2500", "RM 2,500.00" },
        { "0.00 'days'", "1.5", "1.50 days" },
        { "000", "7", "007" },
        { "0.00;;zero", "-2", "-2.00" }, // an empty negative section uses the first
        { "0.00;;zero", "0", "zero" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.value);
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.pattern), Exact::Parse(QString::fromLatin1(c.value))), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(FormatFloat(QString(), Exact::Parse(u"12.50")), QStringLiteral("12.5"));
}

// An edit box shows the number plainly: no separators, no bracket or dash
// of the other sections, so the text it shows reads back as the number.
TEST(FormatFloat, EditFormatsOfDisplayFormats)
{
    struct Case {
        const char* display;
        // The first section without its thousands commas: "#,##0.0" becomes "###0.0", while the
        // comma inside the quoted "RM," stays.
        const char* edit;
        const char* shown; // -1234.5 in the edit format
    } cases[] = {
        { ",0.00;-,0.00;-", "0.00", "-1234.50" },
        { ",0.00;(,0.00);-", "0.00", "-1234.50" },
        { ",0.00;(,0.00)", "0.00", "-1234.50" },
        { ",0;-,0;-", "0", "-1235" },
        { ",0.0000;-,0.0000;-", "0.0000", "-1234.5000" },
        { "0.00", "0.00", "-1234.50" },
        { "#,##0.0", "###0.0", "-1234.5" },
        { "\"RM,\" ,0.00;'(;)'", "\"RM,\" 0.00", "RM, -1234.50" }, // quoted text as it stands
        { "", "", "-1234.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        const QString edit = NumericEditFormat(QString::fromUtf8(c.display));
        EXPECT_EQ(edit, QString::fromUtf8(c.edit));
        // With the negative section gone, the minus sign comes from the value itself, so a pattern
        // that showed (1,234.50) now gives -1234.50.
        EXPECT_EQ(FormatFloat(edit, Exact::Parse(u"-1234.5")), QString::fromUtf8(c.shown));
    }
}

} // namespace
