/*
 * Checks TDateTime, a day count with a time of day, against Qt's QDate and QDateTime. Conversions
 * run both ways, so a value taken to a Qt type or to text and back must come out equal. The cases
 * sit around the epoch, the null date and month ends.
 */
#include <gtest/gtest.h>

#include "DateTime.h"
#include "Errors.h"

namespace {

TEST(DateTime, DaysSinceTheSystemEpoch)
{
    struct Case {
        int y, m, d;
        // Day 0 falls on 1899-12-30, so the 31st is 1 and the 29th is -1.
        int64_t days;
    } cases[] = {
        { 1899, 12, 31, 1 },
        { 1900, 1, 1, 2 },
        { 2000, 1, 1, 36526 },
        { 2024, 3, 1, 45352 },
        { 1899, 12, 29, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        const TDateTime d = TDateTime::EncodeDate(c.y, c.m, c.d);
        EXPECT_EQ(d.Days(), c.days);
        EXPECT_EQ(d.ToDate(), QDate(c.y, c.m, c.d));
        EXPECT_EQ(TDateTime::FromDate(QDate(c.y, c.m, c.d)), d);
    }
}

TEST(DateTime, ZeroMeansNoDate)
{
    EXPECT_TRUE(TDateTime().IsNull());
    EXPECT_FALSE(TDateTime().ToDate().isValid());
    EXPECT_TRUE(TDateTime::FromDate(QDate()).IsNull());
    EXPECT_EQ(TDateTime().ToString(), QString());
    EXPECT_TRUE(TDateTime::Parse(QString()).IsNull());
}

TEST(DateTime, TimeOfDayIsExact)
{
    const TDateTime e = TDateTime::EndOfMonth(2024, 2);
    EXPECT_EQ(e.ToDateTime(), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    EXPECT_EQ(e.DateOnly(), TDateTime::EncodeDate(2024, 2, 29));
    EXPECT_EQ(e.TimeOfDayMs(), 86399999);
    EXPECT_EQ(TDateTime::FromDateTime(e.ToDateTime()), e);
    EXPECT_EQ(TDateTime::Parse(e.ToString()), e);
    // Before the epoch the date part still counts whole days downwards.
    const TDateTime before = TDateTime::EncodeDateTime(1899, 12, 29, 6, 0, 0);
    EXPECT_EQ(before.Days(), -1);
    // Time of day runs forward from midnight even when the day is negative: 06:00 is 21600000 ms.
    EXPECT_EQ(before.TimeOfDayMs(), 6 * 3600 * 1000);
}

TEST(DateTime, CalendarArithmetic)
{
    // February has no 31st, so the day is cut to the month's last.
    EXPECT_EQ(TDateTime::EncodeDate(2024, 1, 31).AddMonths(1), TDateTime::EncodeDate(2024, 2, 29));
    EXPECT_EQ(TDateTime::EncodeDate(2023, 12, 31).AddDays(1), TDateTime::EncodeDate(2024, 1, 1));
    EXPECT_THROW(TDateTime::EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(TDateTime::Parse(QStringLiteral("31/01/2024")), EConvertError);
}

} // namespace
