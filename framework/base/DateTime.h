#pragma once
// TDateTime: a date with an optional time of day, counted from 30 December
// 1899 (day 0). The value 0 means "no date", as stored data expects.
// Kept as whole milliseconds, so conversions to and from QDate/QDateTime and
// the database are exact.

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <compare>
#include <cstdint>

class TDateTime {
public:
    static constexpr int64_t MsPerDay = 86400000;

    constexpr TDateTime() noexcept = default;

    static constexpr TDateTime FromMs(int64_t ms) noexcept { return TDateTime(ms); }
    // Whole days since 30 December 1899.
    static constexpr TDateTime FromDays(int64_t days) noexcept { return TDateTime(days * MsPerDay); }
    // An invalid QDate gives "no date".
    static TDateTime FromDate(const QDate& d);
    static TDateTime FromDateTime(const QDateTime& dt);
    static TDateTime EncodeDate(int year, int month, int day);
    static TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int ms = 0);
    // The last day of the month at 23:59:59.999.
    static TDateTime EndOfMonth(int year, int month);
    // ISO text "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss[.zzz]"; empty text gives no date.
    static TDateTime Parse(const QString& text);

    constexpr int64_t Ms() const noexcept { return FMs; }
    constexpr bool IsNull() const noexcept { return FMs == 0; }
    // Whole days (the date part).
    int64_t Days() const noexcept;
    // Milliseconds since midnight.
    int TimeOfDayMs() const noexcept;
    TDateTime DateOnly() const noexcept { return FromDays(Days()); }

    QDate ToDate() const;         // invalid QDate for no date
    QDateTime ToDateTime() const; // local time, no zone conversion

    int Year() const { return ToDate().year(); }
    int Month() const { return ToDate().month(); }
    int Day() const { return ToDate().day(); }

    TDateTime AddDays(int64_t days) const noexcept { return TDateTime(FMs + days * MsPerDay); }
    // Calendar months, keeping the time; the day is clamped to the month's last day.
    TDateTime AddMonths(int months) const;

    // "yyyy-MM-dd", with the time when it is not midnight; empty for no date.
    QString ToString() const;

    constexpr auto operator<=>(const TDateTime&) const noexcept = default;
    constexpr bool operator==(const TDateTime&) const noexcept = default;

private:
    constexpr explicit TDateTime(int64_t ms) noexcept
        : FMs(ms)
    {
    }
    int64_t FMs = 0;
};
