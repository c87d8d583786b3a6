#pragma once
// Checked 128-bit integer helpers shared by the exact numeric types.

#include <QtCore/QString>

#include "Errors.h"
#include "Exact.h"

namespace int128 {

inline int128_t Add(int128_t a, int128_t b)
{
    int128_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw EOverflow();
    return r;
}

inline int128_t Sub(int128_t a, int128_t b)
{
    int128_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw EOverflow();
    return r;
}

inline int128_t Mul(int128_t a, int128_t b)
{
    int128_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw EOverflow();
    return r;
}

inline int128_t Abs(int128_t a)
{
    if (a < 0)
        return Sub(0, a);
    return a;
}

inline uint128_t UAbs(int128_t a)
{
    return a < 0 ? uint128_t(0) - uint128_t(a) : uint128_t(a);
}

inline uint128_t Gcd(uint128_t a, uint128_t b)
{
    while (b != 0) {
        const uint128_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// 10^n for n in 0..38.
int128_t Pow10(int n);

// Decimal digits of |v| (0 has one digit).
int Digits(int128_t v);

QString ToDecimalString(int128_t v);

// Plain decimal text (optional sign, digits, optional point and fraction) as
// an unscaled integer and its scale; false when the text is not such a number
// or does not fit.
bool ParseDecimal(QStringView text, int128_t& unscaled, int& scale);

// Divides n by d (d > 0) rounding the quotient by mode.
int128_t DivRound(int128_t n, int128_t d, TRoundingMode mode);

} // namespace int128
