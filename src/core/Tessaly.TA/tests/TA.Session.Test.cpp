// Work sessions as clock-in/clock-out pairs, and minutes between clock times.

#include <gtest/gtest.h>

#include "TA.Session.h"
#include "TA.Session.Print.h"

namespace {

using TASession::TimeOfDay;

// The hour and minute become one count of minutes from the given midnight, so a pair that ends
// after midnight is written with `next` as its day.
TDateTime At(TDateTime day, int hour, int minute)
{
    return TASession::AddMinutes(day, hour * 60 + minute);
}

TEST(Session, PairsAndNetMinutes)
{
    const TDateTime day = TDateTime::EncodeDate(2022, 5, 1);
    const TDateTime next = day.AddDays(1);
    struct TCase {
        const char* What;
        TDateTime Start;
        int Duration;
        // Three breaks laid flat as start and length. A start is a distance in minutes from the
        // session's start, not a clock time: 120, 10 after 08:00 is the break 10:00-10:10.
        int Breaks[6];
        // Duration less the breaks that count: 600 - 10 - 60 - 15 = 515. With breaks 0, 45, 300,
        // 60, 0, 30 just the 60 comes off, giving 540.
        int Net;
        TSessionPairs Pairs;
    } cases[] = {
        {"no break", TimeOfDay(8, 0), 600, {0, 0, 0, 0, 0, 0}, 600, {{At(day, 8, 0), At(day, 18, 0)}}},
        {"three breaks, each counted from the start", TimeOfDay(8, 0), 600, {120, 10, 300, 60, 450, 15}, 515,
            {{At(day, 8, 0), At(day, 10, 0)}, {At(day, 10, 10), At(day, 13, 0)}, {At(day, 14, 0), At(day, 15, 30)},
                {At(day, 15, 45), At(day, 18, 0)}}},
        {"a break starting at 0 is no break, whatever its length", TimeOfDay(8, 0), 600, {0, 45, 300, 60, 0, 30}, 540,
            {{At(day, 8, 0), At(day, 13, 0)}, {At(day, 14, 0), At(day, 18, 0)}}},
        {"past midnight", TimeOfDay(21, 0), 540, {180, 60, 420, 30, 0, 0}, 450,
            {{At(day, 21, 0), At(next, 0, 0)}, {At(next, 1, 0), At(next, 4, 0)}, {At(next, 4, 30), At(next, 6, 0)}}},
        {"22:00 for 600 minutes", TimeOfDay(22, 0), 600, {0, 0, 0, 0, 0, 0}, 600, {{At(day, 22, 0), At(next, 8, 0)}}},
        {"seconds of the start dropped", TDateTime::FromMs(TimeOfDay(8, 0).Ms() + 59999), 60, {0, 0, 0, 0, 0, 0}, 60,
            {{At(day, 8, 0), At(day, 9, 0)}}},
    };
    // The date passed in lies about 03:25:45 after midnight, while the expected pairs are still
    // counted from midnight.
    for (const TCase& c : cases) {
        // The date's own time does not move the session.
        const TSession s(TDateTime::FromMs(day.Ms() + 12345678), c.Start, c.Duration, c.Breaks[0], c.Breaks[1],
            c.Breaks[2], c.Breaks[3], c.Breaks[4], c.Breaks[5]);
        EXPECT_EQ(s.WorkDuration(), c.Net) << c.What;
        EXPECT_EQ(s.Sessions(), c.Pairs) << c.What;
    }
}

// An end at or before the start belongs to the next day: 22:00 to 06:00 is 360 - 1320 + 1440 =
// 480. Half a minute decides between the extremes, since 09:00:30 gives 0 and 08:59:30 gives 1440.
TEST(Session, MinutesBetweenClockTimes)
{
    const struct {
        TDateTime From, To;
        int Minutes;
    } cases[] = {
        {TimeOfDay(8, 0), TimeOfDay(17, 0), 540},
        {TimeOfDay(22, 0), TimeOfDay(6, 0), 480},
        {TimeOfDay(20, 30), TimeOfDay(6, 30), 600},
        {TimeOfDay(20, 30), TimeOfDay(1, 0), 270},
        {TimeOfDay(9, 0), TimeOfDay(9, 0), 1440},                      // equal times: a whole day
        {TDateTime::EncodeDateTime(2024, 3, 1, 9, 0, 0), TimeOfDay(10, 15), 75}, // only the times count
        {TimeOfDay(9, 0), TDateTime::FromMs(TimeOfDay(9, 0).Ms() + 30000), 0}, // later by less than a minute
        {TimeOfDay(9, 0), TDateTime::FromMs(TimeOfDay(9, 0).Ms() - 30000), 1440},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TASession::MinutesBetweenTimes(c.From, c.To), c.Minutes) << c.From.ToString().toStdString() << " - "
                                                                          << c.To.ToString().toStdString();
}

} // namespace
