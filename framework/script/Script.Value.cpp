/*
 * Converts script values between kinds, and doubles to and from exact decimals, dates and text.
 * The reading methods switch on the kind and take the matching alternative; a kind or text they
 * don't accept leaves the switch and ends in CannotConvert. A Double on its way to an exact value
 * or Currency passes through ScriptDoubleToExact, which drops binary noise before anything is
 * rounded. Dates are worked on as whole milliseconds, split into days and time only for text.
 */
#include "Script.Value.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Marked noreturn so that the methods ending in this call need no return value after it.
[[noreturn]] void CannotConvert(const TScriptValue& v, const char* to)
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                            .arg(v.KindName(), QLatin1String(to)));
}

// n may be at most 38, the largest power of ten that fits a signed 128-bit integer; callers keep
// within that.
int128_t Pow10(int n)
{
    int128_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

const int64_t kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();

// Rounds towards minus infinity where '/' rounds towards zero, so the remainder stays non-negative
// for a positive b: -1 by 86400000 gives -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Round half to even to a whole number; raises when outside int64.
int64_t RoundDouble(double v)
{
    // The bound is 2^63, the first double above the int64 range, hence >= above but < below, where
    // -2^63 itself still fits. Casting a value outside the range would be undefined.
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v < -9.2233720368547758e18)
        throw EOverflow(QStringLiteral("integer"));
    return int64_t(std::nearbyint(v)); // the default rounding mode: ties to even
}

} // namespace

QString TScriptValue::KindName(TScriptValueKind kind)
{
    switch (kind) {
    case TScriptValueKind::Empty: return QStringLiteral("Empty");
    case TScriptValueKind::Null: return QStringLiteral("Null");
    case TScriptValueKind::Boolean: return QStringLiteral("Boolean");
    case TScriptValueKind::Integer: return QStringLiteral("Integer");
    case TScriptValueKind::Double: return QStringLiteral("Double");
    case TScriptValueKind::Currency: return QStringLiteral("Currency");
    case TScriptValueKind::DateTime: return QStringLiteral("Date");
    case TScriptValueKind::String: return QStringLiteral("String");
    case TScriptValueKind::Dataset: return QStringLiteral("TDataSet");
    case TScriptValueKind::Field: return QStringLiteral("TField");
    case TScriptValueKind::StringList: return QStringLiteral("TStringList");
    case TScriptValueKind::Array: return QStringLiteral("Array");
    case TScriptValueKind::Nil: return QStringLiteral("nil");
    case TScriptValueKind::Set: return QStringLiteral("Set");
    }
    return QString();
}

QString TScriptValue::KindName() const
{
    return KindName(Kind());
}

TScriptValue TScriptValue::FromExact(const Exact& v)
{
    // Scaling by ten thousand shows whether four decimals suffice: 0.125 becomes 1250 and is kept
    // as Currency, 0.12345 becomes 1234.5 and goes on as a Double.
    const Exact scaled = v * Exact(Currency::Scale);
    if (scaled.IsInteger()) {
        const int128_t n = scaled.Numerator();
        // Compared at 128 bits, before the cast could cut off high bits; a larger amount falls
        // back to Double.
        if (n >= std::numeric_limits<int64_t>::min() && n <= std::numeric_limits<int64_t>::max())
            return TScriptValue(Currency::FromRaw(int64_t(n)));
    }
    return FromDouble(ScriptExactToDouble(v));
}

TScriptValue TScriptValue::FromBcd(const TBcd& v)
{
    return FromExact(v.ToExact());
}

bool TScriptValue::AsBoolean() const
{
    // Of the numeric kinds only Integer converts; Double, Currency and Null raise. Text must be
    // the word true or false, so "1" raises as well.
    switch (Kind()) {
    case TScriptValueKind::Empty: return false;
    case TScriptValueKind::Boolean: return *Get<bool>();
    case TScriptValueKind::Integer: return *Get<int64_t>() != 0;
    case TScriptValueKind::String: {
        const QString t = Get<QString>()->trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        break;
    }
    default: break;
    }
    CannotConvert(*this, "Boolean");
}

int64_t TScriptValue::AsInteger() const
{
    switch (Kind()) {
    case TScriptValueKind::Empty: return 0;
    case TScriptValueKind::Integer: return *Get<int64_t>();
    // Rounds the binary value as it is, without the 15-digit decimal step that AsCurrency and
    // AsExact take.
    case TScriptValueKind::Double: return RoundDouble(*Get<double>());
    case TScriptValueKind::Currency: return Exact(*Get<Currency>()).ToInt64(TRoundingMode::HalfEven);
    case TScriptValueKind::DateTime:
        return Exact::Ratio(Get<TDateTime>()->Ms(), TDateTime::MsPerDay).ToInt64(TRoundingMode::HalfEven);
    case TScriptValueKind::String: {
        bool ok = false;
        // Text must be a whole number within int64; "12.5" is refused, not rounded.
        const qlonglong v = Get<QString>()->trimmed().toLongLong(&ok);
        if (ok)
            return v;
        break;
    }
    default: break;
    }
    CannotConvert(*this, "Integer");
}

Exact TScriptValue::AsExact() const
{
    switch (Kind()) {
    case TScriptValueKind::Empty: return Exact();
    case TScriptValueKind::Integer: return Exact(*Get<int64_t>());
    case TScriptValueKind::Double: return ScriptDoubleToExact(*Get<double>());
    case TScriptValueKind::Currency: return Exact(*Get<Currency>());
    case TScriptValueKind::DateTime: return Exact::Ratio(Get<TDateTime>()->Ms(), TDateTime::MsPerDay);
    case TScriptValueKind::String: {
        Exact e;
        if (Exact::TryParse(QStringView(*Get<QString>()).trimmed(), e))
            return e;
        break;
    }
    default: break;
    }
    CannotConvert(*this, "Decimal");
}

// Unlike AsExact, this refuses a DateTime, which therefore has no reading as an amount.
Currency TScriptValue::AsCurrency() const
{
    switch (Kind()) {
    case TScriptValueKind::Empty: return Currency();
    case TScriptValueKind::Integer: return Currency::FromUnits(*Get<int64_t>());
    case TScriptValueKind::Currency: return *Get<Currency>();
    case TScriptValueKind::Double: return ScriptDoubleToExact(*Get<double>()).ToCurrency();
    case TScriptValueKind::String: {
        Exact e;
        if (Exact::TryParse(QStringView(*Get<QString>()).trimmed(), e))
            return e.ToCurrency();
        break;
    }
    default: break;
    }
    CannotConvert(*this, "Currency");
}

TBcd TScriptValue::AsBcd(int scale, TRoundingMode mode) const
{
    return TBcd::FromExact(AsExact(), scale, mode);
}

TDateTime TScriptValue::AsDateTime() const
{
    switch (Kind()) {
    case TScriptValueKind::Empty: return TDateTime();
    case TScriptValueKind::DateTime: return *Get<TDateTime>();
    case TScriptValueKind::Integer: {
        const int64_t d = *Get<int64_t>();
        if (d > 3000000 || d < -700000)
            throw EOverflow(QStringLiteral("date"));
        return TDateTime::FromDays(d);
    }
    case TScriptValueKind::Double: return ScriptDaysToDateTime(*Get<double>());
    case TScriptValueKind::Currency: {
        // raw / 10000 days = raw * 8640 ms, exactly
        const int64_t raw = Get<Currency>()->Raw();
        // The day limits of the Integer case, expressed in ten-thousandths. They also keep the
        // product below well inside int64; a raw 15000 (1.5 days) gives 129600000 ms.
        if (raw > 3000000LL * 10000 || raw < -700000LL * 10000)
            throw EOverflow(QStringLiteral("date"));
        return TDateTime::FromMs(raw * 8640);
    }
    case TScriptValueKind::String: return TDateTime::Parse(*Get<QString>());
    default: break;
    }
    CannotConvert(*this, "Date");
}

// Null, nil, sets and object kinds raise here, so a database null is not silently read as blank
// text.
QString TScriptValue::AsString() const
{
    switch (Kind()) {
    case TScriptValueKind::Empty: return QString();
    case TScriptValueKind::Boolean: return *Get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case TScriptValueKind::Integer: return QString::number(*Get<int64_t>());
    case TScriptValueKind::Double: return ScriptFloatToStr(*Get<double>());
    case TScriptValueKind::Currency: return Get<Currency>()->ToString();
    case TScriptValueKind::DateTime: return ScriptDateTimeToStr(*Get<TDateTime>());
    case TScriptValueKind::String: return *Get<QString>();
    default: break;
    }
    CannotConvert(*this, "String");
}

Exact ScriptDoubleToExact(double v)
{
    if (!std::isfinite(v))
        throw EConvertError(QStringLiteral("Invalid floating point value"));
    // The cutoff keeps the negative exponent below within 38, the most Pow10 can take: 1e-24
    // prints with exponent -24, less 14 gives -38.
    if (v == 0 || std::fabs(v) < 1e-24)
        return Exact();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.14e", v); // [-]d.dddddddddddddde[+-]xx
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    int128_t mantissa = 0;
    // Skipping whatever is not a digit passes over the decimal separator and gathers the 15 digits
    // as one whole number.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            mantissa = mantissa * 10 + (*p - '0');
    int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    // The 14 digits after the point now count as whole. For 0.30000000000000004 the mantissa is
    // 300000000000000 and the exponent -1 - 14 = -15; stripping 14 zeros leaves 3 and -1, so the
    // result is 3/10.
    exponent -= 14;
    while (mantissa != 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    if (negative)
        mantissa = -mantissa;
    if (exponent >= 0) {
        // A mantissa of at most 15 digits times 10^22 stays below 10^37, so the product cannot
        // overflow int128.
        if (exponent > 22)
            throw EOverflow(QStringLiteral("floating point value"));
        return Exact::Ratio(mantissa * Pow10(exponent), 1);
    }
    return Exact::Ratio(mantissa, Pow10(-exponent));
}

double ScriptExactToDouble(const Exact& v)
{
    // A double holds whole numbers up to 2^53 in magnitude exactly, so this cast loses nothing.
    if (v.IsInteger() && v.Numerator() >= -(int128_t(1) << 53) && v.Numerator() <= (int128_t(1) << 53))
        return double(int64_t(v.Numerator()));
    // The shortest exact decimal text, read back correctly rounded.
    return v.ToString().toDouble();
}

double ScriptCurrencyToDouble(Currency v)
{
    // Up to 2^53 raw units, about 900 billion, both operands are exact and the quotient is rounded
    // once.
    return double(v.Raw()) / double(Currency::Scale);
}

QString ScriptFloatToStr(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[48];
    // The g format drops trailing zeros and turns to an exponent below 1e-4 or once 15 digits no
    // longer hold the whole part: 1e15 prints as "1e+15".
    std::snprintf(buf, sizeof buf, "%.15g", v);
    QString s = QString::fromLatin1(buf);
    const int e = s.indexOf(u'e');
    if (e < 0)
        return s;
    // "1.5e+20" -> "1.5E20", "1e-07" -> "1E-7"
    QString mantissa = s.left(e);
    QString exp = s.mid(e + 1);
    QString sign;
    if (exp.startsWith(u'-'))
        sign = QStringLiteral("-");
    exp.remove(0, (exp.startsWith(u'-') || exp.startsWith(u'+')) ? 1 : 0);
    // printf pads the exponent to two digits or more; the size test keeps the last digit.
    while (exp.size() > 1 && exp.startsWith(u'0'))
        exp.remove(0, 1);
    return mantissa + u'E' + sign + exp;
}

double ScriptDateTimeToDays(TDateTime v)
{
    return double(v.Ms()) / double(TDateTime::MsPerDay);
}

TDateTime ScriptDaysToDateTime(double days)
{
    // NaN needs its own test, since it compares false with both limits and would reach llround.
    if (!std::isfinite(days) || days > 3.0e6 || days < -7.0e5)
        throw EOverflow(QStringLiteral("date"));
    return TDateTime::FromMs(std::llround(days * double(TDateTime::MsPerDay)));
}

QString ScriptDateTimeToStr(TDateTime v)
{
    // Flooring keeps the time of day within 0 to 86399999 ms before the epoch too: -21600000 ms is
    // day -1 plus 64800000 ms, written "1899-12-29 18:00:00".
    const int64_t days = FloorDiv(v.Ms(), TDateTime::MsPerDay);
    const int ms = int(v.Ms() - days * TDateTime::MsPerDay);
    QString s = QDate::fromJulianDay(days + kEpochJulianDay).toString(QStringLiteral("yyyy-MM-dd"));
    if (ms != 0) {
        const QTime t = QTime::fromMSecsSinceStartOfDay(ms);
        s += u' ' + t.toString(ms % 1000 ? QStringLiteral("hh:mm:ss.zzz") : QStringLiteral("hh:mm:ss"));
    }
    return s;
}
