/*
 * Evaluates money arithmetic on 128-bit fractions and rounds only where a caller asks for it.
 * Ratio brings results to one form (reduced, denominator positive, zero as 0/1), and equality,
 * comparison and the conversions rely on that form. Sums and products go through Add and Mul, so
 * that overflow raises. Rounding to decimals, multiples, integers, currency or text ends in
 * DivRound, so the tie rules live in one place.
 */
#include "Exact.h"

#include <limits>

#include "Bcd.h"
#include "Int128.h"

namespace int128 {

int128_t Pow10(int n)
{
    // 10^38 is the largest power of ten that a signed 128-bit integer holds (its limit is about
    // 1.7 * 10^38).
    if (n < 0 || n > 38)
        throw EOverflow(QStringLiteral("power of ten"));
    int128_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

int Digits(int128_t v)
{
    uint128_t u = UAbs(v);
    int n = 1;
    while (u >= 10) {
        u /= 10;
        ++n;
    }
    return n;
}

QString ToDecimalString(int128_t v)
{
    uint128_t u = UAbs(v);
    // Filled from its end, so the sign goes in last. At most 39 digits, a sign and the terminator
    // are needed: 41 bytes.
    char buf[48];
    int i = sizeof buf;
    buf[--i] = '\0';
    // The digits beyond 64 bits by the wide division, the rest (nearly
    // every amount's) by the machine's own.
    while (u > std::numeric_limits<uint64_t>::max()) {
        buf[--i] = char('0' + int(u % 10));
        u /= 10;
    }
    uint64_t w = uint64_t(u);
    // Runs at least once, so zero gives "0".
    do {
        buf[--i] = char('0' + int(w % 10));
        w /= 10;
    } while (w != 0);
    if (v < 0)
        buf[--i] = '-';
    return QString::fromLatin1(buf + i);
}

// Divides toward zero, then moves the quotient one step away from zero if the mode asks. 5/2
// leaves q = 2 and a tie: HalfEven keeps 2, HalfAwayFromZero gives 3. -5/2 gives -2 by HalfUp and
// -3 by HalfDown.
int128_t DivRound(int128_t n, int128_t d, TRoundingMode mode)
{
    if (d == 0)
        throw EZeroDivide();
    // With d positive the sign is in n alone, and the 64-bit division below cannot meet its one
    // overflowing case, the lowest int64_t over -1.
    if (d < 0) {
        n = Sub(0, n);
        d = Sub(0, d);
    }
    int128_t q, r;
    // Both within 64 bits (an amount and a power of ten): the machine's own
    // division.
    if (n >= std::numeric_limits<int64_t>::min() && n <= std::numeric_limits<int64_t>::max() && d <= std::numeric_limits<int64_t>::max()) {
        q = int64_t(n) / int64_t(d);
        r = int64_t(n) % int64_t(d);
    } else {
        q = n / d;
        r = n % d;
    }
    if (r == 0)
        return q;
    // Taken from n, as q may have no sign: -1/3 has the quotient 0.
    const int sign = n < 0 ? -1 : 1;
    // Compares the remainder with half of d without halving d, which would be inexact for odd d.
    // |r| < d < 2^127, so the double fits unsigned.
    const uint128_t twiceRem = UAbs(r) * 2;
    const uint128_t ud = uint128_t(d);
    const int cmp = twiceRem > ud ? 1 : (twiceRem < ud ? -1 : 0);
    auto away = [&] { return q + sign; };
    switch (mode) {
    case TRoundingMode::TowardZero:
        return q;
    case TRoundingMode::AwayFromZero:
        return away();
    case TRoundingMode::Ceiling:
        return sign > 0 ? q + 1 : q;
    case TRoundingMode::Floor:
        return sign < 0 ? q - 1 : q;
    case TRoundingMode::HalfEven:
        if (cmp > 0)
            return away();
        if (cmp < 0)
            return q;
        return (q % 2 != 0) ? away() : q;
    case TRoundingMode::HalfAwayFromZero:
        return cmp >= 0 ? away() : q;
    case TRoundingMode::HalfUp:
        if (cmp != 0)
            return cmp > 0 ? away() : q;
        return sign > 0 ? q + 1 : q;
    case TRoundingMode::HalfDown:
        if (cmp != 0)
            return cmp > 0 ? away() : q;
        return sign < 0 ? q - 1 : q;
    }
    return q;
}

// Reads an optional sign, digits and at most one point: "-12.50" gives unscaled -1250 and scale 2;
// ".5" and "5." pass. Empty text, a lone sign or point, an exponent, a separator or overflow gives
// false, with both outputs untouched.
bool ParseDecimal(QStringView text, int128_t& unscaled, int& scale)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        neg = text[i] == u'-';
        ++i;
    }
    int128_t v = 0;
    bool any = false;
    bool point = false;
    int sc = 0;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'.' && !point) {
            point = true;
            continue;
        }
        if (ch < u'0' || ch > u'9')
            return false;
        int128_t nv;
        if (__builtin_mul_overflow(v, int128_t(10), &nv) || __builtin_add_overflow(nv, int128_t(ch.unicode() - u'0'), &nv))
            return false;
        v = nv;
        any = true;
        if (point)
            ++sc;
    }
    if (!any || sc > 38)
        return false;
    unscaled = neg ? -v : v;
    scale = sc;
    return true;
}

} // namespace int128

using namespace int128;

Exact::Exact(Currency c)
    : FNum(c.Raw())
    , FDen(Currency::Scale)
{
    *this = Ratio(FNum, FDen);
}

Exact::Exact(const TBcd& b)
{
    *this = b.ToExact();
}

Exact Exact::Ratio(int128_t n, int128_t d)
{
    if (d == 0)
        throw EZeroDivide();
    // The sign moves to the numerator: 6/-4 becomes -3/2.
    if (d < 0) {
        n = Sub(0, n);
        d = Sub(0, d);
    }
    Exact r;
    if (n == 0) {
        r.FNum = 0;
        r.FDen = 1;
        return r;
    }
    const uint128_t g = Gcd(UAbs(n), uint128_t(d));
    r.FNum = n / int128_t(g);
    r.FDen = d / int128_t(g);
    return r;
}

bool Exact::TryParse(QStringView text, Exact& out) noexcept
{
    int128_t u;
    int sc;
    if (!ParseDecimal(text, u, sc))
        return false;
    // Keeps the noexcept promise: what Ratio or Pow10 raises becomes false, and out keeps its old
    // value.
    try {
        out = Ratio(u, Pow10(sc));
    } catch (...) {
        return false;
    }
    return true;
}

Exact Exact::Parse(QStringView text)
{
    Exact r;
    if (!TryParse(text, r))
        throw EConvertError(QStringLiteral("'%1' is not a valid number").arg(text.toString()));
    return r;
}

Exact Exact::Abs() const
{
    Exact r = *this;
    r.FNum = int128::Abs(FNum);
    return r;
}

Exact Exact::operator-() const
{
    Exact r = *this;
    r.FNum = Sub(0, FNum);
    return r;
}

// 1/6 + 1/4 has g = 2 and becomes (1*2 + 1*3) / (3*4) = 5/12; dividing by g first keeps the
// products smaller. Equal denominators need Ratio too: 1/4 + 1/4 is 2/4.
Exact operator+(const Exact& a, const Exact& b)
{
    if (a.FDen == b.FDen)
        return Exact::Ratio(Add(a.FNum, b.FNum), a.FDen);
    const int128_t g = int128_t(Gcd(uint128_t(a.FDen), uint128_t(b.FDen)));
    const int128_t n = Add(Mul(a.FNum, b.FDen / g), Mul(b.FNum, a.FDen / g));
    return Exact::Ratio(n, Mul(a.FDen / g, b.FDen));
}

Exact operator-(const Exact& a, const Exact& b)
{
    return a + (-b);
}

Exact operator*(const Exact& a, const Exact& b)
{
    if (a.FNum == 0 || b.FNum == 0)
        return Exact();
    // Cross-reduce first so the products stay small.
    const int128_t g1 = int128_t(Gcd(UAbs(a.FNum), uint128_t(b.FDen)));
    const int128_t g2 = int128_t(Gcd(UAbs(b.FNum), uint128_t(a.FDen)));
    // For 4/9 * 3/8, g1 = 4 and g2 = 3, which gives (1*1) / (3*2) = 1/6.
    return Exact::Ratio(Mul(a.FNum / g1, b.FNum / g2), Mul(a.FDen / g2, b.FDen / g1));
}

Exact operator/(const Exact& a, const Exact& b)
{
    if (b.FNum == 0)
        throw EZeroDivide();
    // A reduced fraction turned over is still reduced; only the sign has to move up: -2/3 becomes
    // -3/2.
    Exact inv;
    inv.FNum = b.FNum < 0 ? -b.FDen : b.FDen;
    inv.FDen = int128::Abs(b.FNum);
    return a * inv;
}

// Equal denominators, as with two whole numbers, compare by numerator. Otherwise the sign of the
// difference decides, and that subtraction can raise EOverflow.
std::strong_ordering operator<=>(const Exact& a, const Exact& b)
{
    if (a.FDen == b.FDen)
        return a.FNum <=> b.FNum;
    const Exact d = a - b;
    return d.FNum <=> int128_t(0);
}

Exact Exact::Round(int decimals, TRoundingMode mode) const
{
    if (decimals >= 0) {
        const int128_t p = Pow10(decimals);
        return Ratio(DivRound(Mul(FNum, p), FDen, mode), p);
    }
    // 1250 at -2 decimals by HalfEven is a tie between 12 and 13 hundreds, takes 12 and gives
    // 1200.
    const int128_t p = Pow10(-decimals);
    return Ratio(Mul(DivRound(FNum, Mul(FDen, p), mode), p), 1);
}

Exact Exact::RoundToMultiple(const Exact& step, TRoundingMode mode) const
{
    if (step.Sign() <= 0)
        throw EArgumentOutOfRange(QStringLiteral("Rounding step must be positive"));
    // The quotient is exact, so rounding happens once: 1.23 in steps of 0.05 is 24.6, then 25,
    // then 1.25.
    const Exact q = *this / step;
    return Ratio(DivRound(q.FNum, q.FDen, mode), 1) * step;
}

int64_t Exact::ToInt64(TRoundingMode mode) const
{
    const int128_t v = DivRound(FNum, FDen, mode);
    // Must come before the cast, which would drop the high bits silently.
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw EOverflow();
    return int64_t(v);
}

Currency Exact::ToCurrency(int decimals, TRoundingMode mode) const
{
    if (decimals < 0 || decimals > 4)
        throw EArgumentOutOfRange(QStringLiteral("Currency holds at most four decimals"));
    const int128_t p = Pow10(decimals);
    // Rounds at the wanted decimals, then scales up to raw ten-thousandths: 1/3 at 2 decimals is
    // 33, then 3300.
    int128_t v = Mul(DivRound(Mul(FNum, p), FDen, mode), Pow10(4 - decimals));
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min())
        throw EOverflow(QStringLiteral("currency"));
    return Currency::FromRaw(int64_t(v));
}

Currency Exact::ToCurrency() const
{
    return ToCurrency(4, TRoundingMode::HalfEven);
}

Currency Exact::TruncToSen() const
{
    return ToCurrency(2, TRoundingMode::TowardZero);
}

static QString FormatScaled(int128_t scaled, int decimals)
{
    QString digits = ToDecimalString(int128::Abs(scaled));
    if (decimals > 0) {
        // Leaves a digit before the point: 5 at 3 decimals becomes "0005", then "0.005".
        if (digits.size() <= decimals)
            digits = QString(decimals - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - decimals, u'.');
    }
    // A negative that was rounded to zero arrives as 0, so it gets no minus.
    if (scaled < 0)
        digits.prepend(u'-');
    return digits;
}

QString Exact::ToString(int decimals, TRoundingMode mode) const
{
    if (decimals < 0)
        decimals = 0;
    return FormatScaled(DivRound(Mul(FNum, Pow10(decimals)), FDen, mode), decimals);
}

QString Exact::ToString() const
{
    // A finite decimal expansion exists when the denominator divides a power of ten.
    for (int k = 0; k <= 30; ++k) {
        // The smallest k that fits wins, so no trailing zeros appear: 5/4 stops at k = 2 with 5 *
        // 25 = 125, "1.25". 1/3 fits no k and falls through to 20 decimals.
        const int128_t p = Pow10(k);
        if (p % FDen == 0)
            return FormatScaled(Mul(FNum, p / FDen), k);
    }
    return ToString(20, TRoundingMode::HalfAwayFromZero);
}

Exact operator*(Currency a, Currency b)
{
    return Exact(a) * Exact(b);
}

Exact operator/(Currency a, Currency b)
{
    return Exact(a) / Exact(b);
}

Exact operator/(Currency a, int64_t b)
{
    return Exact(a) / Exact(b);
}
