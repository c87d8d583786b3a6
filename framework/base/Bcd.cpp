/*
 * Implements decimals as a 128-bit integer count of 10^-scale units, so 12.50 is 1250 at scale 2.
 * Addition, subtraction and comparison first bring both operands to the larger scale through
 * Align, while multiplication adds the scales of the normalized operands. Shortening either rounds
 * through DivRound or, in ToScaledInt64 and Rescaled, raises EConvertError when a nonzero digit
 * would be lost.
 */
#include "Bcd.h"

#include "Int128.h"

using namespace int128;

static void CheckScale(int scale)
{
    if (scale < 0 || scale > TBcd::MaxScale)
        throw EArgumentOutOfRange(QStringLiteral("Decimal scale %1 out of range").arg(scale));
}

TBcd TBcd::FromUnscaled(int128_t unscaled, int scale)
{
    CheckScale(scale);
    TBcd r;
    r.FUnscaled = unscaled;
    r.FScale = scale;
    return r;
}

TBcd TBcd::FromCurrency(Currency c)
{
    return FromUnscaled(c.Raw(), 4);
}

TBcd TBcd::FromExact(const Exact& e, int scale, TRoundingMode mode)
{
    CheckScale(scale);
    // Scaling up before the one division means a single rounding: 1/3 at scale 2 becomes 100/3,
    // giving 33, which is 0.33.
    return FromUnscaled(DivRound(Mul(e.Numerator(), Pow10(scale)), e.Denominator(), mode), scale);
}

bool TBcd::TryParse(QStringView text, TBcd& out) noexcept
{
    int128_t u;
    int sc;
    // On failure out keeps its earlier value, since it is assigned only after both tests pass.
    if (!ParseDecimal(text, u, sc) || sc > MaxScale)
        return false;
    out.FUnscaled = u;
    out.FScale = sc;
    return true;
}

TBcd TBcd::Parse(QStringView text)
{
    TBcd r;
    if (!TryParse(text, r))
        throw EConvertError(QStringLiteral("'%1' is not a valid decimal").arg(text.toString()));
    return r;
}

int TBcd::Precision() const noexcept
{
    return Digits(FUnscaled);
}

Exact TBcd::ToExact() const
{
    return Exact::Ratio(FUnscaled, Pow10(FScale));
}

int64_t TBcd::ToScaledInt64(int scale) const
{
    CheckScale(scale);
    int128_t v;
    if (scale >= FScale) {
        v = Mul(FUnscaled, Pow10(scale - FScale));
    } else {
        // 12.50 asked for at scale 1 gives p = 10 and 1250 / 10 = 125; 12.55 leaves a remainder
        // and raises.
        const int128_t p = Pow10(FScale - scale);
        if (FUnscaled % p != 0)
            throw EConvertError(QStringLiteral("%1 has more than %2 decimals").arg(ToString(true)).arg(scale));
        v = FUnscaled / p;
    }
    // The range is tested while the value is still 128 bits wide, because the cast below would
    // drop the high bits.
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw EOverflow(QStringLiteral("decimal"));
    return int64_t(v);
}

Currency TBcd::ToCurrency() const
{
    return ToExact().ToCurrency();
}

TBcd TBcd::RoundTo(int scale, TRoundingMode mode) const
{
    CheckScale(scale);
    // A larger scale changes nothing here, not even the scale of the result; Rescaled is the
    // method that pads with zeros.
    if (scale >= FScale)
        return *this;
    return FromUnscaled(DivRound(FUnscaled, Pow10(FScale - scale), mode), scale);
}

TBcd TBcd::Normalized() const
{
    TBcd r = *this;
    // 12500 at scale 3 becomes 125 at scale 1. Zeros left of the point stay, because the loop
    // stops at scale 0.
    while (r.FScale > 0 && r.FUnscaled % 10 == 0) {
        r.FUnscaled /= 10;
        --r.FScale;
    }
    return r;
}

TBcd TBcd::Rescaled(int scale) const
{
    CheckScale(scale);
    if (scale < FScale) {
        const TBcd r = RoundTo(scale, TRoundingMode::TowardZero);
        // Comparison is by value, so the truncated copy equals the original only if the dropped
        // digits were all zeros.
        if (r != *this)
            throw EConvertError(QStringLiteral("%1 has more than %2 decimals").arg(ToString(true)).arg(scale));
        return r;
    }
    return FromUnscaled(Mul(FUnscaled, Pow10(scale - FScale)), scale);
}

TBcd TBcd::operator-() const
{
    return FromUnscaled(Sub(0, FUnscaled), FScale);
}

static void Align(const TBcd& a, const TBcd& b, int128_t& ua, int128_t& ub, int& scale)
{
    scale = std::max(a.Scale(), b.Scale());
    ua = Mul(a.Unscaled(), Pow10(scale - a.Scale()));
    ub = Mul(b.Unscaled(), Pow10(scale - b.Scale()));
}

TBcd operator+(const TBcd& a, const TBcd& b)
{
    int128_t ua, ub;
    int sc;
    Align(a, b, ua, ub, sc);
    return TBcd::FromUnscaled(Add(ua, ub), sc);
}

TBcd operator-(const TBcd& a, const TBcd& b)
{
    int128_t ua, ub;
    int sc;
    Align(a, b, ua, ub, sc);
    return TBcd::FromUnscaled(Sub(ua, ub), sc);
}

TBcd operator*(const TBcd& a, const TBcd& b)
{
    // Trailing zeros go first so they don't use up MaxScale. 1.50 * 2.0 is computed as 15 * 2 at
    // scale 1, giving 3.0, so the result may have fewer decimals than an operand.
    const TBcd na = a.Normalized();
    const TBcd nb = b.Normalized();
    const int sc = na.FScale + nb.FScale;
    if (sc > TBcd::MaxScale)
        throw EOverflow(QStringLiteral("decimal scale"));
    return TBcd::FromUnscaled(Mul(na.FUnscaled, nb.FUnscaled), sc);
}

std::strong_ordering operator<=>(const TBcd& a, const TBcd& b)
{
    int128_t ua, ub;
    int sc;
    Align(a, b, ua, ub, sc);
    return ua <=> ub;
}

bool operator==(const TBcd& a, const TBcd& b)
{
    return (a <=> b) == std::strong_ordering::equal;
}

QString TBcd::ToString(bool trimZeros) const
{
    const TBcd v = trimZeros ? Normalized() : *this;
    QString digits = ToDecimalString(int128::Abs(v.FUnscaled));
    if (v.FScale > 0) {
        // Pads so that one digit remains before the point: 5 at scale 3 becomes "0005", then
        // "0.005". The sign is added last so it isn't counted as a digit.
        if (digits.size() <= v.FScale)
            digits = QString(v.FScale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - v.FScale, u'.');
    }
    if (v.FUnscaled < 0)
        digits.prepend(u'-');
    return digits;
}

TProcessor_Bcd_RoundTruncate::TProcessor_Bcd_RoundTruncate(int precision, int scale)
    : FPrecision(precision)
    , FScale(scale)
{
    if (precision < 1 || precision > 38 || scale < 0 || scale > precision || scale > TBcd::MaxScale)
        throw EArgumentOutOfRange(QStringLiteral("Invalid decimal precision %1 and scale %2").arg(precision).arg(scale));
}

TBcd TProcessor_Bcd_RoundTruncate::Process(const TBcd& value) const
{
    const TBcd r = value.TruncTo(FScale);
    const int128_t whole = r.Unscaled() / Pow10(r.Scale());
    // With precision 5 and scale 2, 999.999 is cut to 999.99 and fits, while 1000 needs four whole
    // digits and raises. Zero is let through separately because it counts as one digit, which
    // would refuse 0.25 at precision 2 and scale 2.
    if (whole != 0 && Digits(whole) > FPrecision - FScale)
        throw EOverflow(QStringLiteral("%1 does not fit %2 digits with %3 decimals").arg(value.ToString(true)).arg(FPrecision).arg(FScale));
    return r;
}

Currency TProcessor_Bcd_RoundTruncate::Process(Currency value) const
{
    // The cut value has at most four decimals, so converting back does not round.
    return Process(TBcd::FromCurrency(value)).ToCurrency();
}
