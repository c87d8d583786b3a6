// The routines every script can call: arithmetic, text and dates, as the
// Pascal run-time units System, SysUtils, Math, DateUtils and StrUtils offer
// them. Nothing here reaches files, processes, the network or the database.
//
// Money stays exact: a Currency through Abs, Sqr, Int, Frac, Trunc, Round,
// Ceil, Floor, RoundTo, SimpleRoundTo, Min, Max, EnsureRange or IfThen never
// passes through a double. Every routine that walks or builds a text counts
// that work (and the text's memory) against the run's limits.
//
// Their meaning is the Pascal run-time's, which the companies' scripts were
// written against: Round and RoundTo round ties to even (RoundTo on the
// value's decimal form), SimpleRoundTo ties away from zero; DayOfWeek
// counts from Sunday = 1, DayOfTheWeek from Monday = 1; IncMonth and IncYear
// keep the day within the month; EndOf... is the last millisecond;
// UpperCase and CompareText change only a to z, the Ansi ones every
// letter; StrToInt reads "$" hexadecimal; texts are read with "." as the
// decimal point whatever the machine's language.

#include <QtCore/QDate>
#include <algorithm>
#include <cmath>

#include "Format.h"
#include "Script.Nodes.h"

namespace ScriptEngine {

namespace {

using K = TScriptValueKind;

// Day 0 of a script's date, as a Julian day number (2415019). Date routines turn a day count into
// a QDate by adding it and back by taking it away, so day 2 is Julian day 2415021, 1 January 1900.
const int64_t kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();
// The average month and year of DateUtils' MonthsBetween and YearsBetween
// (30.4375 and 365.25 days), in milliseconds.
constexpr int64_t kApproxMsPerMonth = 2'629'800'000;
// Exactly twelve of the months above, so YearsBetween gives the same number as MonthsBetween
// divided by 12. A span of 365 days is 31,536,000,000 ms, a little under this unit, and so counts
// as 0 years.
constexpr int64_t kApproxMsPerYear = 31'557'600'000;

// A row holds the name in small letters (FindBuiltin compares it exactly), the id, the least and
// the greatest number of arguments, and one letter for each argument up to that greatest number.
// The letter r stands where Eval stores a result back into the argument, so it must agree with the
// Store calls there. A new row also needs a case in BuiltinType and in Eval; without them its type
// is Variant and its result an empty value.
const TBuiltinInfo kBuiltins[] = {
    // System
    {"abs", TBuiltin::Abs, 1, 1, "n"},
    {"sqr", TBuiltin::Sqr, 1, 1, "n"},
    {"sqrt", TBuiltin::Sqrt, 1, 1, "n"},
    {"int", TBuiltin::Int, 1, 1, "n"},
    {"frac", TBuiltin::Frac, 1, 1, "n"},
    {"trunc", TBuiltin::Trunc, 1, 1, "n"},
    {"round", TBuiltin::Round, 1, 1, "n"},
    {"odd", TBuiltin::Odd, 1, 1, "i"},
    {"ord", TBuiltin::Ord, 1, 1, "O"},
    {"chr", TBuiltin::Chr, 1, 1, "i"},
    {"succ", TBuiltin::Succ, 1, 1, "O"},
    {"pred", TBuiltin::Pred, 1, 1, "O"},
    {"length", TBuiltin::Length, 1, 1, "A"},
    {"copy", TBuiltin::Copy, 2, 3, "sii"},
    {"pos", TBuiltin::Pos, 2, 2, "ss"},
    {"insert", TBuiltin::Insert, 3, 3, "sri"},
    {"delete", TBuiltin::Delete, 3, 3, "rii"},
    {"stringofchar", TBuiltin::StringOfChar, 2, 2, "si"},
    {"inc", TBuiltin::Inc, 1, 2, "ri"},
    {"dec", TBuiltin::Dec, 1, 2, "ri"},
    {"include", TBuiltin::Include, 2, 2, "rO"},
    {"exclude", TBuiltin::Exclude, 2, 2, "rO"},
    {"setlength", TBuiltin::SetLength, 2, 2, "ri"},
    {"high", TBuiltin::High, 1, 1, "A"},
    {"low", TBuiltin::Low, 1, 1, "A"},
    {"assigned", TBuiltin::Assigned, 1, 1, "o"},
    // SysUtils
    {"inttostr", TBuiltin::IntToStr, 1, 1, "i"},
    {"inttohex", TBuiltin::IntToHex, 2, 2, "ii"},
    {"strtoint", TBuiltin::StrToInt, 1, 1, "s"},
    {"strtointdef", TBuiltin::StrToIntDef, 2, 2, "si"},
    {"trystrtoint", TBuiltin::TryStrToInt, 2, 2, "sr"},
    {"floattostr", TBuiltin::FloatToStr, 1, 1, "n"},
    {"strtofloat", TBuiltin::StrToFloat, 1, 1, "s"},
    {"strtofloatdef", TBuiltin::StrToFloatDef, 2, 2, "sn"},
    {"trystrtofloat", TBuiltin::TryStrToFloat, 2, 2, "sr"},
    {"strtocurr", TBuiltin::StrToCurr, 1, 1, "s"},
    {"strtocurrdef", TBuiltin::StrToCurrDef, 2, 2, "sn"},
    {"booltostr", TBuiltin::BoolToStr, 1, 2, "bb"},
    {"format", TBuiltin::Format, 2, 2, "sF"},
    {"formatfloat", TBuiltin::FormatFloat, 2, 2, "sn"},
    {"trim", TBuiltin::Trim, 1, 1, "s"},
    {"trimleft", TBuiltin::TrimLeft, 1, 1, "s"},
    {"trimright", TBuiltin::TrimRight, 1, 1, "s"},
    {"uppercase", TBuiltin::UpperCase, 1, 1, "s"},
    {"lowercase", TBuiltin::LowerCase, 1, 1, "s"},
    {"ansiuppercase", TBuiltin::AnsiUpperCase, 1, 1, "s"},
    {"ansilowercase", TBuiltin::AnsiLowerCase, 1, 1, "s"},
    {"comparetext", TBuiltin::CompareText, 2, 2, "ss"},
    {"sametext", TBuiltin::SameText, 2, 2, "ss"},
    {"quotedstr", TBuiltin::QuotedStr, 1, 1, "s"},
    {"stringreplace", TBuiltin::StringReplace, 4, 4, "sssS"},
    {"isleapyear", TBuiltin::IsLeapYear, 1, 1, "i"},
    {"encodedate", TBuiltin::EncodeDate, 3, 3, "iii"},
    {"encodetime", TBuiltin::EncodeTime, 4, 4, "iiii"},
    {"decodedate", TBuiltin::DecodeDate, 4, 4, "nrrr"},
    {"decodetime", TBuiltin::DecodeTime, 5, 5, "nrrrr"},
    {"now", TBuiltin::Now, 0, 0, ""},
    {"date", TBuiltin::Date, 0, 0, ""},
    {"time", TBuiltin::Time, 0, 0, ""},
    {"dayofweek", TBuiltin::DayOfWeek, 1, 1, "n"},
    {"incmonth", TBuiltin::IncMonth, 1, 2, "ni"},
    // Math
    {"min", TBuiltin::Min, 2, 2, "nn"},
    {"max", TBuiltin::Max, 2, 2, "nn"},
    {"power", TBuiltin::Power, 2, 2, "nn"},
    {"ceil", TBuiltin::Ceil, 1, 1, "n"},
    {"floor", TBuiltin::Floor, 1, 1, "n"},
    {"roundto", TBuiltin::RoundTo, 2, 2, "ni"},
    {"simpleroundto", TBuiltin::SimpleRoundTo, 1, 2, "ni"},
    {"simpleroundtoex", TBuiltin::SimpleRoundToEx, 1, 2, "ni"},
    {"sign", TBuiltin::Sign, 1, 1, "n"},
    {"inrange", TBuiltin::InRange, 3, 3, "nnn"},
    {"ensurerange", TBuiltin::EnsureRange, 3, 3, "nnn"},
    {"comparevalue", TBuiltin::CompareValue, 2, 2, "nn"},
    {"ifthen", TBuiltin::IfThen, 2, 3, "baa"},
    // DateUtils
    {"dateof", TBuiltin::DateOf, 1, 1, "n"},
    {"timeof", TBuiltin::TimeOf, 1, 1, "n"},
    {"yearof", TBuiltin::YearOf, 1, 1, "n"},
    {"monthof", TBuiltin::MonthOf, 1, 1, "n"},
    {"dayof", TBuiltin::DayOf, 1, 1, "n"},
    {"hourof", TBuiltin::HourOf, 1, 1, "n"},
    {"minuteof", TBuiltin::MinuteOf, 1, 1, "n"},
    {"secondof", TBuiltin::SecondOf, 1, 1, "n"},
    {"dayoftheweek", TBuiltin::DayOfTheWeek, 1, 1, "n"},
    {"daysinamonth", TBuiltin::DaysInAMonth, 2, 2, "ii"},
    {"daysinayear", TBuiltin::DaysInAYear, 1, 1, "i"},
    {"daysinmonth", TBuiltin::DaysInMonth, 1, 1, "n"},
    {"isvaliddate", TBuiltin::IsValidDate, 3, 3, "iii"},
    {"encodedatetime", TBuiltin::EncodeDateTime, 7, 7, "iiiiiii"},
    {"decodedatetime", TBuiltin::DecodeDateTime, 8, 8, "nrrrrrrr"},
    {"startofthemonth", TBuiltin::StartOfTheMonth, 1, 1, "n"},
    {"endofthemonth", TBuiltin::EndOfTheMonth, 1, 1, "n"},
    {"startofamonth", TBuiltin::StartOfAMonth, 2, 2, "ii"},
    {"endofamonth", TBuiltin::EndOfAMonth, 2, 2, "ii"},
    {"incyear", TBuiltin::IncYear, 1, 2, "ni"},
    {"incday", TBuiltin::IncDay, 1, 2, "ni"},
    {"inchour", TBuiltin::IncHour, 1, 2, "ni"},
    {"incminute", TBuiltin::IncMinute, 1, 2, "ni"},
    {"yearsbetween", TBuiltin::YearsBetween, 2, 2, "nn"},
    {"monthsbetween", TBuiltin::MonthsBetween, 2, 2, "nn"},
    {"daysbetween", TBuiltin::DaysBetween, 2, 2, "nn"},
    {"hoursbetween", TBuiltin::HoursBetween, 2, 2, "nn"},
    {"minutesbetween", TBuiltin::MinutesBetween, 2, 2, "nn"},
    {"comparedate", TBuiltin::CompareDate, 2, 2, "nn"},
    {"samedate", TBuiltin::SameDate, 2, 2, "nn"},
    // StrUtils
    {"leftstr", TBuiltin::LeftStr, 2, 2, "si"},
    {"rightstr", TBuiltin::RightStr, 2, 2, "si"},
    {"midstr", TBuiltin::MidStr, 3, 3, "sii"},
    {"reversestring", TBuiltin::ReverseString, 1, 1, "s"},
    {"posex", TBuiltin::PosEx, 2, 3, "ssi"},
    {"containsstr", TBuiltin::ContainsStr, 2, 2, "ss"},
    {"containstext", TBuiltin::ContainsText, 2, 2, "ss"},
    {"startsstr", TBuiltin::StartsStr, 2, 2, "ss"},
    {"startstext", TBuiltin::StartsText, 2, 2, "ss"},
    {"endsstr", TBuiltin::EndsStr, 2, 2, "ss"},
    {"endstext", TBuiltin::EndsText, 2, 2, "ss"},
};

// Division that rounds down, where C++ rounds toward zero. The days before the epoch depend on it:
// one millisecond before day 0 is -1, and -1 / 86400000 would be day 0, while this gives day -1. b
// must not be 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    // A remainder with a and b of different signs means the true quotient is negative and was cut
    // upward, so it goes one down. An exact quotient such as -86400000 / 86400000 stays -1.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The calendar day of a moment given in milliseconds from the epoch; the time of day is dropped by
// rounding down, also for moments before the epoch.
QDate DateOfMs(int64_t ms)
{
    return QDate::fromJulianDay(FloorDiv(ms, TDateTime::MsPerDay) + kEpochJulianDay);
}

// The milliseconds since midnight, from 0 to MsPerDay - 1 even for a negative moment: -1 gives
// 86400000 - 1, which is 23:59:59.999 of 29 December 1899. The hour, minute and second routines
// rely on this not being negative.
int64_t TimeOfMs(int64_t ms)
{
    return ms - FloorDiv(ms, TDateTime::MsPerDay) * TDateTime::MsPerDay;
}

// Joins a calendar day and a time of day into a script date, the reverse of DateOfMs and TimeOfMs.
// An invalid QDate, or a year outside 1 to 9999, ends in a script error at pos, so callers may
// pass the result of QDate arithmetic unchecked.
TScriptValue DateValue(const QDate& d, int64_t timeMs, const TPos& pos)
{
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        Fail(pos, QStringLiteral("Date out of range"));
    return TScriptValue(TDateTime::FromMs((d.toJulianDay() - kEpochJulianDay) * TDateTime::MsPerDay + timeMs));
}

// Adds n units of a fixed length to a moment. Script numbers can be any 64-bit value, so the
// product and the sum are both tested for overflow before ms is compared with the limits, which
// are day counts on either side of the epoch.
TScriptValue AddMs(int64_t dateMs, int64_t n, int64_t unit, const TPos& pos)
{
    int64_t add = 0, ms = 0;
    if (__builtin_mul_overflow(n, unit, &add) || __builtin_add_overflow(dateMs, add, &ms)
        || ms > 3000000LL * TDateTime::MsPerDay || ms < -700000LL * TDateTime::MsPerDay)
        Fail(pos, QStringLiteral("Date out of range"));
    return TScriptValue(TDateTime::FromMs(ms));
}

// Adds calendar months, forwards or backwards, and keeps the time of day. The date and the time
// are split first because a month has no fixed length in milliseconds.
TScriptValue AddMonths(int64_t dateMs, int64_t months, const TPos& pos)
{
    // 120000 months are 10000 years, more than the span of years DateValue accepts, so no usable
    // step is refused. The test must stand before the cast to int below, which could otherwise cut
    // a large number down to a harmless-looking one.
    if (months < -120000 || months > 120000)
        Fail(pos, QStringLiteral("Date out of range"));
    // QDate keeps the day where the month has it and takes the month's last
    // day otherwise (31 January + 1 month: 28 or 29 February).
    return DateValue(DateOfMs(dateMs).addMonths(int(months)), TimeOfMs(dateMs), pos);
}

// Gives the year as an int once it is known to lie in 1 to 9999. Callers hand the result straight
// to QDate, which takes int and would see a shortened value if the test came after the cast.
int CheckedYear(int64_t y, const TPos& pos)
{
    if (y < 1 || y > 9999)
        Fail(pos, QStringLiteral("Invalid argument: year %1").arg(y));
    return int(y);
}

int CheckedMonth(int64_t m, const TPos& pos)
{
    if (m < 1 || m > 12)
        Fail(pos, QStringLiteral("Invalid argument: month %1").arg(m));
    return int(m);
}

// Answers without raising an error, since IsValidDate needs a plain yes or no. The comparisons
// come before the casts to int: a month of 4294967297 would become 1 when cast. QDate::isValid
// then decides what the ranges cannot, such as 29 February in a common year.
bool ValidDate(int64_t y, int64_t m, int64_t d)
{
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= 31 && QDate::isValid(int(y), int(m), int(d));
}

// Hour 24 and second 60 are refused, so a time that passes stays below one full day and can be
// added to a date without moving it to the next.
bool ValidTime(int64_t h, int64_t n, int64_t s, int64_t ms)
{
    return h >= 0 && h <= 23 && n >= 0 && n <= 59 && s >= 0 && s <= 59 && ms >= 0 && ms <= 999;
}

// For results of floating point work on finite operands: an overflow gives infinity and an
// undefined power gives NaN, and both become a script error here instead of travelling on as a
// value.
TScriptValue CheckedReal(double d, const TPos& pos)
{
    if (!std::isfinite(d))
        Fail(pos, QStringLiteral("Invalid floating point operation"));
    return TScriptValue::FromDouble(d);
}

// Converts a double that the caller has already rounded. The cast to int64_t is undefined outside
// the range, so the range is tested first.
int64_t WholeOf(double d, const TPos& pos)
{
    // The bound is 2 to the power 63. That value itself does not fit in int64_t, hence >= above,
    // while its negative does fit, hence < below.
    if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18)
        Fail(pos, QStringLiteral("Integer overflow"));
    return int64_t(d);
}

// Turns an exact result into an amount, and an amount too large for Currency into a script error
// at pos. Nothing is returned after the catch, so this relies on Fail not coming back.
Currency ToMoney(const Exact& e, const TPos& pos)
{
    try {
        return e.ToCurrency();
    } catch (const EOverflow&) {
        Fail(pos, QStringLiteral("Currency overflow"));
    }
}

// The platform's SimpleRoundTo: half away from zero, in floating point.
double SimpleRoundTo(double v, int digits)
{
    double factor = 1;
    for (int i = 0; i < std::abs(digits); ++i)
        factor *= 10;
    // Built as a whole power of ten and then inverted once, so that just one division rounds, and
    // not one for each digit.
    if (digits < 0)
        factor = 1 / factor;
    return v < 0 ? std::trunc(v / factor - 0.5) * factor : std::trunc(v / factor + 0.5) * factor;
}

// Exact values, or the decimal form of a Double (15 significant digits).
Exact ExactOf(const TScriptValue& v, const TPos& pos, TRun* run)
{
    switch (v.Kind()) {
    case K::Currency: return Exact(*v.Get<Currency>());
    case K::Integer: return Exact(*v.Get<int64_t>());
    case K::DateTime: return Exact::Ratio(v.Get<TDateTime>()->Ms(), TDateTime::MsPerDay);
    default: {
        const double d = ToDouble(v, pos, run);
        if (!std::isfinite(d))
            Fail(pos, QStringLiteral("Invalid floating point operation"));
        try {
            return ScriptDoubleToExact(d);
        } catch (const Exception& e) {
            Fail(pos, e.Message());
        }
    }
    }
}

// The kind Min, Max, EnsureRange and IfThen answer for two kinds of number:
// both the same kind, or the wider one (a Double when either is one; a
// Currency next to a whole number).
const TType* NumberType(const TType* a, const TType* b)
{
    if (a->Kind == TK::Variant || b->Kind == TK::Variant)
        return &Types::Variant;
    // Two whole numbers answer Int64 whichever integer type a is. Two dates stay a date, which is
    // why this test stands before the one that makes a date next to another kind a Double.
    if (a->Kind == b->Kind)
        return a->Kind == TK::Integer ? &Types::Int64 : a;
    if (a->Kind == TK::Double || b->Kind == TK::Double || a->Kind == TK::DateTime || b->Kind == TK::DateTime)
        return &Types::Double;
    // What is left is a whole number next to a Currency, given that callers pass numeric types.
    return &Types::Currency;
}

// w, one of values, in the kind NumberType gives their kinds.
TScriptValue InKindOf(const TScriptValue& w, std::initializer_list<const TScriptValue*> values, const TPos& pos, TRun* run)
{
    bool same = true, floating = false, money = false;
    for (const TScriptValue* v : values) {
        const K k = v->Kind();
        same = same && k == w.Kind();
        floating = floating || k == K::Double || k == K::DateTime;
        money = money || k == K::Currency;
    }
    // Returned untouched, so two amounts or two dates do not pass through a conversion.
    if (same)
        return w;
    // Tested before money, because a Double or a date next to a Currency gives a Double, as in
    // NumberType.
    if (floating)
        return TScriptValue::FromDouble(ToDouble(w, pos, run));
    if (money)
        return Convert(w, &Types::Currency, pos, run);
    return w;
}

// Compares the values as they are and converts just the winner. On a tie the first argument wins,
// for Max through Ge and for Min through Le.
TScriptValue MinMax(bool max, const TScriptValue& a, const TScriptValue& b, const TPos& pos, TRun* run)
{
    const bool aWins = Compare(max ? TOp::Ge : TOp::Le, a, b, pos, run);
    return InKindOf(aWins ? a : b, {&a, &b}, pos, run);
}

// Gives -1, 0 or 1 for Sign and CompareValue, using the same Compare as the script's own
// operators. Values that are neither less nor greater count as equal.
int CompareSign(const TScriptValue& a, const TScriptValue& b, const TPos& pos, TRun* run)
{
    if (Compare(TOp::Lt, a, b, pos, run))
        return -1;
    return Compare(TOp::Gt, a, b, pos, run) ? 1 : 0;
}

// Changes the 26 plain letters and leaves accented ones as they are, so the length stays the same.
// The loop writes into r, which gets its own copy of the shared text, and s is not altered.
QString AsciiCase(const QString& s, bool upper)
{
    QString r = s;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (upper && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (!upper && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    return r;
}

// SysUtils' CompareText: letters a to z compared as capitals; the difference
// of the first characters that differ, else of the lengths.
int64_t CompareAsciiText(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        // Folding to capitals and not to small letters decides the order of the signs between Z
        // and a: 'a' becomes 65 and so sorts before '_', which is 95.
        if (x >= u'a' && x <= u'z')
            x -= 32;
        if (y >= u'a' && y <= u'z')
            y -= 32;
        if (x != y)
            return int64_t(x) - int64_t(y);
    }
    return int64_t(a.size()) - int64_t(b.size());
}

// The blanks of Trim: every character up to the space, control characters too.
bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// Widths and precisions come from the pattern only, and stay small: a
// script cannot make Format build a text of any length it likes.
void CheckFormatPattern(const QString& pattern, const TPos& pos)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%')
            continue;
        // A doubled percent sign is a literal one; stepping over both keeps the second from being
        // read as the start of a specifier.
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            ++i;
            continue;
        }
        int digits = 0;
        for (++i; i < pattern.size() && (pattern[i].isDigit() || pattern[i] == u'.' || pattern[i] == u'-'
                 || pattern[i] == u':' || pattern[i] == u'*');
             ++i) {
            if (pattern[i] == u'*')
                Fail(pos, QStringLiteral("Format: widths and precisions taken from the arguments ('*') are not supported"));
            // A point, colon or minus sign starts the count again, so index, width and precision
            // are measured apart: '%10.3f' counts 1, 2, 0, 1 and passes, while '%1000d' reaches 4
            // and fails.
            digits = pattern[i].isDigit() ? digits + 1 : 0;
            if (digits > 3)
                Fail(pos, QStringLiteral("Format: a width or precision above 999 is not supported"));
        }
    }
}

// Turns the bracketed list of a script into the arguments Format takes, in the same order. A value
// that is no array is an error, but an array that was never filled (a null pointer) is simply an
// empty list.
std::vector<TFormatArg> FormatArgs(const TScriptValue& list, const TPos& pos)
{
    std::vector<TFormatArg> args;
    const TScriptArrayPtr* a = list.Get<TScriptArrayPtr>();
    if (!a)
        Fail(pos, QStringLiteral("Format needs its arguments in brackets: Format('...', [a, b])"));
    if (!*a)
        return args;
    for (const TScriptValue& v : (*a)->Items) {
        switch (v.Kind()) {
        // The cast fixes which TFormatArg constructor is chosen, whatever built-in type int64_t
        // stands for on the platform.
        case K::Integer: args.emplace_back((long long)*v.Get<int64_t>()); break;
        // A Double goes in as its decimal form, so Format rounds the digits a reader would see and
        // not the binary value behind them.
        case K::Double: args.emplace_back(ScriptDoubleToExact(*v.Get<double>())); break;
        case K::Currency: args.emplace_back(*v.Get<Currency>()); break;
        case K::String: args.emplace_back(*v.Get<QString>()); break;
        default:
            Fail(pos, QStringLiteral("Format does not take an argument of type %1").arg(v.KindName()));
        }
    }
    return args;
}

// Arrays answer their number of items, 0 when the pointer is null; other kinds answer the length
// of their text. Texts are counted in UTF-16 units, the same units the other text routines index
// by.
TScriptValue Length(const TScriptValue& v, const TPos& pos)
{
    if (const TScriptArrayPtr* a = v.Get<TScriptArrayPtr>())
        return TScriptValue(int64_t(*a ? (*a)->Items.size() : 0));
    return TScriptValue(int64_t(ToStr(v, pos).size()));
}

// The characters from index (from 1), count of them, as Copy takes them: an
// index below 1 counts from 1, a text too short gives what there is.
QString Slice(const QString& s, int64_t index, int64_t count)
{
    if (index < 1)
        index = 1;
    // Leaving here for an index past the end keeps the subtraction below at 1 or more, which also
    // lets callers pass the greatest int64_t as a count meaning the rest of the text.
    if (index > s.size() || count <= 0)
        return QString();
    count = std::min<int64_t>(count, s.size() - index + 1);
    return s.mid(qsizetype(index - 1), qsizetype(count));
}

// One pass from left to right (a text of many matches is not moved again
// for each one).
QString Replace(const QString& s, const QString& from, const QString& to, bool all, Qt::CaseSensitivity cs,
    int64_t& matches)
{
    matches = 0;
    // An empty search text is found at each position without moving forward, so the loop below
    // would not end.
    if (from.isEmpty())
        return s;
    QString r;
    qsizetype done = 0;
    for (qsizetype at = s.indexOf(from, 0, cs); at >= 0; at = s.indexOf(from, done, cs)) {
        ++matches;
        // Memory is set aside at the first match, with room for one match's growth, so a text
        // without a match costs no allocation.
        if (r.isNull())
            r.reserve(s.size() + (to.size() > from.size() ? to.size() - from.size() : 0));
        r.append(QStringView(s).mid(done, at - done));
        r.append(to);
        done = at + from.size();
        if (!all)
            break;
    }
    // done moves past a match of at least one character, so 0 here means nothing was found and s
    // can be returned as it is.
    if (done == 0)
        return s;
    r.append(QStringView(s).mid(done));
    return r;
}

// A decimal text with an optional exponent ("1.5E3", "-2.5e-3"), read
// exactly: the exponent moves the decimal point within the digits, so no
// digit passes through a double. Digits beyond twelve decimals are kept as
// one sticky digit, which leaves every rounding to four decimals as the full
// text would give it.
bool ScriptTryParseExact(QStringView t, Exact& out)
{
    const qsizetype e = t.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e < 0)
        return Exact::TryParse(t, out);
    bool ok = false;
    const int exponent = t.mid(e + 1).toInt(&ok);
    QStringView m = t.left(e);
    // The part before the exponent must be a number in its own right, so the code below can count
    // on digits with at most one sign and one point.
    if (!ok || !Exact::TryParse(m, out))
        return false;
    const bool negative = m.startsWith(u'-');
    if (m.startsWith(u'-') || m.startsWith(u'+'))
        m = m.mid(1);
    const qsizetype dot = m.indexOf(u'.');
    QString digits = dot < 0 ? m.toString() : m.left(dot).toString() + m.mid(dot + 1).toString();
    // Kept in 64 bits, because a length added to an exponent near the limit of int would overflow.
    int64_t point = (dot < 0 ? m.size() : dot) + int64_t(exponent); // digits before the point
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == u'0')
        ++lead;
    digits.remove(0, lead);
    // Dropping a leading zero moves the point along with it. '0.005E2' starts as 0005 with the
    // point at 3; three zeros go, leaving 5 with the point at 0, which is 0.5.
    point -= lead;
    if (digits.isEmpty() || point < -12) { // zero, or below every decimal kept
        out = Exact();
        return true;
    }
    // This also bounds the padding with zeros below: without it a short text such as
    // '1E2000000000' would ask for two thousand million digits.
    if (point > 20) // beyond any amount
        return false;
    QString whole = QStringLiteral("0"), fraction;
    if (point > 0) {
        whole = digits.left(point).leftJustified(int(point), u'0');
        fraction = digits.mid(point);
    } else {
        // The point is 0 or negative here and not below -12, so at most twelve zeros are put in
        // front.
        fraction = QString(int(-point), u'0') + digits;
    }
    if (fraction.size() > 12) {
        const QStringView cut = QStringView(fraction).mid(12);
        // The sticky digit is added just when something other than zero is cut off. It tells a
        // true tie from a value slightly above it: 0.00005 followed by a far-off 1 must round up,
        // whereas 0.00005 exactly is a tie.
        const bool rest = std::any_of(cut.begin(), cut.end(), [](QChar c) { return c != u'0'; });
        fraction = fraction.left(12) + (rest ? QStringLiteral("1") : QString());
    }
    return Exact::TryParse(QString(negative ? QStringLiteral("-") : QString()) + whole + u'.' + fraction, out);
}

} // namespace

// Finds a routine by its name in small letters, or gives nullptr. The caller must lower the case
// first, since the lookup is exact.
const TBuiltinInfo* FindBuiltin(const QString& lowerName)
{
    // Filled at the first call and then kept; the language makes that first fill happen once even
    // with several threads. The pointers stay valid because they point into the constant table
    // kBuiltins.
    static const QHash<QString, const TBuiltinInfo*> byName = [] {
        QHash<QString, const TBuiltinInfo*> h;
        for (const TBuiltinInfo& b : kBuiltins)
            h.insert(QLatin1String(b.Name), &b);
        return h;
    }();
    return byName.value(lowerName, nullptr);
}

// The type of a call as known from its arguments' declared types, before it runs. Eval must
// produce a value of the same kind in the matching case, so the two switches have to be changed
// together. Most routines have a fixed type; the last groups derive it from the arguments.
const TType* BuiltinType(TBuiltin id, const std::vector<TExprPtr>& args)
{
    // A missing argument counts as Variant, so an optional one left out cannot lead to a read past
    // the end of args.
    auto arg = [&](size_t i) { return i < args.size() ? args[i]->Type : &Types::Variant; };
    switch (id) {
    case TBuiltin::Trunc:
    case TBuiltin::Round:
    case TBuiltin::Ceil:
    case TBuiltin::Floor:
    case TBuiltin::Ord:
    case TBuiltin::StrToInt:
    case TBuiltin::StrToIntDef:
    case TBuiltin::Pos:
    case TBuiltin::PosEx:
    case TBuiltin::Length:
    case TBuiltin::CompareText:
    case TBuiltin::Sign:
    case TBuiltin::CompareValue:
    case TBuiltin::CompareDate:
    case TBuiltin::DayOfWeek:
    case TBuiltin::DayOfTheWeek:
    case TBuiltin::DaysInAMonth:
    case TBuiltin::DaysInAYear:
    case TBuiltin::DaysInMonth:
    case TBuiltin::YearOf:
    case TBuiltin::MonthOf:
    case TBuiltin::DayOf:
    case TBuiltin::HourOf:
    case TBuiltin::MinuteOf:
    case TBuiltin::SecondOf:
    case TBuiltin::YearsBetween:
    case TBuiltin::MonthsBetween:
    case TBuiltin::DaysBetween:
    case TBuiltin::HoursBetween:
    case TBuiltin::MinutesBetween:
    case TBuiltin::High:
    case TBuiltin::Low: return &Types::Int64;
    case TBuiltin::Sqrt:
    case TBuiltin::Power:
    case TBuiltin::StrToFloat:
    case TBuiltin::StrToFloatDef: return &Types::Double;
    case TBuiltin::StrToCurr:
    case TBuiltin::StrToCurrDef: return &Types::Currency;
    case TBuiltin::Chr: return &Types::Char;
    case TBuiltin::IntToStr:
    case TBuiltin::IntToHex:
    case TBuiltin::FloatToStr:
    case TBuiltin::BoolToStr:
    case TBuiltin::Format:
    case TBuiltin::FormatFloat:
    case TBuiltin::Trim:
    case TBuiltin::TrimLeft:
    case TBuiltin::TrimRight:
    case TBuiltin::UpperCase:
    case TBuiltin::LowerCase:
    case TBuiltin::AnsiUpperCase:
    case TBuiltin::AnsiLowerCase:
    case TBuiltin::QuotedStr:
    case TBuiltin::StringReplace:
    case TBuiltin::StringOfChar:
    case TBuiltin::Copy:
    case TBuiltin::LeftStr:
    case TBuiltin::RightStr:
    case TBuiltin::MidStr:
    case TBuiltin::ReverseString: return &Types::String;
    case TBuiltin::Odd:
    case TBuiltin::TryStrToInt:
    case TBuiltin::TryStrToFloat:
    case TBuiltin::SameText:
    case TBuiltin::IsLeapYear:
    case TBuiltin::IsValidDate:
    case TBuiltin::InRange:
    case TBuiltin::SameDate:
    case TBuiltin::ContainsStr:
    case TBuiltin::ContainsText:
    case TBuiltin::StartsStr:
    case TBuiltin::StartsText:
    case TBuiltin::EndsStr:
    case TBuiltin::EndsText:
    case TBuiltin::Assigned: return &Types::Boolean;
    case TBuiltin::EncodeDate:
    case TBuiltin::EncodeTime:
    case TBuiltin::EncodeDateTime:
    case TBuiltin::DateOf:
    case TBuiltin::TimeOf:
    case TBuiltin::StartOfTheMonth:
    case TBuiltin::EndOfTheMonth:
    case TBuiltin::StartOfAMonth:
    case TBuiltin::EndOfAMonth:
    case TBuiltin::IncYear:
    case TBuiltin::IncMonth:
    case TBuiltin::IncDay:
    case TBuiltin::IncHour:
    case TBuiltin::IncMinute:
    case TBuiltin::Now:
    case TBuiltin::Date:
    case TBuiltin::Time: return &Types::DateTime;
    case TBuiltin::Insert:
    // Routines that work by storing into a variable have no value of their own; Eval returns an
    // empty TScriptValue for them.
    case TBuiltin::Delete:
    case TBuiltin::DecodeDate:
    case TBuiltin::DecodeTime:
    case TBuiltin::DecodeDateTime:
    case TBuiltin::Inc:
    case TBuiltin::Dec:
    case TBuiltin::Include:
    case TBuiltin::Exclude:
    case TBuiltin::SetLength: return &Types::Void;
    case TBuiltin::Succ:
    case TBuiltin::Pred:
        // The result keeps the argument's ordinal kind. A text counts as a character here, because
        // Eval accepts it just when it holds a single one.
        switch (arg(0)->Kind) {
        case TK::Integer: return &Types::Int64;
        case TK::Char:
        case TK::String: return &Types::Char;
        case TK::Boolean: return &Types::Boolean;
        default: return &Types::Variant;
        }
    case TBuiltin::Int:
    case TBuiltin::Frac:
    case TBuiltin::Abs:
    case TBuiltin::Sqr:
        switch (arg(0)->Kind) {
        case TK::Integer: return &Types::Int64;
        case TK::Currency: return &Types::Currency;
        case TK::Variant: return &Types::Variant;
        // Dates fall in here too: Int, Frac, Abs and Sqr of a date are worked out on its day count
        // and give a Double.
        default: return &Types::Double;
        }
    case TBuiltin::RoundTo:
    case TBuiltin::SimpleRoundTo:
    case TBuiltin::SimpleRoundToEx:
        switch (arg(0)->Kind) {
        case TK::Currency: return &Types::Currency;
        case TK::Variant: return &Types::Variant;
        // A whole number also becomes a Double when rounded, unlike with Abs or Int, since Eval
        // returns these results through FromDouble.
        default: return &Types::Double;
        }
    case TBuiltin::Min:
    case TBuiltin::Max: return NumberType(arg(0), arg(1));
    // The rule for two types is applied twice: a whole number, a Currency and a Double first give
    // Currency and then Double.
    case TBuiltin::EnsureRange: return NumberType(NumberType(arg(0), arg(1)), arg(2));
    case TBuiltin::IfThen: {
        const TType* a = arg(1);
        // With two arguments the missing value takes the type of the given one, so the result has
        // the same type as with a matching third argument.
        const TType* b = args.size() > 2 ? arg(2) : a;
        if (a->IsText() && b->IsText())
            return &Types::String;
        if (a->Kind == TK::Boolean && b->Kind == TK::Boolean)
            return &Types::Boolean;
        if (a->IsNumeric() && b->IsNumeric())
            return NumberType(a, b);
        return &Types::Variant;
    }
    }
    return &Types::Variant;
}

// Runs one call. The helpers below evaluate an argument at the moment they are used, so the order
// of the statements in a case is the order in which the script's arguments are worked out. Errors
// about one argument carry that argument's position, errors about the result carry the call's.
TScriptValue TBuiltinExpr::Eval(TRun& r) const
{
    // Nested calls nest Eval as well, so the depth is checked before an argument is evaluated.
    r.CheckStack(Pos);
    auto val = [&](size_t i) { return Args[i]->Eval(r); };
    auto argPos = [&](size_t i) -> const TPos& { return Args[i]->Pos; };
    auto integer = [&](size_t i) { return ToInt(val(i), argPos(i), &r); };
    auto text = [&](size_t i) { return ToStr(val(i), argPos(i)); };
    // Arguments of floating point routines are refused when infinite or NaN, which lets the cases
    // below compare and compute without testing for them.
    auto number = [&](size_t i) {
        const double d = ToDouble(val(i), argPos(i), &r);
        if (!std::isfinite(d))
            Fail(argPos(i), QStringLiteral("Invalid floating point operation"));
        return d;
    };
    auto dateMs = [&](size_t i) { return ToDateTime(val(i), argPos(i), &r).Ms(); };
    auto optionalInt = [&](size_t i, int64_t otherwise) { return Args.size() > i ? integer(i) : otherwise; };
    // A new text: its memory and the work of making it.
    auto newText = [&](QString s) {
        r.NewText(s.size(), Pos);
        return TScriptValue(std::move(s));
    };
    // Writes to a variable the script passed in. The value is converted to the variable's declared
    // type first, and a failing conversion is reported at the variable's own position.
    auto store = [&](size_t i, const TScriptValue& v) {
        const TExpr& target = *Args[i];
        target.Store(r, Convert(v, target.Type, target.Pos, &r));
    };
    // The bound keeps the powers of ten in the roundings small; SimpleRoundTo multiplies once for
    // each digit.
    auto digits = [&](size_t i, int64_t otherwise) {
        const int64_t d = optionalInt(i, otherwise);
        if (d < -20 || d > 20)
            Fail(argPos(i), QStringLiteral("Invalid argument: %1 digits").arg(d));
        return int(d);
    };

    switch (Id) {
    // ---- Numbers ----
    case TBuiltin::Trunc:
    case TBuiltin::Round:
    case TBuiltin::Ceil:
    case TBuiltin::Floor: {
        const TScriptValue v = val(0);
        // The same four directions serve the exact kinds here and the double further down, and
        // must agree. For -1.5, Trunc gives -1, Ceil -1, Floor -2 and Round -2; for 2.5, Round
        // gives 2.
        const TRoundingMode mode = Id == TBuiltin::Trunc ? TRoundingMode::TowardZero
            : Id == TBuiltin::Round                      ? TRoundingMode::HalfEven
            : Id == TBuiltin::Ceil                       ? TRoundingMode::Ceiling
                                                         : TRoundingMode::Floor;
        switch (v.Kind()) {
        case K::Integer: return v;
        case K::Currency: return TScriptValue(Exact(*v.Get<Currency>()).ToInt64(mode));
        // A date is rounded as a count of days, taken as an exact ratio: 36 hours are 1.5 days, so
        // Trunc gives 1 and Round gives 2.
        case K::DateTime: return TScriptValue(Exact::Ratio(v.Get<TDateTime>()->Ms(), TDateTime::MsPerDay).ToInt64(mode));
        default: {
            const double d = number(0);
            // std::nearbyint follows the thread's floating point rounding mode, whose default is
            // nearest with ties to even. Code that changed that mode would change Round for
            // doubles.
            const double w = Id == TBuiltin::Trunc ? std::trunc(d)
                : Id == TBuiltin::Round            ? std::nearbyint(d) // ties to even
                : Id == TBuiltin::Ceil             ? std::ceil(d)
                                                   : std::floor(d);
            return TScriptValue(WholeOf(w, Pos));
        }
        }
    }
    case TBuiltin::Int:
    case TBuiltin::Frac: {
        const TScriptValue v = val(0);
        const bool frac = Id == TBuiltin::Frac;
        switch (v.Kind()) {
        case K::Integer: return frac ? TScriptValue(0) : v;
        case K::Currency: {
            // Exact: the whole ringgit and the part below, each still an amount.
            const int64_t raw = v.Get<Currency>()->Raw();
            // The C++ remainder takes the sign of the amount, so both parts do too: -1.5 is raw
            // -15000, its part is -5000 and the rest -10000, giving Frac -0.5 and Int -1. The two
            // add up to the amount again.
            const int64_t part = raw % Currency::Scale;
            return TScriptValue(Currency::FromRaw(frac ? part : raw - part));
        }
        default: {
            const double d = number(0);
            return TScriptValue::FromDouble(frac ? d - std::trunc(d) : std::trunc(d));
        }
        }
    }
    case TBuiltin::Abs:
    case TBuiltin::Sqr: {
        const TScriptValue v = val(0);
        const bool sqr = Id == TBuiltin::Sqr;
        switch (v.Kind()) {
        case K::Integer: {
            const int64_t n = *v.Get<int64_t>();
            int64_t result = 0;
            // The smallest int64_t has no positive counterpart, so negating it would overflow. For
            // Sqr the builtin reports a product that does not fit, which begins at 3037000500
            // squared.
            if (sqr ? __builtin_mul_overflow(n, n, &result) : n == std::numeric_limits<int64_t>::min())
                Fail(Pos, QStringLiteral("Integer overflow"));
            return TScriptValue(sqr ? result : (n < 0 ? -n : n));
        }
        case K::Currency: {
            const Currency c = *v.Get<Currency>();
            // The product is exact and rounded once, in ToMoney: 0.0125 squared is 0.00015625 and
            // becomes 0.0002.
            if (sqr) // as Currency * Currency: to the nearest ten-thousandth
                return TScriptValue(ToMoney(c * c, Pos));
            try {
                return TScriptValue(c.Abs());
            } catch (const EOverflow&) {
                Fail(Pos, QStringLiteral("Currency overflow"));
            }
        }
        default: {
            const double d = number(0);
            // Two finite numbers can still overflow, as 1e200 squared does, so the result is
            // checked again.
            return CheckedReal(sqr ? d * d : std::fabs(d), Pos);
        }
        }
    }
    case TBuiltin::Sqrt: {
        const double d = number(0);
        if (d < 0)
            Fail(Pos, QStringLiteral("Invalid floating point operation"));
        return TScriptValue::FromDouble(std::sqrt(d));
    }
    // Compared with 0 and not with 1, because the remainder of a negative odd number is -1 in C++.
    case TBuiltin::Odd: return TScriptValue(integer(0) % 2 != 0);
    case TBuiltin::Ord:
    case TBuiltin::Succ:
    case TBuiltin::Pred: {
        const TScriptValue v = val(0);
        // OrdinalOf gives no value for a text that is not one character. The message below reads
        // the text without a check, so it relies on that being the sole kind refused this way.
        const std::optional<int64_t> n = OrdinalOf(v, argPos(0), &r);
        if (!n)
            Fail(argPos(0), QStringLiteral("Ordinal type required: '%1' is not a single character").arg(*v.Get<QString>()));
        if (Id == TBuiltin::Ord)
            return TScriptValue(*n);
        const int64_t step = Id == TBuiltin::Succ ? 1 : -1;
        switch (v.Kind()) {
        case K::String:
            // A character is a text of one UTF-16 unit, so the neighbour must stay within 0 to
            // FFFF. Testing before the cast to char16_t keeps Pred of character 0 from wrapping
            // round to FFFF.
            if (*n + step < 0 || *n + step > 0xFFFF)
                Fail(Pos, QStringLiteral("Range check error"));
            return TScriptValue(QString(QChar(char16_t(*n + step))));
        case K::Boolean:
            // Succ(False) is True and Pred(True) is False; the other two steps leave the range and
            // fail.
            if (*n + step < 0 || *n + step > 1)
                Fail(Pos, QStringLiteral("Range check error"));
            return TScriptValue(*n + step == 1);
        default: {
            int64_t result = 0;
            if (__builtin_add_overflow(*n, step, &result))
                Fail(Pos, QStringLiteral("Integer overflow"));
            return TScriptValue(result);
        }
        }
    }
    case TBuiltin::Chr: {
        const int64_t code = integer(0);
        // One UTF-16 unit is what a script character can hold, so higher code points are refused
        // here and not cut to 16 bits by the cast.
        if (code < 0 || code > 0xFFFF)
            Fail(argPos(0), QStringLiteral("Range check error: %1 is not a character code").arg(code));
        return TScriptValue(QString(QChar(char16_t(code))));
    }
    case TBuiltin::Min:
    case TBuiltin::Max: {
        // Taken into locals because C++ leaves the order of a call's arguments open; this way the
        // script's first argument is evaluated first.
        const TScriptValue a = val(0);
        const TScriptValue b = val(1);
        return MinMax(Id == TBuiltin::Max, a, b, Pos, &r);
    }
    case TBuiltin::Power: {
        const double b = number(0);
        const double e = number(1);
        // pow can leave the finite numbers with ordinary input: 0 to the power -1 is infinite and
        // -8 to the power 0.5 is NaN. Both become errors.
        return CheckedReal(std::pow(b, e), Pos);
    }
    case TBuiltin::RoundTo:
    case TBuiltin::SimpleRoundTo:
    case TBuiltin::SimpleRoundToEx: {
        // RoundTo: ties to even (banker's rounding) on the value's decimal
        // form, so RoundTo(1.245, -2) gives 1.24 as the run-time documents.
        // SimpleRoundTo: ties away from zero, in floating point as the
        // run-time computes it; SimpleRoundToEx the same on the decimal form.
        // A Currency is rounded exactly and stays an amount.
        const TScriptValue v = val(0);
        // The default of -2, two decimals, serves the two Simple routines; RoundTo requires its
        // second argument.
        const int d = digits(1, -2);
        const TRoundingMode mode = Id == TBuiltin::RoundTo ? TRoundingMode::HalfEven : TRoundingMode::HalfAwayFromZero;
        if (v.Kind() == K::Currency)
            return TScriptValue(ToMoney(Exact(*v.Get<Currency>()).Round(-d, mode), Pos));
        if (Id == TBuiltin::SimpleRoundTo)
            return CheckedReal(SimpleRoundTo(number(0), d), Pos);
        try {
            return TScriptValue::FromDouble(ScriptExactToDouble(ExactOf(v, argPos(0), &r).Round(-d, mode)));
        } catch (const EOverflow&) {
            Fail(Pos, QStringLiteral("Floating point overflow"));
        }
    }
    case TBuiltin::Sign: {
        const TScriptValue v = val(0);
        // A Currency is compared as it stands, without being turned into a double first.
        return TScriptValue(int64_t(CompareSign(v, TScriptValue(0), Pos, &r)));
    }
    case TBuiltin::InRange: {
        const TScriptValue v = val(0), lo = val(1), hi = val(2);
        // Both bounds belong to the range. If lo is greater than hi, no value lies between and the
        // answer is False.
        return TScriptValue(Compare(TOp::Ge, v, lo, Pos, &r) && Compare(TOp::Le, v, hi, Pos, &r));
    }
    case TBuiltin::EnsureRange: {
        const TScriptValue v = val(0), lo = val(1), hi = val(2);
        // The lower bound is tested first and wins when the bounds are the wrong way round:
        // EnsureRange(5, 10, 1) gives 10. w is a reference to one of the three locals, which live
        // until the return.
        const TScriptValue& w = Compare(TOp::Lt, v, lo, Pos, &r) ? lo : Compare(TOp::Gt, v, hi, Pos, &r) ? hi : v;
        return InKindOf(w, {&v, &lo, &hi}, Pos, &r);
    }
    case TBuiltin::CompareValue: {
        const TScriptValue a = val(0), b = val(1);
        return TScriptValue(int64_t(CompareSign(a, b, Pos, &r)));
    }
    case TBuiltin::IfThen: {
        // Both values are worked out, as for any call.
        const bool condition = ToBool(val(0), argPos(0), &r);
        const TScriptValue a = val(1);
        // Without a third argument the false case gives the default of the result's type. A
        // Variant names no kind, so the default of a whole number is used.
        const TScriptValue b = Args.size() > 2 ? val(2) : DefaultValue(Type->Kind == TK::Variant ? &Types::Int64 : Type);
        // BuiltinType promised Type for this call, and the chosen value may be of a narrower kind,
        // such as a whole number next to a Double.
        return Convert(condition ? a : b, Type, Pos, &r);
    }

    // ---- Conversions ----
    case TBuiltin::IntToStr: return TScriptValue(QString::number(integer(0)));
    case TBuiltin::IntToHex: {
        const int64_t v = integer(0);
        const int64_t width = integer(1);
        if (width < 0 || width > 32)
            Fail(argPos(1), QStringLiteral("Invalid argument: %1 digits").arg(width));
        // The cast to unsigned shows a negative number in two's complement, so -1 is sixteen F's.
        // The width is a minimum: 255 with width 4 gives 00FF, and 4096 with width 2 still gives
        // 1000.
        return TScriptValue(QString::number(uint64_t(v), 16).toUpper().rightJustified(qsizetype(width), u'0'));
    }
    case TBuiltin::StrToInt:
    case TBuiltin::StrToIntDef:
    case TBuiltin::TryStrToInt: {
        const TScriptValue v = val(0);
        const QString s = ToStr(v, argPos(0));
        r.Work(s.size(), Pos);
        int64_t n = 0;
        const bool ok = ParseScriptInteger(s, n);
        // On failure the variable keeps its old value and the call answers False without an error.
        if (Id == TBuiltin::TryStrToInt) {
            if (ok)
                store(1, TScriptValue(n));
            return TScriptValue(ok);
        }
        if (!ok && Id == TBuiltin::StrToIntDef)
            return TScriptValue(integer(1));
        if (!ok)
            Fail(Pos, QStringLiteral("'%1' is not a valid integer value").arg(s.left(100)));
        return TScriptValue(n);
    }
    case TBuiltin::FloatToStr: {
        const TScriptValue v = val(0);
        // These two have exact texts of their own; going through a double could change the last
        // digits of a large number or amount.
        if (v.Kind() == K::Integer || v.Kind() == K::Currency)
            return TScriptValue(v.AsString());
        return TScriptValue(ScriptFloatToStr(number(0)));
    }
    case TBuiltin::StrToFloat:
    case TBuiltin::StrToFloatDef:
    case TBuiltin::TryStrToFloat: {
        const QString s = text(0);
        r.Work(s.size(), Pos);
        // Decided by the variable's declared type, known before the text is read. Through a
        // double, an amount of many digits could arrive changed.
        if (Id == TBuiltin::TryStrToFloat && Args[1]->Type->Kind == TK::Currency) {
            // A Currency variable takes the amount from its digits, as StrToCurr
            // does, an exponent included.
            Exact exact;
            bool ok = ScriptTryParseExact(QStringView(s).trimmed(), exact);
            if (ok) {
                try {
                    // ToCurrency throws before store is entered, so an amount that does not fit
                    // leaves the variable as it was and answers False.
                    store(1, TScriptValue(exact.ToCurrency()));
                } catch (const EOverflow&) {
                    ok = false;
                }
            }
            return TScriptValue(ok);
        }
        bool ok = false;
        const double d = QStringView(s).trimmed().toDouble(&ok);
        ok = ok && std::isfinite(d);
        if (Id == TBuiltin::TryStrToFloat) {
            if (ok)
                store(1, TScriptValue::FromDouble(d));
            return TScriptValue(ok);
        }
        if (!ok && Id == TBuiltin::StrToFloatDef)
            return TScriptValue::FromDouble(number(1));
        if (!ok)
            Fail(Pos, QStringLiteral("'%1' is not a valid floating point value").arg(s.left(100)));
        return TScriptValue::FromDouble(d);
    }
    case TBuiltin::StrToCurr:
    case TBuiltin::StrToCurrDef: {
        // An amount read exactly from its digits, to the nearest ten-thousandth.
        const QString s = text(0);
        r.Work(s.size(), Pos);
        Exact e;
        if (Exact::TryParse(QStringView(s).trimmed(), e))
            return TScriptValue(ToMoney(e, Pos));
        // The fallback becomes a Currency here, so the call has its promised type whichever kind
        // of number the script gave.
        if (Id == TBuiltin::StrToCurrDef)
            return Convert(val(1), &Types::Currency, argPos(1), &r);
        Fail(Pos, QStringLiteral("'%1' is not a valid floating point value").arg(s.left(100)));
    }
    case TBuiltin::BoolToStr: {
        const bool b = ToBool(val(0), argPos(0), &r);
        const bool words = Args.size() > 1 && ToBool(val(1), argPos(1), &r);
        if (words)
            return TScriptValue(b ? QStringLiteral("True") : QStringLiteral("False"));
        // Without the second argument, or with False there, the answer is a number as text, -1 for
        // True.
        return TScriptValue(b ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    case TBuiltin::Format: {
        const QString pattern = text(0);
        // Must come before ::Format, which would act on whatever width the pattern asks for. The
        // exceptions Format throws become script errors at the call's position.
        CheckFormatPattern(pattern, Pos);
        r.Work(pattern.size(), Pos);
        const std::vector<TFormatArg> args = FormatArgs(val(1), argPos(1));
        QString s;
        try {
            s = ::Format(pattern, args);
        } catch (const Exception& e) {
            Fail(Pos, e.Message());
        }
        return newText(std::move(s));
    }
    case TBuiltin::FormatFloat: {
        const QString pattern = text(0);
        r.Work(pattern.size(), Pos);
        // Handed over as exact decimal digits, so the rounding to the pattern's places works on
        // the value as it would be written out.
        const Exact value = ExactOf(val(1), argPos(1), &r);
        QString s;
        try {
            s = ::FormatFloat(pattern, value);
        } catch (const Exception& e) {
            Fail(Pos, e.Message());
        }
        return newText(std::move(s));
    }

    // ---- Texts ----
    case TBuiltin::Trim:
    case TBuiltin::TrimLeft:
    case TBuiltin::TrimRight: {
        const QString s = text(0);
        qsizetype from = 0, to = s.size();
        // Each side is skipped for the routine that leaves it alone. The loops stop where from
        // meets to, so a text of blanks gives an empty one; '  a ' ends with from 2 and to 3.
        if (Id != TBuiltin::TrimRight)
            while (from < to && IsBlank(s[from]))
                ++from;
        if (Id != TBuiltin::TrimLeft)
            while (to > from && IsBlank(s[to - 1]))
                --to;
        r.Work(s.size(), Pos);
        return newText(s.mid(from, to - from));
    }
    case TBuiltin::UpperCase:
    case TBuiltin::LowerCase:
    case TBuiltin::AnsiUpperCase:
    case TBuiltin::AnsiLowerCase: {
        const QString s = text(0);
        switch (Id) {
        case TBuiltin::UpperCase: return newText(AsciiCase(s, true));
        case TBuiltin::LowerCase: return newText(AsciiCase(s, false));
        // Qt's full conversion can change the length, as the German sharp s becomes SS, and
        // newText therefore counts the finished text.
        case TBuiltin::AnsiUpperCase: return newText(s.toUpper());
        default: return newText(s.toLower());
        }
    }
    case TBuiltin::CompareText:
    case TBuiltin::SameText: {
        const QString a = text(0), b = text(1);
        // The comparison stops at the end of the shorter text, so that is the most it can cost.
        r.Work(std::min(a.size(), b.size()), Pos);
        const int64_t c = CompareAsciiText(a, b);
        return Id == TBuiltin::SameText ? TScriptValue(c == 0) : TScriptValue(c);
    }
    case TBuiltin::QuotedStr: {
        const QString s = text(0);
        r.Work(s.size(), Pos);
        // Quotes inside are doubled and the whole is put in quotes: It's becomes 'It''s'.
        // QString(s) is a copy because replace changes the text it is called on.
        return newText(u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'');
    }
    case TBuiltin::StringReplace: {
        const QString s = text(0), from = text(1), to = text(2);
        const TScriptValue flags = val(3);
        const TScriptSetPtr* f = flags.Get<TScriptSetPtr>();
        if (!f)
            Fail(argPos(3), QStringLiteral("Set expected, not %1").arg(flags.KindName()));
        // The set is read by element number: 0 stands for replacing all matches, 1 for ignoring
        // case.
        const bool all = (*f)->Contains(0), ignoreCase = (*f)->Contains(1);
        r.Work(s.size() + from.size(), Pos);
        // The longest text the replacement can make, counted before it is made.
        int64_t longest = s.size();
        // Matches do not overlap, so there are at most size / from.size() of them. For 'aaaa' with
        // 'aa' replaced by 'bbb' that is 2 matches growing by 1, so 4 + 2 = 6. A shorter or equal
        // replacement cannot make the text grow.
        if (!from.isEmpty() && to.size() > from.size())
            longest += (all ? s.size() / from.size() : 1) * (to.size() - from.size());
        r.NewText(longest, Pos);
        int64_t matches = 0;
        QString result = Replace(s, from, to, all, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive, matches);
        r.Work(4 * matches, Pos); // each match costs about a step
        return TScriptValue(std::move(result));
    }
    case TBuiltin::Length: return Length(val(0), argPos(0));
    case TBuiltin::Copy:
    case TBuiltin::MidStr: {
        const QString s = text(0);
        const int64_t index = integer(1);
        // Without a count Copy takes the rest of the text; Slice cuts this greatest number down to
        // what is there.
        const int64_t count = Args.size() > 2 ? integer(2) : std::numeric_limits<int64_t>::max();
        return newText(Slice(s, index, count));
    }
    case TBuiltin::LeftStr: {
        const QString s = text(0);
        return newText(Slice(s, 1, integer(1)));
    }
    case TBuiltin::RightStr: {
        const QString s = text(0);
        // A count above the length gives the whole text and a negative one gives nothing, so right
        // is not asked for a length outside the text.
        const int64_t count = std::clamp<int64_t>(integer(1), 0, s.size());
        return newText(s.right(qsizetype(count)));
    }
    case TBuiltin::ReverseString: {
        QString s = text(0);
        std::reverse(s.begin(), s.end());
        return newText(std::move(s));
    }
    case TBuiltin::StringOfChar: {
        const QString c = text(0);
        if (c.size() != 1)
            Fail(argPos(0), QStringLiteral("Incompatible types: 'Char' and 'string'"));
        // A negative count becomes 0 before it reaches the charge and the constructor, and gives
        // an empty text.
        const int64_t count = std::max<int64_t>(integer(1), 0);
        r.NewText(count, Pos); // counted before the text is made
        return TScriptValue(QString(qsizetype(count), c[0]));
    }
    case TBuiltin::Pos:
    case TBuiltin::PosEx: {
        const QString sub = text(0);
        const QString s = text(1);
        const int64_t offset = Args.size() > 2 ? integer(2) : 1;
        r.Work(s.size() + sub.size(), Pos);
        // Answers 0, meaning not found, for an empty search text and for a start outside the text,
        // so indexOf below starts at a position that exists.
        if (sub.isEmpty() || offset < 1 || offset > s.size())
            return TScriptValue(0);
        // Qt counts from 0 and gives -1 for no match; adding 1 makes that the script's counting
        // from 1 with 0 for no match. PosEx('a', 'banana', 3) searches from Qt index 2, finds 3
        // and answers 4.
        return TScriptValue(int64_t(s.indexOf(sub, qsizetype(offset - 1)) + 1));
    }
    case TBuiltin::ContainsStr:
    case TBuiltin::ContainsText:
    case TBuiltin::StartsStr:
    case TBuiltin::StartsText:
    case TBuiltin::EndsStr:
    case TBuiltin::EndsText: {
        // ContainsStr(text, part); StartsStr and EndsStr(part, text).
        const QString a = text(0), b = text(1);
        r.Work(a.size() + b.size(), Pos);
        const bool ignoreCase = Id == TBuiltin::ContainsText || Id == TBuiltin::StartsText || Id == TBuiltin::EndsText;
        const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        switch (Id) {
        case TBuiltin::ContainsStr:
        case TBuiltin::ContainsText: return TScriptValue(a.contains(b, cs));
        case TBuiltin::StartsStr:
        case TBuiltin::StartsText: return TScriptValue(b.startsWith(a, cs));
        default: return TScriptValue(b.endsWith(a, cs));
        }
    }
    case TBuiltin::Insert: {
        const QString sub = text(0);
        const TExpr& target = *Args[1];
        QString s = ToStr(target.Eval(r), target.Pos);
        // An index outside the text is moved to its nearest end, so Insert('X', s, 10) on 'abc'
        // gives 'abcX' and an index of 0 puts it in front.
        const int64_t index = std::clamp<int64_t>(integer(2), 1, s.size() + 1);
        // Charged from the two lengths before the insert, so a run over its limit stops before the
        // larger text is built.
        r.NewText(s.size() + sub.size(), Pos);
        s.insert(qsizetype(index - 1), sub);
        target.Store(r, Convert(TScriptValue(std::move(s)), target.Type, target.Pos, &r));
        return TScriptValue();
    }
    case TBuiltin::Delete: {
        const TExpr& target = *Args[0];
        QString s = ToStr(target.Eval(r), target.Pos);
        const int64_t index = integer(1);
        const int64_t count = integer(2);
        r.Work(s.size(), Pos);
        // Unlike Copy, an index below 1 is not moved to 1: nothing is removed. A count past the
        // end stops at the end, so deleting 10 characters from position 4 of 'hello' leaves 'hel'.
        if (index >= 1 && index <= s.size() && count > 0)
            s.remove(qsizetype(index - 1), qsizetype(std::min<int64_t>(count, s.size() - index + 1)));
        target.Store(r, Convert(TScriptValue(std::move(s)), target.Type, target.Pos, &r));
        return TScriptValue();
    }

    // ---- Dates ----
    case TBuiltin::DaysInAMonth: {
        const int y = CheckedYear(integer(0), argPos(0));
        return TScriptValue(QDate(y, CheckedMonth(integer(1), argPos(1)), 1).daysInMonth());
    }
    case TBuiltin::DaysInAYear: return TScriptValue(QDate::isLeapYear(CheckedYear(integer(0), argPos(0))) ? 366 : 365);
    case TBuiltin::DaysInMonth: return TScriptValue(DateOfMs(dateMs(0)).daysInMonth());
    case TBuiltin::IsLeapYear: return TScriptValue(QDate::isLeapYear(CheckedYear(integer(0), argPos(0))));
    case TBuiltin::IsValidDate: {
        const int64_t y = integer(0), m = integer(1), d = integer(2);
        return TScriptValue(ValidDate(y, m, d));
    }
    case TBuiltin::EncodeDate: {
        const int64_t y = integer(0), m = integer(1), d = integer(2);
        // Checked before the casts to int in the next statement, which could turn an impossible
        // number into a plausible one.
        if (!ValidDate(y, m, d))
            Fail(Pos, QStringLiteral("Invalid argument to date encode"));
        return DateValue(QDate(int(y), int(m), int(d)), 0, Pos);
    }
    case TBuiltin::EncodeTime: {
        const int64_t h = integer(0), m = integer(1), s = integer(2), ms = integer(3);
        if (!ValidTime(h, m, s, ms))
            Fail(Pos, QStringLiteral("Invalid argument to time encode"));
        // A time alone is a moment on day 0. For 13:30:05.250 this is ((13 * 60 + 30) * 60 + 5) *
        // 1000 + 250 = 48605250 ms.
        return TScriptValue(TDateTime::FromMs(((h * 60 + m) * 60 + s) * 1000 + ms));
    }
    case TBuiltin::EncodeDateTime: {
        int64_t p[7];
        for (size_t i = 0; i < 7; ++i)
            p[i] = integer(i);
        // The seven numbers are evaluated before the first check, and a wrong date is reported
        // ahead of a wrong time.
        if (!ValidDate(p[0], p[1], p[2]))
            Fail(Pos, QStringLiteral("Invalid argument to date encode"));
        if (!ValidTime(p[3], p[4], p[5], p[6]))
            Fail(Pos, QStringLiteral("Invalid argument to time encode"));
        return DateValue(QDate(int(p[0]), int(p[1]), int(p[2])), ((p[3] * 60 + p[4]) * 60 + p[5]) * 1000 + p[6], Pos);
    }
    case TBuiltin::DecodeDate:
    case TBuiltin::DecodeTime:
    case TBuiltin::DecodeDateTime: {
        // The moment is read in full before the first variable is written, so a store cannot
        // affect the parts still to come.
        const int64_t ms = dateMs(0);
        const QDate d = DateOfMs(ms);
        const int64_t t = TimeOfMs(ms);
        std::vector<int64_t> parts;
        if (Id != TBuiltin::DecodeTime)
            parts = {d.year(), d.month(), d.day()};
        if (Id != TBuiltin::DecodeDate)
            parts.insert(parts.end(), {t / 3600000, t / 60000 % 60, t / 1000 % 60, t % 1000});
        for (size_t i = 0; i < parts.size(); ++i)
            store(i + 1, TScriptValue(parts[i]));
        return TScriptValue();
    }
    // Rounded down and not toward zero, so a moment before the epoch keeps its own day instead of
    // moving to the next.
    case TBuiltin::DateOf: return TScriptValue(TDateTime::FromMs(FloorDiv(dateMs(0), TDateTime::MsPerDay) * TDateTime::MsPerDay));
    case TBuiltin::TimeOf: return TScriptValue(TDateTime::FromMs(TimeOfMs(dateMs(0))));
    case TBuiltin::YearOf: return TScriptValue(DateOfMs(dateMs(0)).year());
    case TBuiltin::MonthOf: return TScriptValue(DateOfMs(dateMs(0)).month());
    case TBuiltin::DayOf: return TScriptValue(DateOfMs(dateMs(0)).day());
    case TBuiltin::HourOf: return TScriptValue(TimeOfMs(dateMs(0)) / 3600000);
    case TBuiltin::MinuteOf: return TScriptValue(TimeOfMs(dateMs(0)) / 60000 % 60);
    case TBuiltin::SecondOf: return TScriptValue(TimeOfMs(dateMs(0)) / 1000 % 60);
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday's 7 into 0 before 1 is added,
    // and Monday becomes 2.
    case TBuiltin::DayOfWeek: return TScriptValue(DateOfMs(dateMs(0)).dayOfWeek() % 7 + 1); // Sunday 1 .. Saturday 7
    case TBuiltin::DayOfTheWeek: return TScriptValue(DateOfMs(dateMs(0)).dayOfWeek());     // Monday 1 .. Sunday 7
    case TBuiltin::StartOfTheMonth:
    case TBuiltin::EndOfTheMonth: {
        const QDate d = DateOfMs(dateMs(0));
        if (Id == TBuiltin::StartOfTheMonth)
            return DateValue(QDate(d.year(), d.month(), 1), 0, Pos);
        // The last day at one millisecond before midnight, so a comparison with <= takes in the
        // whole month and not the first moment of the next.
        return DateValue(QDate(d.year(), d.month(), d.daysInMonth()), TDateTime::MsPerDay - 1, Pos);
    }
    case TBuiltin::StartOfAMonth:
    case TBuiltin::EndOfAMonth: {
        const int y = CheckedYear(integer(0), argPos(0));
        const int m = CheckedMonth(integer(1), argPos(1));
        if (Id == TBuiltin::StartOfAMonth)
            return DateValue(QDate(y, m, 1), 0, Pos);
        return DateValue(QDate(y, m, QDate(y, m, 1).daysInMonth()), TDateTime::MsPerDay - 1, Pos);
    }
    case TBuiltin::IncYear: {
        const int64_t ms = dateMs(0);
        const int64_t n = optionalInt(1, 1);
        // Tested before multiplying by 12, which could overflow otherwise. The greatest step gives
        // 120000 months, exactly what AddMonths still accepts. 29 February 2024 plus one year
        // becomes 28 February 2025.
        if (n < -10000 || n > 10000)
            Fail(Pos, QStringLiteral("Date out of range"));
        return AddMonths(ms, 12 * n, Pos);
    }
    case TBuiltin::IncMonth: {
        const int64_t ms = dateMs(0);
        return AddMonths(ms, optionalInt(1, 1), Pos);
    }
    case TBuiltin::IncDay:
    case TBuiltin::IncHour:
    case TBuiltin::IncMinute: {
        const int64_t ms = dateMs(0);
        // Days, hours and minutes have a fixed length and go through AddMs; months and years do
        // not and go through AddMonths.
        const int64_t unit = Id == TBuiltin::IncDay ? TDateTime::MsPerDay : Id == TBuiltin::IncHour ? 3600000 : 60000;
        return AddMs(ms, optionalInt(1, 1), unit, Pos);
    }
    case TBuiltin::YearsBetween:
    case TBuiltin::MonthsBetween:
    case TBuiltin::DaysBetween:
    case TBuiltin::HoursBetween:
    case TBuiltin::MinutesBetween: {
        // Whole units between two moments, whichever comes first; years and
        // months are the average ones the run-time counts (365.25 and
        // 30.4375 days), so 1 to 28 February is no whole month.
        const int64_t a = dateMs(0);
        const int64_t b = dateMs(1);
        const int64_t span = a > b ? a - b : b - a;
        const int64_t unit = Id == TBuiltin::YearsBetween ? kApproxMsPerYear
            : Id == TBuiltin::MonthsBetween               ? kApproxMsPerMonth
            : Id == TBuiltin::DaysBetween                 ? TDateTime::MsPerDay
            : Id == TBuiltin::HoursBetween                ? 3600000
                                                          : 60000;
        // Whole units only, the rest is dropped: 90 minutes are 1 for HoursBetween.
        return TScriptValue(span / unit);
    }
    case TBuiltin::CompareDate:
    case TBuiltin::SameDate: {
        // Both moments are reduced to their day number, so 00:01 and 23:59 of one day are equal.
        const int64_t a = FloorDiv(dateMs(0), TDateTime::MsPerDay);
        const int64_t b = FloorDiv(dateMs(1), TDateTime::MsPerDay);
        if (Id == TBuiltin::SameDate)
            return TScriptValue(a == b);
        return TScriptValue(int64_t(a < b ? -1 : a > b ? 1 : 0));
    }
    case TBuiltin::Now:
    case TBuiltin::Date:
    case TBuiltin::Time: {
        // A run may carry its own clock, and then the machine's is not asked. Both the pointer and
        // the function behind it may be unset, and calling an empty function would throw.
        const TDateTime now = (r.Clock && *r.Clock) ? (*r.Clock)() : TDateTime::FromDateTime(QDateTime::currentDateTime());
        if (Id == TBuiltin::Now)
            return TScriptValue(now);
        if (Id == TBuiltin::Time)
            return TScriptValue(TDateTime::FromMs(TimeOfMs(now.Ms())));
        return TScriptValue(TDateTime::FromMs(FloorDiv(now.Ms(), TDateTime::MsPerDay) * TDateTime::MsPerDay));
    }

    // ---- Variables, sets and arrays ----
    case TBuiltin::Inc:
    case TBuiltin::Dec: {
        const TExpr& target = *Args[0];
        // The step is worked out before the variable is read, so a step that itself changes the
        // variable is seen by the addition.
        const TScriptValue step(Args.size() > 1 ? integer(1) : int64_t(1));
        const TScriptValue v = Arith(Id == TBuiltin::Inc ? TOp::Add : TOp::Sub, target.Eval(r), step, Pos, &r);
        // The sum may be of another kind than the variable, so it is converted to the declared
        // type before it is stored.
        target.Store(r, Convert(v, target.Type, Pos, &r));
        return TScriptValue();
    }
    case TBuiltin::Include:
    case TBuiltin::Exclude: {
        const TExpr& target = *Args[0];
        // Kept in a local because set points into it and is used down to the union or difference.
        const TScriptValue current = target.Eval(r);
        const TScriptSetPtr* set = current.Get<TScriptSetPtr>();
        if (!set)
            Fail(target.Pos, QStringLiteral("Set expected, not %1").arg(current.KindName()));
        const std::optional<int64_t> n = OrdinalOf(val(1), argPos(1), &r);
        if (!n)
            Fail(argPos(1), QStringLiteral("A set element must be a single character"));
        TScriptSet one;
        // The element is wrapped as a range from n to n, so the general set operations do the
        // work, including an element already present or already missing.
        one.Ranges.emplace_back(*n, *n);
        r.Work(int64_t((*set)->Ranges.size()), Pos);
        TScriptSetPtr result = Id == TBuiltin::Include ? TScriptSet::Union(**set, one) : TScriptSet::Difference(**set, one);
        r.Charge(int64_t(sizeof(TScriptSet::TRange) * result->Ranges.size()), Pos);
        target.Store(r, TScriptValue(std::move(result)));
        return TScriptValue();
    }
    case TBuiltin::SetLength: {
        const TExpr& target = *Args[0];
        const int64_t n = integer(1);
        // The upper limit also keeps n times the size of a value, in the charge below, far from
        // overflowing.
        if (n < 0 || n > 16'000'000)
            Fail(argPos(1), QStringLiteral("Invalid array length %1").arg(n));
        // Memory and work are counted before the items are made, so a length beyond the run's
        // limits fails without allocating them.
        r.Charge(n * int64_t(sizeof(TScriptValue)), Pos);
        r.Work(n, Pos);
        const TScriptValue old = target.Eval(r);
        // A new array is built and stored; other holders of the old pointer keep their array at
        // its old length.
        auto a = std::make_shared<TScriptArray>();
        if (const TScriptArrayPtr* p = old.Get<TScriptArrayPtr>(); p && *p)
            a->Items.assign((*p)->Items.begin(), (*p)->Items.begin() + std::min<int64_t>(n, (*p)->Items.size()));
        // New items get the default of the declared element type, or of Variant when the variable
        // is not declared as an array.
        const TScriptValue fill = DefaultValue(target.Type->Kind == TK::Array ? target.Type->Element : &Types::Variant);
        a->Items.resize(size_t(n), fill);
        target.Store(r, TScriptValue(a));
        return TScriptValue();
    }
    case TBuiltin::High:
    case TBuiltin::Low: {
        const TScriptValue v = val(0);
        if (const TScriptArrayPtr* p = v.Get<TScriptArrayPtr>()) {
            const int64_t low = *p ? (*p)->Low : 0;
            const int64_t size = *p ? int64_t((*p)->Items.size()) : 0;
            // A null or empty array with lower bound 0 gives High = -1, so a loop from Low to High
            // does not run. With lower bound 1 and 3 items High is 3.
            return TScriptValue(Id == TBuiltin::Low ? low : low + size - 1);
        }
        // Texts are indexed from 1, so High is the length, and 0 for an empty text.
        return TScriptValue(Id == TBuiltin::Low ? int64_t(1) : int64_t(ToStr(v, Pos).size()));
    }
    case TBuiltin::Assigned: {
        const TScriptValue v = val(0);
        // An object kind holds a pointer that may still be null, so knowing the kind is not
        // enough. Nil, Empty and Null answer False without looking further, and a plain value such
        // as a number is an error.
        switch (v.Kind()) {
        case K::Dataset: return TScriptValue(*v.Get<IScriptDatasetPtr>() != nullptr);
        case K::Field: return TScriptValue(*v.Get<IScriptFieldPtr>() != nullptr);
        case K::StringList: return TScriptValue(*v.Get<TScriptStringListPtr>() != nullptr);
        case K::Array: return TScriptValue(*v.Get<TScriptArrayPtr>() != nullptr);
        case K::Nil:
        case K::Empty:
        case K::Null: return TScriptValue(false);
        default: Fail(Pos, QStringLiteral("Assigned needs an object, not %1").arg(v.KindName()));
        }
    }
    }
    // Reached by an id without a case above; the call then gives an empty value.
    return TScriptValue();
}

} // namespace ScriptEngine
