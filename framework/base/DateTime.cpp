/*
 * Converts between a millisecond count and calendar dates, clock times and ISO text. Dates go
 * through Julian day numbers relative to the base day, and the time of day is added on top in
 * milliseconds. Splitting a value rounds down to the day first, so the time part is never
 * negative, even before the base day.
 */
#include "DateTime.h"

#include "Errors.h"

static const int64_t kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();

// Division in C++ truncates toward zero, while this rounds down: -1 / 86400000 gives 0 and is
// corrected to -1.
static int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

TDateTime TDateTime::FromDate(const QDate& d)
{
    if (!d.isValid())
        return TDateTime();
    // The base day itself gives 0, and 1 January 1900 gives day 2.
    return FromDays(d.toJulianDay() - kEpochJulianDay);
}

TDateTime TDateTime::FromDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return TDateTime();
    // Only the date and clock reading are taken; the time zone of dt plays no part.
    return TDateTime(FromDate(dt.date()).FMs + dt.time().msecsSinceStartOfDay());
}

TDateTime TDateTime::EncodeDate(int year, int month, int day)
{
    const QDate d(year, month, day);
    if (!d.isValid())
        throw EConvertError(QStringLiteral("Invalid date %1-%2-%3").arg(year).arg(month).arg(day));
    return FromDate(d);
}

TDateTime TDateTime::EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int ms)
{
    const QTime t(hour, minute, second, ms);
    if (!t.isValid())
        throw EConvertError(QStringLiteral("Invalid time %1:%2:%3.%4").arg(hour).arg(minute).arg(second).arg(ms));
    return TDateTime(EncodeDate(year, month, day).FMs + t.msecsSinceStartOfDay());
}

TDateTime TDateTime::EndOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        throw EConvertError(QStringLiteral("Invalid month %1-%2").arg(year).arg(month));
    // February 2024 ends on day 29, at one millisecond before midnight.
    return EncodeDateTime(year, month, first.daysInMonth(), 23, 59, 59, 999);
}

TDateTime TDateTime::Parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return TDateTime();
    // Ten characters is the length of "yyyy-MM-dd". Text of another length must read as a date
    // with a time, and neither form falls back to the other.
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            return FromDate(d);
    } else {
        const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (dt.isValid())
            return FromDateTime(dt);
    }
    throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
}

int64_t TDateTime::Days() const noexcept
{
    return FloorDiv(FMs, MsPerDay);
}

int TDateTime::TimeOfDayMs() const noexcept
{
    // For FMs of -1, Days() is -1 and this gives 86399999, the last millisecond of 29 December
    // 1899.
    return int(FMs - Days() * MsPerDay);
}

QDate TDateTime::ToDate() const
{
    if (IsNull())
        return QDate();
    return QDate::fromJulianDay(Days() + kEpochJulianDay);
}

QDateTime TDateTime::ToDateTime() const
{
    if (IsNull())
        return QDateTime();
    return QDateTime(ToDate(), QTime::fromMSecsSinceStartOfDay(TimeOfDayMs()));
}

TDateTime TDateTime::AddMonths(int months) const
{
    const QDate d = ToDate();
    // A value without a date has no month to move, so it comes back unchanged.
    if (!d.isValid())
        return *this;
    return TDateTime(FromDate(d.addMonths(months)).FMs + TimeOfDayMs());
}

QString TDateTime::ToString() const
{
    if (IsNull())
        return QString();
    const int t = TimeOfDayMs();
    if (t == 0)
        return ToDate().toString(Qt::ISODate);
    // The fraction is written only when there are milliseconds to show.
    return ToDateTime().toString(t % 1000 ? Qt::ISODateWithMs : Qt::ISODate);
}
