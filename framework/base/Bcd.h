#pragma once
// TBcd: an exact decimal with a scale (digits after the point), used for
// rates, work units and leave days (DECIMAL(18,8) in the company database).
// Sums and products are exact; shortening to a scale is explicit (RoundTo,
// TruncTo, TProcessor_Bcd_RoundTruncate).

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <compare>
#include <cstdint>
#include <type_traits>

#include "Exact.h"

class TBcd {
public:
    static constexpr int MaxScale = 30;

    constexpr TBcd() noexcept = default;
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    constexpr TBcd(T v) noexcept
        : FUnscaled(static_cast<int128_t>(v))
    {
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    TBcd(T) = delete;

    // unscaled * 10^-scale.
    static TBcd FromUnscaled(int128_t unscaled, int scale);
    static TBcd FromCurrency(Currency c);
    // An Exact at the given scale, rounded by mode.
    static TBcd FromExact(const Exact& e, int scale, TRoundingMode mode = TRoundingMode::HalfEven);
    static TBcd Parse(QStringView text);
    static bool TryParse(QStringView text, TBcd& out) noexcept;

    int128_t Unscaled() const noexcept { return FUnscaled; }
    int Scale() const noexcept { return FScale; }
    // Significant digits of the unscaled value (0 has one).
    int Precision() const noexcept;
    int Sign() const noexcept { return FUnscaled > 0 ? 1 : (FUnscaled < 0 ? -1 : 0); }
    bool IsZero() const noexcept { return FUnscaled == 0; }

    Exact ToExact() const;
    // Raises EOverflow when the value does not fit a 64-bit count at the scale.
    int64_t ToScaledInt64(int scale) const;
    // Exact conversion when the value has at most four decimals; otherwise
    // rounded half to even.
    Currency ToCurrency() const;

    TBcd RoundTo(int scale, TRoundingMode mode = TRoundingMode::HalfEven) const;
    TBcd TruncTo(int scale) const { return RoundTo(scale, TRoundingMode::TowardZero); }
    // Same value with trailing zeros of the fraction removed.
    TBcd Normalized() const;
    // Same value written with the given (larger or equal) scale.
    TBcd Rescaled(int scale) const;

    TBcd operator-() const;
    friend TBcd operator+(const TBcd& a, const TBcd& b);
    friend TBcd operator-(const TBcd& a, const TBcd& b);
    friend TBcd operator*(const TBcd& a, const TBcd& b);
    TBcd& operator+=(const TBcd& o) { return *this = *this + o; }
    TBcd& operator-=(const TBcd& o) { return *this = *this - o; }

    friend std::strong_ordering operator<=>(const TBcd& a, const TBcd& b);
    // Equal values compare equal whatever their scales.
    friend bool operator==(const TBcd& a, const TBcd& b);

    // Plain text with exactly Scale() decimals ("12.50000000"); ToString(true)
    // drops trailing zeros ("12.5").
    QString ToString(bool trimZeros = false) const;

private:
    // Aligned as a 64-bit count, not 16 bytes: a decimal then takes 24
    // bytes, and a value of any kind (TVariant) 32 rather than 48, which
    // every in-memory row pays for each of its fields.
    using TUnscaled = int128_t __attribute__((aligned(8)));
    TUnscaled FUnscaled = 0;
    int FScale = 0;
};
static_assert(sizeof(TBcd) == 24 && alignof(TBcd) == 8);

// Cuts an exact decimal toward zero to a scale, within a precision (total
// digits); a value whose integer part needs more than precision - scale
// digits raises EOverflow.
class TProcessor_Bcd_RoundTruncate {
public:
    TProcessor_Bcd_RoundTruncate(int precision, int scale);
    TBcd Process(const TBcd& value) const;
    Currency Process(Currency value) const;
    int Precision() const { return FPrecision; }
    int Scale() const { return FScale; }

private:
    int FPrecision;
    int FScale;
};
