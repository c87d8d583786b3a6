#pragma once
// Exact: the intermediate in which a money formula is evaluated.
//
// An exact rational number (128-bit numerator and denominator, kept reduced),
// so products and quotients lose nothing: (a * b) / c is the true value, and a
// formula is rounded exactly once, by the named conversion its rule calls
// for, when the result is stored. Overflow raises EOverflow; it never wraps.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <compare>
#include <cstdint>
#include <type_traits>

#include "Currency.h"

class TBcd;

using int128_t = __int128;
using uint128_t = unsigned __int128;

enum class TRoundingMode {
    HalfEven,         // ties to the even neighbour (the default for storing money)
    HalfAwayFromZero, // ties away from zero
    HalfUp,           // ties toward +infinity
    HalfDown,         // ties toward -infinity
    TowardZero,       // cut
    AwayFromZero,
    Ceiling,          // toward +infinity
    Floor             // toward -infinity
};

class Exact {
public:
    constexpr Exact() noexcept = default;
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    constexpr Exact(T v) noexcept
        : FNum(static_cast<int128_t>(v))
    {
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    Exact(T) = delete;
    Exact(Currency c);
    Exact(const TBcd& b);

    // n / d, reduced; d must not be 0.
    static Exact Ratio(int128_t n, int128_t d);
    // Decimal text ("-12.345678901234567890"), exactly.
    static Exact Parse(QStringView text);
    static bool TryParse(QStringView text, Exact& out) noexcept;

    int128_t Numerator() const noexcept { return FNum; }
    int128_t Denominator() const noexcept { return FDen; }
    int Sign() const noexcept { return FNum > 0 ? 1 : (FNum < 0 ? -1 : 0); }
    bool IsZero() const noexcept { return FNum == 0; }
    bool IsInteger() const noexcept { return FDen == 1; }
    Exact Abs() const;

    Exact operator-() const;
    friend Exact operator+(const Exact& a, const Exact& b);
    friend Exact operator-(const Exact& a, const Exact& b);
    friend Exact operator*(const Exact& a, const Exact& b);
    friend Exact operator/(const Exact& a, const Exact& b);
    Exact& operator+=(const Exact& o) { return *this = *this + o; }
    Exact& operator-=(const Exact& o) { return *this = *this - o; }
    Exact& operator*=(const Exact& o) { return *this = *this * o; }
    Exact& operator/=(const Exact& o) { return *this = *this / o; }

    friend std::strong_ordering operator<=>(const Exact& a, const Exact& b);
    friend bool operator==(const Exact& a, const Exact& b) noexcept { return a.FNum == b.FNum && a.FDen == b.FDen; }

    // The value rounded to the given number of decimals (may be negative: -2
    // rounds to hundreds), as an Exact.
    Exact Round(int decimals, TRoundingMode mode) const;
    // The value rounded to a multiple of step (step > 0).
    Exact RoundToMultiple(const Exact& step, TRoundingMode mode) const;
    // Whole part after rounding with the mode.
    int64_t ToInt64(TRoundingMode mode) const;

    // ---- The named conversions to money ----
    // Store: nearest ten-thousandth, ties to even.
    Currency ToCurrency() const;
    // Round to the given decimals (0..4) by the given mode.
    Currency ToCurrency(int decimals, TRoundingMode mode) const;
    // Cut toward zero to whole sen.
    Currency TruncToSen() const;

    // Decimal text with the given number of decimals, rounded by mode.
    QString ToString(int decimals, TRoundingMode mode = TRoundingMode::HalfAwayFromZero) const;
    // Exact decimal text when the value has a finite expansion of at most
    // maxDecimals digits; otherwise rounded half away from zero at maxDecimals.
    QString ToString() const;

private:
    int128_t FNum = 0;
    int128_t FDen = 1;
};

// Money products and quotients are Exact until rounded.
Exact operator*(Currency a, Currency b);
Exact operator/(Currency a, Currency b);
Exact operator/(Currency a, int64_t b);
