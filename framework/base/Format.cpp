/*
 * Turns values into text by two pattern languages. Format walks its pattern once, takes arguments
 * through a shared cursor and raises EConvertError on a mismatch. FormatFloat splits its pattern
 * into sections, scans each into a TSection and caches the result per thread; it then picks a
 * section by the sign and by whether the rounded value is zero, and lays the digits out in it.
 * Both get decimal digits from Exact without a sign and add the minus themselves.
 * NumericEditFormat cuts a display pattern down to one for typing.
 */
#include "Format.h"

#include <QtCore/QHash>
#include <algorithm>
#include <vector>

#include "Errors.h"

namespace {

// Being [[noreturn]], it lets callers use a pointer straight after the null check that leads here.
[[noreturn]] void Invalid(const QString& pattern)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pattern));
}

// Wants bare digits, as a sign would be counted like one. A comma goes where the digits left are a
// multiple of three: 1234567 has six left after the 1, so it gives 1,234,567.
QString GroupThousands(const QString& digits)
{
    QString r;
    const int n = int(digits.size());
    r.reserve(n + n / 3);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += u',';
        r += digits[i];
    }
    return r;
}

// Fixed decimal text of |v| split into integer and fraction digits.
void SplitFixed(const Exact& v, int decimals, QString& intPart, QString& fracPart)
{
    // The sign is dropped here; the caller adds it once it knows that the rounded digits are not
    // all zero.
    QString t = v.Abs().ToString(decimals, TRoundingMode::HalfAwayFromZero);
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0) {
        intPart = t;
        fracPart.clear();
    } else {
        intPart = t.left(dot);
        fracPart = t.mid(dot + 1);
    }
}

// Never cuts: text that already fills the width comes back as it is.
QString Pad(const QString& s, int width, bool left)
{
    if (width <= s.size())
        return s;
    const QString fill(width - s.size(), u' ');
    return left ? s + fill : fill + s;
}

} // namespace

QString Format(const QString& pattern, std::initializer_list<TFormatArg> args)
{
    return Format(pattern, std::vector<TFormatArg>(args));
}

QString Format(const QString& pattern, const std::vector<TFormatArg>& args)
{
    QString out;
    out.reserve(pattern.size() + 16);
    size_t argIndex = 0;
    const qsizetype n = pattern.size();
    // Serves both values and "*", so "%*.*f" takes width, precision and value in that order.
    auto nextArg = [&]() -> const TFormatArg& {
        if (argIndex >= args.size())
            Invalid(pattern);
        return args[argIndex++];
    };
    // Moves i past what it reads. Without digits it returns false and sets value to 0, so an
    // absent width means no padding.
    auto readNumber = [&](qsizetype& i, int& value) -> bool {
        if (i < n && pattern[i] == u'*') {
            const int64_t* v = nextArg().AsInteger();
            if (!v)
                Invalid(pattern);
            value = int(*v);
            ++i;
            return true;
        }
        bool any = false;
        value = 0;
        while (i < n && pattern[i].isDigit()) {
            value = value * 10 + pattern[i].digitValue();
            ++i;
            any = true;
        }
        return any;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = pattern[i];
        if (ch != u'%') {
            out += ch;
            continue;
        }
        if (++i >= n)
            Invalid(pattern);
        if (pattern[i] == u'%') {
            out += u'%';
            continue;
        }
        // [index:]
        {
            // Looks ahead with j because digits are an index only if a colon follows; otherwise i
            // stays and they are read as the width. An index counts from 0 and moves the cursor:
            // after "%1:s" the next plain specifier takes argument 2.
            qsizetype j = i;
            while (j < n && pattern[j].isDigit())
                ++j;
            if (j > i && j < n && pattern[j] == u':') {
                argIndex = size_t(pattern.mid(i, j - i).toInt());
                i = j + 1;
            }
        }
        bool left = false;
        if (i < n && pattern[i] == u'-') {
            left = true;
            ++i;
        }
        int width = 0;
        readNumber(i, width);
        // -1 stands for not given, which the types read in their own way: two decimals for f and
        // n, no cut for s, no zero fill for d.
        int prec = -1;
        if (i < n && pattern[i] == u'.') {
            ++i;
            if (!readNumber(i, prec))
                prec = 0;
        }
        if (i >= n)
            Invalid(pattern);
        const QChar type = pattern[i].toLower();
        const TFormatArg& arg = nextArg();
        QString text;
        switch (type.unicode()) {
        case u'd':
        case u'u': {
            const int64_t* v = arg.AsInteger();
            if (!v || (type == u'u' && *v < 0))
                Invalid(pattern);
            QString digits = QString::number(*v < 0 ? -(*v) : *v);
            // Precision counts digits without the sign: -5 by "%.3d" gives "-005".
            if (prec > digits.size())
                digits = QString(prec - digits.size(), u'0') + digits;
            text = (*v < 0 ? QStringLiteral("-") : QString()) + digits;
            break;
        }
        case u'x': {
            const int64_t* v = arg.AsInteger();
            if (!v)
                Invalid(pattern);
            // The unsigned type shows a negative as its two's complement: -1 gives sixteen F
            // digits.
            text = QString::number(quint64(*v), 16).toUpper();
            if (prec > text.size())
                text = QString(prec - text.size(), u'0') + text;
            break;
        }
        case u's': {
            // A number is not converted for s; only a text argument passes.
            const QString* s = arg.AsString();
            if (!s)
                Invalid(pattern);
            text = (prec >= 0) ? s->left(prec) : *s;
            break;
        }
        case u'f':
        case u'n': {
            Exact v;
            if (const Exact* d = arg.AsDecimal())
                v = *d;
            else if (const int64_t* iv = arg.AsInteger())
                v = Exact(*iv);
            else
                Invalid(pattern);
            const int decimals = prec < 0 ? 2 : prec;
            QString ip, fp;
            SplitFixed(v, decimals, ip, fp);
            if (type == u'n')
                ip = GroupThousands(ip);
            // A negative that rounds to zero loses its minus: -0.004 by "%.2f" gives "0.00".
            const bool zero = ip.count(u'0') + ip.count(u',') == ip.size() && fp.count(u'0') == fp.size();
            text = (v.Sign() < 0 && !zero ? QStringLiteral("-") : QString()) + ip + (fp.isEmpty() ? QString() : QStringLiteral(".") + fp);
            break;
        }
        case u'g': {
            Exact v;
            if (const Exact* d = arg.AsDecimal())
                v = *d;
            else if (const int64_t* iv = arg.AsInteger())
                v = Exact(*iv);
            else
                Invalid(pattern);
            // Precision has no effect here; width still does.
            text = v.ToString();
            break;
        }
        default:
            Invalid(pattern);
        }
        out += Pad(text, width, left);
    }
    return out;
}

namespace {

// One section taken apart. Literals keep only the zone they stood in, not their place among the
// digits. A '#' before the point is not counted, since integer digits are never cut off.
struct TSection {
    QString Prefix;     // literals before the first digit placeholder
    QString Suffix;     // literals after the last one
    QString IntInside;  // literals among the integer placeholders
    QString FracInside; // literals among the fraction placeholders
    int IntZeros = 0;
    int FracZeros = 0;
    int FracHashes = 0;
    bool Thousands = false;
    bool AnyPlaceholder = false;
};

// Quote marks stay in the pieces because ScanSection still needs them, and a ';' inside them does
// not split. Empty pieces are kept so that positions hold: "0;;-" gives "0", "" and "-". The
// result has at least one entry.
QStringList SplitSections(const QString& pattern)
{
    QStringList r;
    QString cur;
    // Null outside quotes, otherwise the mark that closes them, so the other kind can stand inside
    // as text.
    QChar quote;
    for (QChar ch : pattern) {
        if (!quote.isNull()) {
            cur += ch;
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == u'"' || ch == u'\'') {
            quote = ch;
            cur += ch;
        } else if (ch == u';') {
            r << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    r << cur;
    return r;
}

TSection ScanSection(const QString& s)
{
    TSection sec;
    // Positions of the first and last digit placeholder, to tell prefix from suffix.
    qsizetype first = -1, last = -1;
    {
        QChar quote;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar ch = s[i];
            if (!quote.isNull()) {
                if (ch == quote)
                    quote = QChar();
                continue;
            }
            if (ch == u'"' || ch == u'\'') {
                quote = ch;
                continue;
            }
            if (ch == u'0' || ch == u'#' || ch == u'.' || ch == u',') {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
    }
    bool afterPoint = false;
    QChar quote;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        auto literal = [&](QChar c) {
            if (first < 0 || i < first)
                sec.Prefix += c;
            else if (i > last)
                sec.Suffix += c;
            else if (afterPoint)
                sec.FracInside += c;
            else
                sec.IntInside += c;
        };
        if (!quote.isNull()) {
            if (ch == quote)
                quote = QChar();
            else
                literal(ch);
            continue;
        }
        if (ch == u'"' || ch == u'\'') {
            quote = ch;
            continue;
        }
        switch (ch.unicode()) {
        case u'0':
            sec.AnyPlaceholder = true;
            if (afterPoint)
                ++sec.FracZeros;
            else
                ++sec.IntZeros;
            break;
        case u'#':
            sec.AnyPlaceholder = true;
            if (afterPoint)
                ++sec.FracHashes;
            break;
        case u'.':
            if (!afterPoint)
                afterPoint = true;
            break;
        case u',':
            // Marks no position: a comma anywhere outside quotes turns on grouping for the whole
            // integer part.
            sec.Thousands = true;
            break;
        default:
            literal(ch);
        }
    }
    return sec;
}

} // namespace

namespace {
// A pattern's sections as scanned, with whether each was given (an empty
// section is not one).
struct TScannedPattern {
    std::vector<TSection> Sections;
    std::vector<bool> Given;
};

// The sections of a pattern, scanned once a thread: a report formats the
// same few patterns thousands of times a page.
const TScannedPattern& ScannedPattern(const QString& pattern)
{
    // One cache per thread needs no lock. Use the returned reference before the next call on the
    // same thread, since adding a pattern may move or clear the entries.
    thread_local QHash<QString, TScannedPattern> scanned;
    if (const auto it = scanned.constFind(pattern); it != scanned.constEnd())
        return *it;
    // Bounds the memory when patterns keep changing. It comes before the insert so that the entry
    // returned survives.
    if (scanned.size() >= 256)
        scanned.clear();
    TScannedPattern p;
    for (const QString& section : SplitSections(pattern)) {
        p.Sections.push_back(ScanSection(section));
        p.Given.push_back(!section.isEmpty());
    }
    return *scanned.insert(pattern, std::move(p));
}
} // namespace

QString FormatFloat(const QString& pattern, const Exact& value)
{
    if (pattern.isEmpty())
        return value.ToString();
    const TScannedPattern& scanned = ScannedPattern(pattern);
    const auto given = [&](size_t i) { return i < scanned.Given.size() && scanned.Given[i]; };
    static const TSection kNone;
    const auto section = [&](size_t i) -> const TSection& { return i < scanned.Sections.size() ? scanned.Sections[i] : kNone; };

    size_t chosen = 0;
    // Without a negative section, a negative stays with the first one and gets its minus further
    // down.
    if (value.Sign() < 0 && given(1))
        chosen = 1;
    const TSection* sec = &section(chosen);
    // |value| at the section's decimals: its digits, the point among them.
    QString digits = value.Abs().ToString(sec->FracZeros + sec->FracHashes, TRoundingMode::HalfAwayFromZero);
    const bool roundsToZero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    // The rounded value decides. -0.004 with "0.00;(0.00);-" moves to the third section and gives
    // "-"; with "0.00;(0.00)" it returns to the first and gives "0.00". The digits are made again
    // because the new section may have other decimals.
    if (roundsToZero && (given(2) || chosen == 1)) {
        chosen = given(2) ? 2 : 0;
        sec = &section(chosen);
        digits = Exact(0).ToString(sec->FracZeros + sec->FracHashes, TRoundingMode::HalfAwayFromZero);
    }
    // A section of text alone, such as "-" for zero, shows no digits.
    if (!sec->AnyPlaceholder)
        return sec->Prefix + sec->IntInside + sec->FracInside + sec->Suffix;

    const qsizetype point = digits.indexOf(u'.');
    const qsizetype intEnd = point < 0 ? digits.size() : point;
    // Optional fraction digits ('#') are dropped when they are trailing zeros.
    qsizetype fracEnd = digits.size();
    // "0.0#" cuts 2.00 to 2.0 and stops there, as FracZeros digits must remain.
    while (point >= 0 && fracEnd - point - 1 > sec->FracZeros && digits[fracEnd - 1] == u'0')
        --fracEnd;
    // The integer part: at least IntZeros digits; none when it is 0 and no
    // '0' asks for it.
    qsizetype lead = 0;
    while (lead < intEnd && digits[lead] == u'0')
        ++lead;
    // "000" with 7 shows three digits, two of them padding: "007". "#.00" with 0.5 shows none:
    // ".50".
    const qsizetype shown = std::max<qsizetype>(intEnd - lead, sec->IntZeros);
    const qsizetype padding = shown - (intEnd - lead);

    QString r;
    r.reserve(sec->Prefix.size() + 1 + shown + shown / 3 + sec->IntInside.size() + (fracEnd - intEnd) + sec->FracInside.size() + sec->Suffix.size());
    r += sec->Prefix;
    // Only the first section gets a minus; a negative section has to bring its own sign or
    // brackets. The minus follows the prefix: "$0" with -5 gives "$-5".
    if (chosen == 0 && value.Sign() < 0 && !roundsToZero)
        r += u'-';
    for (qsizetype i = 0; i < shown; ++i) {
        // Counts padding zeros too: "0,000" with 7 gives "0,007".
        if (sec->Thousands && i > 0 && (shown - i) % 3 == 0)
            r += u',';
        r += i < padding ? QChar(u'0') : digits[lead + i - padding];
    }
    r += sec->IntInside;
    // The point appears only with a digit after it: "0.##" with 2 gives "2".
    if (point >= 0 && fracEnd > point + 1)
        r += QStringView(digits).mid(point, fracEnd - point);
    r += sec->FracInside;
    r += sec->Suffix;
    return r;
}

QString NumericEditFormat(const QString& displayFormat)
{
    QString r;
    QChar quote;
    for (const QChar ch : displayFormat) {
        // Quoted text is copied before the tests for ';' and ',', so neither ends the format nor
        // is dropped inside quotes. The marks are copied too, since the result is again a pattern.
        if (!quote.isNull()) {
            r += ch;
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == u';')
            break;
        if (ch == u'"' || ch == u'\'')
            quote = ch;
        if (ch != u',')
            r += ch;
    }
    return r;
}
