#include <gtest/gtest.h>

#include "Errors.h"
#include "Leave.BO.Rules.h"
#include "Leave.BO.h"

namespace {

TBcd B(const char* text)
{
    return TBcd::Parse(QString::fromUtf8(text));
}

TEST(LeaveApp, NewSetsEveryValue)
{
    const auto app = TLeaveApp::New(TDateTime::EncodeDate(2024, 3, 4), TDateTime::EncodeDate(2024, 3, 31),
        QStringLiteral("AL"), B("0.25"), B("112.5"));
    EXPECT_EQ(app->GetDate(), TDateTime::EncodeDate(2024, 3, 4));
    EXPECT_EQ(app->GetPostDate(), TDateTime::EncodeDate(2024, 3, 31));
    EXPECT_EQ(app->GetCode(), QStringLiteral("AL"));
    EXPECT_EQ(app->GetDay(), B("0.25"));
    EXPECT_EQ(app->GetTimeInMinute().ToString(true), QStringLiteral("112.5"));
}

TEST(LeaveDayTime, DaysToMinutes)
{
    const struct {
        const char *Day, *Hours, *Minutes;
    } cases[] = {
        {"0.5", "8", "240"},
        {"1", "7.75", "465"},
        {"0.25", "7.5", "112.5"},               // a quarter of a 7.5-hour day is not a whole minute
        {"0.33333333", "7.5", "149.9999985"},   // the day's own 8 decimals carry through
        {"0.00000001", "7.33", "0.00000439"},   // 0.000004398: cut, not rounded, to 8 decimals
        {"-0.00000001", "7.33", "-0.00000439"}, // a reversal cuts toward zero as well
        {"2", "8", "960"},
        {"0", "8", "0"},
        {"1", "0", "0"}, // no working hours: no minutes
    };
    for (const auto& c : cases) {
        const TBcd minutes = LeaveDayTime::DayToMinutes(B(c.Day), B(c.Hours));
        EXPECT_EQ(minutes.ToString(true).toStdString(), c.Minutes) << c.Day << " x " << c.Hours;
        EXPECT_LE(minutes.Scale(), 8) << c.Day << " x " << c.Hours;
    }
    // More minutes than the 10 whole digits the database keeps.
    EXPECT_THROW(LeaveDayTime::DayToMinutes(B("99999999"), B("24")), EOverflow);
}

TEST(LeaveDayTime, MinutesToDays)
{
    const struct {
        const char *Minutes, *Hours, *Day;
    } cases[] = {
        {"120", "8", "0.25"},
        {"240", "8", "0.5"},
        {"480", "8", "1"},
        {"112.5", "7.5", "0.25"},       // a quarter of a 7.5-hour day comes back whole
        {"495.5", "8", "1.03229166"},   // 1.0322916666...: cut, not rounded, to 8 decimals
        {"100", "7.5", "0.22222222"},
        {"200", "7.5", "0.44444444"},
        {"-200", "7.5", "-0.44444444"}, // a reversal cuts toward zero as well
        {"0.00000001", "8", "0"},       // too little to show in 8 decimals of a day
        {"0", "8", "0"},
    };
    for (const auto& c : cases) {
        const TBcd day = LeaveDayTime::MinutesToDay(B(c.Minutes), B(c.Hours));
        EXPECT_EQ(day.ToString(true).toStdString(), c.Day) << c.Minutes << " / " << c.Hours;
        EXPECT_LE(day.Scale(), 8);
    }
    EXPECT_THROW(LeaveDayTime::MinutesToDay(B("120"), TBcd()), EZeroDivide);
}

TEST(LeaveDayTime, ClockTimeToMinutes)
{
    const struct {
        int H, M, S, Ms;
        const char* Minutes;
    } cases[] = {
        {1, 30, 0, 0, "90"},
        {0, 0, 0, 0, "0"},
        {23, 59, 0, 0, "1439"},
        {8, 15, 30, 0, "495.5"},        // half a minute stays half a minute
        {8, 15, 29, 0, "495.48333333"}, // 495.48333...: cut to 8 decimals
        {23, 59, 59, 999, "1439.99998333"},
        {0, 0, 0, 1, "0.00001666"},
    };
    for (const auto& c : cases) {
        // The date part of a clock time plays no part.
        for (const TDateTime time : {TDateTime::EncodeDateTime(2024, 5, 17, c.H, c.M, c.S, c.Ms),
                 TDateTime::EncodeDateTime(1899, 12, 30, c.H, c.M, c.S, c.Ms)}) {
            const TBcd minutes = LeaveDayTime::TimeToMinutes(time);
            EXPECT_EQ(minutes.ToString(true).toStdString(), c.Minutes) << time.ToString().toStdString();
            EXPECT_LE(minutes.Scale(), 8);
        }
    }
}

} // namespace
