/*
 * Checks that a new leave application holds the values it was given, and runs the conversions
 * between days, minutes and clock times through tables of cases. Each loop feeds one row at a time
 * to a single conversion, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include "Errors.h"
#include "Leave.BO.Rules.h"
#include "Leave.BO.h"

namespace {

// Decimals are parsed from text, so that a value such as 0.33333333 is exact and does not pass
// through a binary double.
TBcd B(const char* text)
{
    return TBcd::Parse(QString::fromUtf8(text));
}

TEST(LeaveApp, NewSetsEveryValue)
{
    const auto app = TLeaveApp::New(TDateTime::EncodeDate(2024, 3, 4), TDateTime::EncodeDate(2024, 3, 31),
        QStringLiteral("AL"), B("0.5"), 240);
    EXPECT_EQ(app->GetDate(), TDateTime::EncodeDate(2024, 3, 4));
    EXPECT_EQ(app->GetPostDate(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_EQ(app->GetCode(), QStringLiteral("AL"));
    EXPECT_EQ(app->GetDay(), B("0.5"));
    EXPECT_EQ(app->GetTimeInMinute(), 240);
}

TEST(LeaveDayTime, DaysToMinutes)
{
    const struct {
        const char *Day, *Hours;
        int64_t Minutes;
    } cases[] = {
        {"0.5", "8", 240},
        {"1", "7.75", 465},
        {"0.33333333", "7.5", 150}, // 149.9999998: a third of a day is 150 minutes
        {"0.25", "7.5", 113},       // 112.5, halves away from zero
        {"2", "8", 960},
        {"0", "8", 0},
        {"1", "0", 0}, // no working hours: no minutes
    };
    // The inputs are added to the failure message, since the line number is the same for every
    // row.
    for (const auto& c : cases)
        EXPECT_EQ(LeaveDayTime::DayToMinutes(B(c.Day), B(c.Hours)), c.Minutes) << c.Day << " x " << c.Hours;
}

TEST(LeaveDayTime, MinutesToDays)
{
    // The day is minutes / (hours x 60): 120 / 480 = 0.25, and 100 / 450 = 0.2222..., which is cut
    // after the eighth decimal.
    const struct {
        int64_t Minutes;
        const char *Hours, *Day;
    } cases[] = {
        {120, "8", "0.25"},
        {240, "8", "0.5"},
        {480, "8", "1"},
        {100, "7.5", "0.22222222"}, // cut, not rounded, to 8 decimals
        {200, "7.5", "0.44444444"},
        {0, "8", "0"},
    };
    for (const auto& c : cases) {
        const TBcd day = LeaveDayTime::MinutesToDay(c.Minutes, B(c.Hours));
        EXPECT_EQ(day.ToString(true).toStdString(), c.Day) << c.Minutes << " / " << c.Hours;
        EXPECT_LE(day.Scale(), 8);
    }
    // Zero working hours leave nothing to divide by, so the call must raise, not return a day.
    EXPECT_THROW(LeaveDayTime::MinutesToDay(120, TBcd()), EZeroDivide);
}

TEST(LeaveDayTime, ClockTimeToMinutes)
{
    const struct {
        int H, M, S;
        int64_t Minutes;
    } cases[] = {
        {1, 30, 0, 90},
        {0, 0, 0, 0},
        {23, 59, 0, 1439},
        {8, 15, 30, 496}, // half a minute counts as a whole one
        {8, 15, 29, 495},
    };
    for (const auto& c : cases) {
        // The date part of a clock time plays no part.
        EXPECT_EQ(LeaveDayTime::TimeToMinutes(TDateTime::EncodeDateTime(2024, 5, 17, c.H, c.M, c.S)), c.Minutes);
        // The same time on 30 December 1899, day zero of the TDateTime count, must give the same
        // minutes as in 2024.
        EXPECT_EQ(LeaveDayTime::TimeToMinutes(TDateTime::EncodeDateTime(1899, 12, 30, c.H, c.M, c.S)), c.Minutes);
    }
}

} // namespace
