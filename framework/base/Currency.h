#pragma once
// Money: a signed 64-bit count of ten-thousandths of a ringgit.
//
// Sums and differences are exact and refuse to overflow. A product or a
// quotient is not money until it is rounded: Currency * Currency and
// Currency / x give an Exact, which turns back into Currency only through one
// of its named conversions (see Exact.h). There is no conversion from or to a
// double.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <type_traits>

#include "Errors.h"

class Exact;

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() noexcept = default;

    // The value with the given count of ten-thousandths.
    static constexpr Currency FromRaw(int64_t raw) noexcept { return Currency(raw); }
    // Whole ringgit.
    static Currency FromUnits(int64_t units);
    // Whole sen.
    static Currency FromSen(int64_t sen);
    // Exact decimal text: optional sign, digits with optional thousands commas,
    // at most four decimals. Anything else raises EConvertError.
    static Currency Parse(QStringView text);
    static bool TryParse(QStringView text, Currency& out) noexcept;
    static constexpr Currency Min() noexcept { return Currency(std::numeric_limits<int64_t>::min()); }
    static constexpr Currency Max() noexcept { return Currency(std::numeric_limits<int64_t>::max()); }

    constexpr int64_t Raw() const noexcept { return FRaw; }
    constexpr bool IsZero() const noexcept { return FRaw == 0; }
    constexpr int Sign() const noexcept { return FRaw > 0 ? 1 : (FRaw < 0 ? -1 : 0); }
    Currency Abs() const;

    // Shortest exact text: "12.5", "-3", "0.0001".
    QString ToString() const;
    // Fixed number of decimals (0..4), rounded half away from zero.
    QString ToString(int decimals) const;

    Currency operator-() const
    {
        if (FRaw == std::numeric_limits<int64_t>::min()) [[unlikely]]
            Overflow();
        return Currency(-FRaw);
    }
    Currency operator+(Currency other) const
    {
        int64_t r;
        if (__builtin_add_overflow(FRaw, other.FRaw, &r)) [[unlikely]]
            Overflow();
        return Currency(r);
    }
    Currency operator-(Currency other) const
    {
        int64_t r;
        if (__builtin_sub_overflow(FRaw, other.FRaw, &r)) [[unlikely]]
            Overflow();
        return Currency(r);
    }
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // Scaling by a whole number stays exact.
    Currency operator*(int64_t n) const
    {
        int64_t r;
        if (__builtin_mul_overflow(FRaw, n, &r)) [[unlikely]]
            Overflow();
        return Currency(r);
    }
    Currency& operator*=(int64_t n) { return *this = *this * n; }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    Currency operator*(T) const = delete;

    constexpr auto operator<=>(const Currency&) const noexcept = default;
    constexpr bool operator==(const Currency&) const noexcept = default;

private:
    [[noreturn]] static void Overflow();
    constexpr explicit Currency(int64_t raw) noexcept
        : FRaw(raw)
    {
    }
    int64_t FRaw = 0;
};

inline Currency operator*(int64_t n, Currency c) { return c * n; }

// The shortest exact text ("12.5"); test reports print amounts through it.
std::ostream& operator<<(std::ostream& os, Currency c);

namespace currency_detail {
constexpr int64_t ParseLiteral(const char* s)
{
    bool neg = false;
    if (*s == '-') {
        neg = true;
        ++s;
    }
    int64_t units = 0;
    bool any = false;
    for (; *s >= '0' && *s <= '9'; ++s) {
        units = units * 10 + (*s - '0');
        any = true;
    }
    int64_t frac = 0;
    int places = 0;
    if (*s == '.') {
        ++s;
        for (; *s >= '0' && *s <= '9'; ++s) {
            if (places == 4)
                throw "more than four decimals";
            frac = frac * 10 + (*s - '0');
            ++places;
            any = true;
        }
    }
    if (*s != '\0' || !any)
        throw "not a currency literal";
    for (; places < 4; ++places)
        frac *= 10;
    const int64_t raw = units * Currency::Scale + frac;
    return neg ? -raw : raw;
}
} // namespace currency_detail

// 12.34_cur is exactly 12.3400; the literal's text is read, never a double.
consteval Currency operator""_cur(const char* text)
{
    return Currency::FromRaw(currency_detail::ParseLiteral(text));
}
