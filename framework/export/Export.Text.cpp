/*
 * Shapes text, amounts and dates into the characters a record or a workbook cell carries. ByteOf
 * decides what the code page can hold, and ForEachCodePoint joins surrogate pairs, so that a
 * character beyond the BMP is handled once. FieldText builds on both and gives one QChar per
 * output byte, which is why First, PadRight and PadLeft can cut and fill by plain length. Amounts
 * are cut and rounded on the scaled integer, and TWrittenTotal adds them only after its form
 * function has done so.
 */
#include "Export.Text.h"

#include <QtCore/QChar>

namespace ExportText {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page assigns nothing.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The byte of a code point, or -1 when the code page has none.
int ByteOf(char32_t c)
{
    // These ranges have the same number in Unicode and in the code page. U+0080 to U+009F are left
    // out on purpose: they match nothing in the table either and end as -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    // The index is the distance from byte 0x80: U+2122 stands at index 25 and gives 0x99.
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] != 0 && kHighTable[i] == c)
            return 0x80 + i;
    return -1;
}

// Calls fn for every code point; a lone surrogate is passed as 0xFFFD.
template <class Fn>
void ForEachCodePoint(QStringView text, Fn fn)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // The bound on i + 1 keeps a high surrogate at the very end from reading past the text; it
        // falls to the next branch as a lone one.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            fn(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            fn(char32_t(0xFFFD));
        } else {
            fn(char32_t(u));
        }
    }
}

QChar AnsiChar(char32_t c)
{
    // The narrowing cast loses nothing, as every code point ByteOf accepts lies within the BMP.
    return ByteOf(c) < 0 ? QChar(u'?') : QChar(char16_t(c));
}

// C0 and C1 controls, DEL, and the line and paragraph separators: nothing a
// field may carry into a record.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

QString Filtered(QStringView text, bool (*keep)(char16_t))
{
    // Going by UTF-16 unit is enough here: the filters passed in accept ASCII only, so both halves
    // of a surrogate pair are dropped.
    QString r;
    for (QChar ch : text)
        if (keep(ch.unicode()))
            r.append(ch);
    return r;
}

// ASCII digits only; QChar::isDigit would also let through the digits of other scripts.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsUpperLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool IsUpperAlnum(char16_t c) { return IsDigit(c) || IsUpperLetter(c); }

const char* const kLongMonths[12] = {"January", "February", "March", "April", "May", "June", "July",
                                     "August", "September", "October", "November", "December"};
const char* const kShortMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString TwoDigits(int v)
{
    // Two is the least width, not a limit, so callers pass 0 to 99.
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

QByteArray ToAnsi(QStringView text)
{
    QByteArray r;
    r.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c) {
        // Kept as an int so that -1 stays distinct from byte 0xFF, which is "ÿ".
        const int b = ByteOf(c);
        r.append(b < 0 ? '?' : char(b));
    });
    return r;
}

QString FromAnsi(const QByteArray& bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would miss
        // the range test and the table.
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F)
            r.append(kHighTable[b - 0x80] ? QChar(kHighTable[b - 0x80]) : QChar(u'?'));
        else
            r.append(QChar(char16_t(b)));
    }
    return r;
}

QString AnsiText(QStringView text)
{
    QString r;
    r.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c) { r.append(AnsiChar(c)); });
    return r;
}

QString FieldText(QStringView text)
{
    QString r;
    r.reserve(text.size());
    // The control test comes first: AnsiChar would keep a CR as it is and turn U+2028 into "?"
    // instead of a blank.
    ForEachCodePoint(text, [&](char32_t c) { r.append(IsControl(c) ? QChar(u' ') : AnsiChar(c)); });
    return r;
}

QString OneLine(QStringView text)
{
    QString r;
    r.reserve(text.size());
    for (QChar ch : text)
        r.append(IsControl(ch.unicode()) ? QChar(u' ') : ch);
    return r;
}

QString UpperCase(QStringView text)
{
    QString r;
    r.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c) {
        // The capital may sit elsewhere in the code page: "ÿ" (0xFF) becomes U+0178, byte 0x9F.
        const char32_t up = QChar::toUpper(c);
        // A capital the code page lacks ("µ" has a Greek one) keeps the
        // character as it was rather than losing it to "?".
        r.append(ByteOf(up) >= 0 ? QChar(char16_t(up)) : AnsiChar(c));
    });
    return r;
}

QString UnicodeUpperCase(QStringView text)
{
    QString r;
    r.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c) {
        const char32_t up = QChar::toUpper(c);
        r.append(QString::fromUcs4(&up, 1));
    });
    return r;
}

QString UnicodeFirst(QStringView text, int n)
{
    QString r;
    int count = 0;
    ForEachCodePoint(text, [&](char32_t c) {
        // The walk goes on to the end of the text but adds nothing after n characters; n of zero
        // or less gives an empty text.
        if (count++ < n)
            r.append(QString::fromUcs4(&c, 1));
    });
    return r;
}

QString Digits(QStringView text)
{
    return Filtered(text, IsDigit);
}

QString UpperAlnum(QStringView text)
{
    // Raising the case must come before the filter, which would drop small letters: "ab-12" gives
    // "AB12". An accented capital is dropped, not reduced to its base letter.
    const QString up = UpperCase(text);
    return Filtered(up, IsUpperAlnum);
}

QString Letters(QStringView text)
{
    const QString up = UpperCase(text);
    return Filtered(up, IsUpperLetter);
}

QString First(QStringView text, int n)
{
    // QString::left returns the whole text for a negative count, so that case is caught here.
    if (n <= 0)
        return QString();
    return FieldText(text).left(n);
}

QString PadRight(QStringView text, int n)
{
    return First(text, n).leftJustified(n, u' ');
}

QString PadLeft(QStringView text, int n)
{
    return First(text, n).rightJustified(n, u' ');
}

QString Blanks(int n)
{
    return QString(qMax(n, 0), u' ');
}

QString Zeros(int n)
{
    return QString(qMax(n, 0), u'0');
}

bool IsPresent(QStringView text)
{
    return !text.trimmed().isEmpty();
}

TRecordIdentity RecordIdentity(QStringView newIC, QStringView oldIC, QStringView passport)
{
    // The order of the tests is the order of preference, and a later number is not looked at once
    // an earlier one is present: "800101-14-5678" gives "800101145678" with type "01".
    if (IsPresent(newIC))
        return { Digits(newIC), QStringLiteral("01") };
    if (IsPresent(oldIC))
        return { UpperAlnum(oldIC), QStringLiteral("02") };
    if (IsPresent(passport))
        return { UpperAlnum(passport), QStringLiteral("03") };
    return {};
}

QString DelimitedText(QStringView text, QChar delimiter)
{
    QString r;
    r.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r') {
            // Skips the LF of a CR LF pair, so that the pair gives one blank and not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            r.append(u' ');
        } else if (ch == u'\n') {
            r.append(u' ');
        } else if (ch != delimiter) {
            r.append(ch);
        }
    }
    // Runs last, after the delimiter is gone: with TAB as the delimiter, a TAB in the text is
    // removed and not turned into a blank. With "|", "A|B" CR LF "C" gives "AB C".
    return FieldText(r);
}

int64_t Sen(Currency amount)
{
    // Ten-thousandths to hundredths; integer division cuts toward zero.
    return amount.Raw() / 100;
}

int64_t WholeRinggit(Currency amount)
{
    return amount.Raw() / Currency::Scale;
}

QString TwoDecimals(Currency amount)
{
    return amount.ToString(2);
}

Currency WrittenSen(Currency amount)
{
    // 12.3456 is 123456 raw, 1234 sen, and so 12.34.
    return Currency::FromSen(Sen(amount));
}

Currency WrittenCents(Currency amount)
{
    const int64_t raw = amount.Raw();
    // Fifty ten-thousandths are half a sen, added away from zero because the division cuts toward
    // it: 1.0050 (raw 10050) gives 101 sen, 1.0049 gives 100, and -1.0050 gives -101.
    return Currency::FromSen(raw >= 0 ? (raw + 50) / 100 : (raw - 50) / 100);
}

Currency TWrittenTotal::Add(Currency amount)
{
    const Currency written = FForm(amount);
    FSum += written;
    // Counts by the written value: 0.0040 in the sen form is written as zero and does not count.
    FNonZero += written.IsZero() ? 0 : 1;
    return written;
}

Currency WrittenExact(Currency amount)
{
    return amount;
}

Currency WrittenRinggit(Currency amount)
{
    return Currency::FromUnits(WholeRinggit(amount));
}

QString ShortestDecimal(Currency amount)
{
    return amount.ToString();
}

bool IsNewSOCSONoPeriod(int year, int month)
{
    // June 2014 gives 201406, below the limit. The 64-bit product cannot overflow, whatever the
    // year.
    return int64_t(year) * 100 + month >= kNewSOCSONoPeriod;
}

QString EmployerSOCSONo(TSOCSONoForm form, const QString& newNo, const QString& oldNo, int year, int month)
{
    switch (form) {
    case TSOCSONoForm::New:
        return newNo;
    case TSOCSONoForm::Old:
        return oldNo;
    case TSOCSONoForm::ByPeriod:
        break;
    }
    // Only ByPeriod gets here; the two fixed forms ignore year and month.
    return IsNewSOCSONoPeriod(year, month) ? newNo : oldNo;
}

QString DateDigits(TDateTime date, QStringView pattern)
{
    // Day 45000 is 15 March 2023.
    const QDate d = QDate(1899, 12, 30).addDays(date.Days());
    QString r;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QStringView rest = pattern.mid(i);
        // Longer runs are tested before shorter ones: with "yy" first, "yyyy" would write 2023 as
        // "2323", and with "mm" first, "mmm" would write March as "03m". Matching is
        // case-sensitive, so "MM" is copied as it stands.
        if (rest.startsWith(u"yyyy")) {
            r += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (rest.startsWith(u"yy")) {
            r += TwoDigits(d.year() % 100);
            i += 2;
        } else if (rest.startsWith(u"mmm")) {
            r += ShortMonthName(d.month());
            i += 3;
        } else if (rest.startsWith(u"mm")) {
            r += TwoDigits(d.month());
            i += 2;
        } else if (rest.startsWith(u"dd")) {
            r += TwoDigits(d.day());
            i += 2;
        } else {
            r += pattern[i];
            ++i;
        }
    }
    return r;
}

QString DateDigitsOrEmpty(TDateTime date, QStringView pattern)
{
    return date.IsNull() ? QString() : DateDigits(date, pattern);
}

QString LongMonthName(int month)
{
    // Guards the table index below, which is month - 1.
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Month %1 is not a month of the year").arg(month));
    return QString::fromLatin1(kLongMonths[month - 1]);
}

QString ShortMonthName(int month)
{
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Month %1 is not a month of the year").arg(month));
    return QString::fromLatin1(kShortMonths[month - 1]);
}

} // namespace ExportText
