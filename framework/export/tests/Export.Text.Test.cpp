#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <functional>
#include <vector>

#include "Export.Record.h"
#include "Export.Text.h"

using namespace ExportText;

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray r;
    for (int v : values)
        r.append(char(v));
    return r;
}

TEST(ExportAnsi, CodePageBytesOneByteACharacter)
{
    // A Chinese and a Tamil name: every character the code page lacks is one "?".
    EXPECT_EQ(ToAnsi(u"TAN 陈大文"), QByteArray("TAN ???"));
    EXPECT_EQ(ToAnsi(u"முருகன்"), QByteArray("???????"));
    // Characters of the code page keep their byte, also those of 0x80..0x9F.
    EXPECT_EQ(ToAnsi(u"José €5 – Œ"), Bytes({'J', 'o', 's', 0xE9, ' ', 0x80, '5', ' ', 0x96, ' ', 0x8C}));
    // A character beyond the BMP is one character, and so one "?".
    EXPECT_EQ(ToAnsi(QString::fromUcs4(U"A\U00020000B")), QByteArray("A?B"));
    // A broken surrogate and a C1 control character the code page leaves unassigned.
    EXPECT_EQ(ToAnsi(QString(QChar(0xD800)) + QChar(0x81)), QByteArray("??"));
    EXPECT_EQ(ToAnsi(u"a\r\nb"), QByteArray("a\r\nb"));
    EXPECT_EQ(FromAnsi(Bytes({'J', 0xE9, 0x80, 0x81})), QString::fromUtf8("Jé€?"));
}

TEST(ExportAnsi, ShapingCountsCharactersOfTheCodePage)
{
    struct Case {
        QString got;
        QString expected;
    } cases[] = {
        { UpperCase(u"josé lópez"), "JOSÉ LÓPEZ" },
        { UpperCase(u"straße"), "STRAßE" },           // one character for one
        { UpperCase(u"µg ÿ"), "µG Ÿ" },               // no capital in the code page: kept
        { UpperCase(u"陈 tan"), "? TAN" },
        { Digits(u"850101-14-5566 "), "850101145566" },
        { UpperAlnum(u"ab-12/c"), "AB12C" },
        { UpperAlnum(u"é1"), "1" },                   // only A..Z and 0..9 stay
        { Letters(u"a1-b2"), "AB" },
        { First(u"abcdef", 3), "abc" },
        { First(u"ab", 3), "ab" },
        { PadRight(u"ab", 4), "ab  " },
        { PadLeft(u"ab", 4), "  ab" },
        { PadRight(u"abcdef", 4), "abcd" },
        { PadLeft(u"abcdef", 4), "abcd" },
        { PadRight(QString::fromUcs4(U"\U00020000\U00020001x"), 2), "??" },
        { PadRight(u"陈大文", 5), "???  " },
        { DelimitedText(u"TAN, AH KOW", u','), "TAN AH KOW" },
        { DelimitedText(u"LINE1\r\nLINE2\nLINE3\r", u','), "LINE1 LINE2 LINE3 " },
        { DelimitedText(u"A\tB\x01" "C\x7F", u','), "A B C " },
        // A field takes no control character: each one is one blank, so the
        // width and the neighbouring fields stay where they are.
        { FieldText(u"Ali\r\nBaba\tX\x01\x1F\x7F"), "Ali  Baba X   " },
        { FieldText(QStringLiteral("a") + QChar(0x85) + QChar(0x9F) + QChar(0x2028) + QChar(0x2029) + QStringLiteral("b")), "a    b" },
        { FieldText(u"José €5 陈"), QString::fromUtf8("José €5 ?") },
        // A status line keeps every character but the controls.
        { OneLine(QStringLiteral("Ali\r\n陈\tX") + QChar(0x85) + QChar(0x2028) + QChar(0x7F)), QString::fromUtf8("Ali  陈 X   ") },
        { PadRight(u"Ali\r\nBaba", 12), "Ali  Baba   " },
        { PadLeft(u"\n12", 5), "   12" },
        { First(u"E001\r\n", 6), "E001  " },
        { UnicodeUpperCase(u"tan 陈大文 straße"), "TAN 陈大文 STRAßE" },
        { UnicodeFirst(QString::fromUcs4(U"a\U00020000bc"), 2), QString::fromUcs4(U"a\U00020000") },
        { Blanks(3), "   " },
        { Zeros(2), "00" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_TRUE(IsPresent(u" a "));
    EXPECT_FALSE(IsPresent(u"   "));
}

// The first of new IC, old IC and passport that is not blank, shaped, with
// its type; blanks alone count as absent.
TEST(ExportIdentity, TheFirstPresentDocumentAndItsType)
{
    const struct {
        const char16_t *NewIC, *OldIC, *Passport, *Number, *Type;
    } cases[] = {
        { u"850101-14-5566", u"A123456", u"p998877", u"850101145566", u"01" },
        { u"  ", u"a 123-456", u"p998877", u"A123456", u"02" },
        { u"", u"", u" p-99 88 77 ", u"P998877", u"03" },
        { u" ", u"\t", u"", u"", u"" },
    };
    for (const auto& c : cases) {
        const TRecordIdentity id = RecordIdentity(c.NewIC, c.OldIC, c.Passport);
        EXPECT_EQ(id.Number, QString::fromUtf16(c.Number)) << QString::fromUtf16(c.NewIC).toStdString();
        EXPECT_EQ(id.Type, QString::fromUtf16(c.Type)) << QString::fromUtf16(c.NewIC).toStdString();
    }
}

TEST(ExportAmounts, IntegerFormsOfTheExactValue)
{
    EXPECT_EQ(Sen(12.3456_cur), 1234);
    EXPECT_EQ(Sen(-12.3456_cur), -1234); // toward zero
    EXPECT_EQ(Sen(123.45_cur), 12345);
    EXPECT_EQ(WholeRinggit(123.45_cur), 123);
    EXPECT_EQ(WholeRinggit(-123.99_cur), -123);
    EXPECT_EQ(TwoDecimals(1234.565_cur), "1234.57");  // half away from zero
    EXPECT_EQ(TwoDecimals(-0.005_cur), "-0.01");
    EXPECT_EQ(TwoDecimals(3000_cur), "3000.00");
    EXPECT_EQ(ShortestDecimal(150_cur), "150");
    EXPECT_EQ(ShortestDecimal(150.50_cur), "150.5");
    EXPECT_EQ(ShortestDecimal(0.05_cur), "0.05");
    EXPECT_EQ(ShortestDecimal(1234.56_cur), "1234.56");
    // The user's locale changes nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TwoDecimals(1234.5_cur), "1234.50");
    EXPECT_EQ(ShortestDecimal(0.05_cur), "0.05");
    QLocale::setDefault(QLocale::c());
}

// Each form gives what its field shows, and a total adds those: three
// amounts of 0.0050 show 0.00 in a sen field and 0.01 each with two
// decimals, where their exact sum is 0.0150.
TEST(ExportAmounts, WrittenFormsAndTheirTotals)
{
    struct TCase {
        TWrittenForm Form;
        Currency Amount, Written;
    } cases[] = {
        { WrittenSen, 12.3456_cur, 12.34_cur }, { WrittenSen, -12.3456_cur, -12.34_cur },
        { WrittenCents, 1234.565_cur, 1234.57_cur }, { WrittenCents, -0.005_cur, -0.01_cur }, { WrittenCents, 0.0049_cur, 0_cur },
        { WrittenRinggit, 123.99_cur, 123_cur }, { WrittenRinggit, -123.99_cur, -123_cur },
        { WrittenExact, 0.0001_cur, 0.0001_cur },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Amount.ToString().toStdString());
        EXPECT_EQ(c.Form(c.Amount), c.Written);
    }
    EXPECT_EQ(WrittenSen(12.3456_cur), Currency::FromSen(Sen(12.3456_cur)));
    EXPECT_EQ(TwoDecimals(WrittenCents(1234.565_cur)), TwoDecimals(1234.565_cur));

    TWrittenTotal sen(WrittenSen), cents(WrittenCents);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sen.Add(0.005_cur), 0_cur);
        EXPECT_EQ(cents.Add(0.005_cur), 0.01_cur);
    }
    EXPECT_EQ(sen.Sum(), 0_cur);
    EXPECT_EQ(sen.NonZero(), 0);
    EXPECT_EQ(cents.Sum(), 0.03_cur);
    EXPECT_EQ(cents.NonZero(), 3);
}

TEST(ExportNumbers, FixedWidthNumbersAreRefusedWhenTheyDoNotFit)
{
    EXPECT_EQ(SenZeroFilled(12.345_cur, 14, "Total"), "00000000001234");
    EXPECT_EQ(SenZeroFilled(99.99_cur, 4, "Contribution"), "9999");
    EXPECT_EQ(SenBlankFilled(12.35_cur, 6, "Employer SOCSO"), "  1235");
    EXPECT_EQ(ZeroFilled(0, 7, "Records"), "0000000");
    EXPECT_EQ(BlankFilled(500000, 14, "Wages"), "        500000");

    try {
        SenZeroFilled(112.35_cur, 4, "Contribution");
        FAIL() << "a five-digit amount in a four-digit field";
    } catch (const EExportFieldError& e) {
        EXPECT_EQ(e.Reason(), EExportFieldError::TReason::TooWide);
        EXPECT_EQ(e.Field(), "Contribution");
        EXPECT_EQ(e.Value(), "112.35");
        EXPECT_EQ(e.Width(), 4);
        EXPECT_EQ(e.Message(), "Contribution 112.35 does not fit in 4 characters");
    }
    try {
        SenBlankFilled(-5_cur, 6, "Employee EIS");
        FAIL() << "a negative amount";
    } catch (const EExportFieldError& e) {
        EXPECT_EQ(e.Reason(), EExportFieldError::TReason::Negative);
        EXPECT_EQ(e.Message(), "Employee EIS -5 is negative");
    }
    EXPECT_THROW(SenBlankFilled(10000_cur, 6, "Employer SOCSO"), EExportFieldError); // seven digits, never cut
    EXPECT_THROW(ZeroFilled(-1, 5, "Count"), EExportFieldError);
    EXPECT_THROW(NotNegative(-0.01_cur, "Amount"), EExportFieldError);
    EXPECT_EQ(NotNegative(0_cur, "Amount"), 0_cur);
}

TEST(ExportNumbers, FixedRecordChecksItsLength)
{
    TFixedRecord r(12);
    r.Add("02").Left("ab", 3).Right("7", 2).ZeroFilled(5, 3, "n").Blanks(2);
    EXPECT_EQ(r.Text(), "02ab  7005  ");
    TFixedRecord wrong(5);
    wrong.Add("abc");
    EXPECT_THROW(wrong.Text(), EAssertionFailed);
    // No text brings a line break into a record, not even literal text.
    TFixedRecord broken(12);
    broken.Add("\r\n").Left("A\nB", 5).Right("\t7", 3).Blanks(2);
    EXPECT_EQ(broken.Text(), "  A B    7  ");
    // Free text in a record counts in characters of the code page.
    TFixedRecord name(10);
    name.Left(QString::fromUcs4(U"陈\U00020000"), 10);
    EXPECT_EQ(ToAnsi(name.Text()), QByteArray("??        "));
}

TEST(ExportNumbers, WholeRinggitFormsAndDigitsKeptAsText)
{
    // Whole ringgit and whole ringgit times 100 truncate; the refusals are
    // those of every numeric field and name the amount as the user knows it.
    EXPECT_EQ(RinggitZeroFilled(123.45_cur, 5, "Employer EPF"), "00123");
    EXPECT_EQ(RinggitAsSenZeroFilled(123.45_cur, 15, "Employer EPF"), "000000000012300");
    EXPECT_EQ(RinggitAsSenZeroFilled(0.99_cur, 3, "Employee EPF"), "000");
    try {
        RinggitZeroFilled(100000_cur, 5, "Employer EPF");
        FAIL() << "six digits of ringgit in five";
    } catch (const EExportFieldError& e) {
        EXPECT_EQ(e.Message(), "Employer EPF 100000 does not fit in 5 characters");
    }
    EXPECT_EQ(RinggitAsSenZeroFilled(Currency::Max(), 17, "Wages"), "92233720368547700");
    EXPECT_THROW(RinggitAsSenZeroFilled(Currency::Max(), 16, "Wages"), EExportFieldError);
    // A negative amount is refused even when its whole ringgit or its sen is
    // 0: it is not a contribution of nothing.
    for (const auto& write : std::vector<std::function<QString()>>{
             [] { return RinggitZeroFilled(-0.50_cur, 5, "Employee EPF"); },
             [] { return RinggitAsSenZeroFilled(-0.50_cur, 15, "Employee EPF"); },
             [] { return SenZeroFilled(-0.005_cur, 4, "Contribution"); },
             [] { return SenBlankFilled(-0.005_cur, 4, "Contribution"); } }) {
        try {
            write();
            ADD_FAILURE() << "a negative amount was written";
        } catch (const EExportFieldError& e) {
            EXPECT_EQ(e.Reason(), EExportFieldError::TReason::Negative);
        }
    }
    // Digits kept as text are cut to the field, then filled with zeros.
    TFixedRecord r(16);
    r.ZeroPadded("123", 5).ZeroPadded("1234567890123", 9).ZeroPadded("", 2);
    EXPECT_EQ(r.Text(), "0012312345678900");
}

TEST(ExportDelimited, EveryFieldIsFollowedByTheDelimiter)
{
    TDelimitedRecord r(u'|', 6);
    r.Set(1, "01").Set(3, "Tan | Ah\r\nKow", 8).Set(4, "0.00").SetRaw(6, "\"a|b\"");
    EXPECT_EQ(r.Text(), "01||Tan  Ah |0.00||\"a|b\"|");
    // Free text cannot add a field or split the record: the delimiter goes,
    // each line break and control character becomes a blank.
    TDelimitedRecord comma(u',', 3);
    comma.Set(2, QString("Ali, Bin\tAbu\nX") + QChar(0x01));
    EXPECT_EQ(comma.Text(), ",Ali Bin Abu X ,,");
    EXPECT_EQ(TDelimitedRecord(u',', 2).Text(), ",,");
    EXPECT_THROW(TDelimitedRecord(u',', 2).Set(3, "x"), EAssertionFailed);
    EXPECT_THROW(TDelimitedRecord(u',', 2).Set(0, "x"), EAssertionFailed);
}

TEST(ExportSOCSONo, TheNewNumberFromJuly2014)
{
    struct Case {
        int year, month;
        bool isNew;
    } periods[] = {
        { 2014, 6, false }, { 2014, 7, true }, { 2014, 12, true }, { 2013, 12, false }, { 2013, 7, false },
        { 2015, 1, true },  { 2015, 6, true }, { 2024, 3, true },  { 2000, 7, false },
    };
    for (const auto& c : periods) {
        SCOPED_TRACE(c.year * 100 + c.month);
        EXPECT_EQ(IsNewSOCSONoPeriod(c.year, c.month), c.isNew);
        EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::ByPeriod, "NEW", "OLD", c.year, c.month), c.isNew ? "NEW" : "OLD");
        // A layout that names its form writes that number whatever the month.
        EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::New, "NEW", "OLD", c.year, c.month), "NEW");
        EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::Old, "NEW", "OLD", c.year, c.month), "OLD");
    }
    // An empty number is written empty; the other form never stands in for it.
    EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::ByPeriod, "", "OLD", 2014, 7), "");
    EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::ByPeriod, "NEW", "", 2014, 6), "");
    EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::New, "", "OLD", 2024, 1), "");
    // Stored as entered: the layout shapes it.
    EXPECT_EQ(EmployerSOCSONo(TSOCSONoForm::ByPeriod, "e-1234 5678", "x", 2024, 1), "e-1234 5678");
}

TEST(ExportDates, DigitsInTheNamedOrder)
{
    const TDateTime d = TDateTime::EncodeDate(2024, 3, 5);
    EXPECT_EQ(DateDigits(d, u"yyyymmdd"), "20240305");
    EXPECT_EQ(DateDigits(d, u"ddmmyyyy"), "05032024");
    EXPECT_EQ(DateDigits(d, u"ddmm"), "0503");
    EXPECT_EQ(DateDigits(d, u"mmyy"), "0324");
    EXPECT_EQ(DateDigits(d, u"dd/mm/yyyy"), "05/03/2024");
    EXPECT_EQ(DateDigits(TDateTime(), u"yyyymmdd"), "18991230");
    // English short month names whatever the machine's language, and the
    // numeric month beside them.
    EXPECT_EQ(DateDigits(d, u"dd/mmm/yyyy"), "05/Mar/2024");
    EXPECT_EQ(DateDigits(TDateTime::EncodeDate(2023, 12, 31), u"dd-mmm-yy mm"), "31-Dec-23 12");
    // A date a field may lack: nothing for none, the digits otherwise (a time
    // of day does not change the date).
    EXPECT_EQ(DateDigitsOrEmpty(TDateTime(), u"dd-mm-yyyy"), "");
    EXPECT_EQ(DateDigitsOrEmpty(TDateTime::EncodeDateTime(2024, 3, 5, 23, 59, 0), u"dd-mm-yyyy"), "05-03-2024");
    EXPECT_EQ(LongMonthName(1), "January");
    EXPECT_EQ(LongMonthName(12), "December");
    EXPECT_EQ(ShortMonthName(9), "Sep");
    EXPECT_THROW(LongMonthName(13), EArgumentOutOfRange);
}

} // namespace
