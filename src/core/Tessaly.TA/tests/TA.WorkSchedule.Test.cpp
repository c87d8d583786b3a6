// Week and day numbering, the four kinds of work schedule over whole years,
// and what a matching schedule gives a calendar day.

#include <gtest/gtest.h>

#include "Errors.h"
#include "TA.WorkSchedule.h"
#include "TA.Session.Print.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TEST(WorkScheduleDates, IsoNumbering)
{
    const struct {
        TDateTime Date;
        int DayOfWeek, WeekOfYear, WeekOfMonth;
    } cases[] = {
        {D(2025, 3, 1), 6, 9, 4},    // a Saturday before March's first Thursday: February's last week
        {D(2025, 3, 3), 1, 10, 1},
        {D(2025, 3, 31), 1, 14, 1},  // its Thursday is in April
        {D(2021, 2, 1), 1, 5, 1},
        {D(2021, 2, 28), 7, 8, 4},
        {D(2024, 12, 31), 2, 1, 1},  // ISO week 1 of 2025
        {D(2021, 1, 3), 7, 53, 5},   // the last week of 2020
        {D(2022, 1, 3), 1, 1, 1},
        {D(2022, 5, 25), 3, 21, 4},
        {D(2022, 7, 13), 3, 28, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.ToString().toStdString());
        EXPECT_EQ(TADate::DayOfWeek(c.Date), c.DayOfWeek);
        EXPECT_EQ(TADate::WeekOfYear(c.Date), c.WeekOfYear);
        EXPECT_EQ(TADate::WeekOfMonth(c.Date), c.WeekOfMonth);
    }
}

// The dates of a year a schedule matches, as "yyyy-MM-dd" runs of
// consecutive days ("2025-03-03..2025-03-09").
std::vector<std::string> Matches(const TWorkSchedule& ws, int year)
{
    const auto converter = TWorkSchedule2CalendarDateFactory::New(ws);
    std::vector<std::pair<TDateTime, TDateTime>> runs;
    for (TDateTime d = D(year, 1, 1); d.Year() == year; d = d.AddDays(1)) {
        TCalendarDate day(d, QStringLiteral("S01"), QString(), 3);
        if (!converter->Process(day))
            continue;
        if (!runs.empty() && runs.back().second.AddDays(1) == d)
            runs.back().second = d;
        else
            runs.push_back({d, d});
    }
    std::vector<std::string> r;
    for (const auto& [from, to] : runs)
        r.push_back(from == to ? from.ToString().toStdString() : (from.ToString() + QStringLiteral("..") + to.ToString()).toStdString());
    return r;
}

const TIntegerList kEveryDay = {1, 2, 3, 4, 5, 6, 7};

TWorkSchedule_MonthWeekDay MonthWeekDay(TIntegerList months, TIntegerList weeks, TIntegerList days = kEveryDay)
{
    TWorkSchedule_MonthWeekDay ws;
    ws.SetMonths(std::move(months));
    ws.SetWeeksOfMonth(std::move(weeks));
    ws.SetDaysOfWeek(std::move(days));
    return ws;
}

TWorkSchedule_WeekDay WeekDay(TIntegerList weeks, TIntegerList days = kEveryDay)
{
    TWorkSchedule_WeekDay ws;
    ws.SetWeeksOfYear(std::move(weeks));
    ws.SetDaysOfWeek(std::move(days));
    return ws;
}

TWorkSchedule_MonthDay MonthDay(TIntegerList months, TIntegerList days)
{
    TWorkSchedule_MonthDay ws;
    ws.SetMonths(std::move(months));
    ws.SetDaysOfMonths(std::move(days));
    return ws;
}

using TRuns = std::vector<std::string>;

TEST(WorkSchedules, TheLastWeekOrDayAndTheWeeksAMonthHas)
{
    // March 2025 ends on a Monday, whose week is April's first: the last
    // week of the month is its last seven days all the same.
    EXPECT_EQ(Matches(MonthWeekDay({3}, {99}), 2025), (TRuns{"2025-03-25..2025-03-31"}));
    // "Last" and Friday: the month's last Friday, whatever week it lies in.
    EXPECT_EQ(Matches(MonthWeekDay({4, 10}, {99}, {5}), 2024), (TRuns{"2024-04-26", "2024-10-25"}));
    EXPECT_EQ(Matches(MonthWeekDay({3}, {1}), 2025), (TRuns{"2025-03-03..2025-03-09", "2025-03-31"}));
    EXPECT_EQ(Matches(MonthWeekDay({3}, {4}, {6, 7}), 2025), (TRuns{"2025-03-01..2025-03-02", "2025-03-29..2025-03-30"}));
    // February 2021 runs Monday 1st to Sunday 28th: weeks 1 to 4 only.
    EXPECT_EQ(Matches(MonthWeekDay({2}, {5}), 2021), TRuns{});
    EXPECT_EQ(Matches(MonthWeekDay({2}, {99}), 2021), (TRuns{"2021-02-22..2021-02-28"}));
    EXPECT_EQ(Matches(MonthWeekDay({2}, {1, 99}, {1, 5}), 2021), (TRuns{"2021-02-01", "2021-02-05", "2021-02-22", "2021-02-26"}));
    // 31 December 2024 lies in ISO week 1 of 2025, so the last week of 2024 is week 1.
    EXPECT_EQ(Matches(WeekDay({99}), 2024), (TRuns{"2024-01-01..2024-01-07", "2024-12-30..2024-12-31"}));
    // The first days of 2021 lie in the last week of 2020, week 53.
    EXPECT_EQ(Matches(WeekDay({53}), 2021), (TRuns{"2021-01-01..2021-01-03"}));
    EXPECT_EQ(Matches(WeekDay({99}), 2021), (TRuns{"2021-12-27..2021-12-31"}));
    // The last day of February; the 31st never comes.
    EXPECT_EQ(Matches(MonthDay({2}, {31, 99}), 2024), (TRuns{"2024-02-29"}));
    EXPECT_EQ(Matches(MonthDay({2}, {31, 99}), 2023), (TRuns{"2023-02-28"}));
    EXPECT_EQ(Matches(MonthDay({1, 4}, {30, 99}), 2023), (TRuns{"2023-01-30..2023-01-31", "2023-04-30"}));
    // A 99 anywhere but last is a number like any other.
    EXPECT_EQ(Matches(MonthDay({2}, {99, 1}), 2023), (TRuns{"2023-02-01"}));
    EXPECT_EQ(Matches(WeekDay({99, 1}, {1}), 2024), (TRuns{"2024-01-01", "2024-12-30"}));
}

TEST(WorkSchedules, AnEmptyListMatchesNothing)
{
    TWorkSchedule_Date none;
    const std::pair<const char*, TRuns> cases[] = {
        {"months", Matches(MonthWeekDay({}, {1, 2, 3, 4, 5}), 2024)},
        {"weeks of month", Matches(MonthWeekDay({1, 2, 3}, {}), 2024)},
        {"days of week", Matches(MonthWeekDay({1, 2, 3}, {1, 2, 3, 4, 5}, {}), 2024)},
        {"weeks of year", Matches(WeekDay({}), 2024)},
        {"days of week by week", Matches(WeekDay({1, 2, 99}, {}), 2024)},
        {"months by day", Matches(MonthDay({}, {1, 99}), 2024)},
        {"days of month", Matches(MonthDay({1, 2}, {}), 2024)},
        {"dates", Matches(none, 2024)},
    };
    for (const auto& [what, runs] : cases)
        EXPECT_EQ(runs, TRuns{}) << what;
}

TEST(WorkSchedules, ADateListMatchesItsDatesExactly)
{
    TWorkSchedule_Date ws;
    ws.SetDates({D(2022, 5, 1), D(2022, 7, 10), TDateTime::EncodeDateTime(2022, 8, 30, 12, 0, 0)});
    EXPECT_EQ(Matches(ws, 2022), (TRuns{"2022-05-01", "2022-07-10"}));
}

TEST(WorkSchedules, AMatchGivesTheDayTheSchedulesSession)
{
    const TDateTime day = D(2022, 7, 13);
    const TSession session(day, TASession::TimeOfDay(8, 0), 600, 120, 10, 300, 60, 450, 15);
    auto ws = MonthWeekDay({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5});
    ws.WorkDuration = session.WorkDuration();
    ws.LateInBuffer = 5;
    ws.EarlyOutBuffer = -1;
    for (const TSessionPair& p : session.Sessions())
        ws.AddSession(p);
    const auto converter = TWorkSchedule2CalendarDateFactory::New(ws);

    TCalendarDate matched(day, QStringLiteral("S01"), QString(), 3);
    EXPECT_TRUE(converter->Process(matched));
    EXPECT_EQ(matched.Sessions(), session.Sessions());
    EXPECT_EQ(matched.WorkStart, TASession::AddMinutes(day, 8 * 60));
    EXPECT_EQ(matched.WorkEnd, TASession::AddMinutes(day, 18 * 60));
    EXPECT_EQ(matched.WorkDuration, 515);
    EXPECT_EQ(matched.LateInBuffer(), 5);
    EXPECT_EQ(matched.EarlyOutBuffer(), -1);
    EXPECT_EQ(matched.SessionCode(), QStringLiteral("S01"));

    // Another month: the day keeps what it had.
    ws.SetMonths({1, 2, 3, 4, 5});
    TCalendarDate other(day, QStringLiteral("S01"), QString(), 3);
    other.WorkStart = TASession::AddMinutes(day, 60);
    EXPECT_FALSE(converter->Process(other));
    EXPECT_TRUE(other.Sessions().empty());
    EXPECT_EQ(other.WorkStart, TASession::AddMinutes(day, 60));
    EXPECT_EQ(other.WorkDuration, 0);

    // A schedule without pairs matches and leaves the times, duration and buffers alone.
    ws.SetMonths({7});
    ws.ClearSession();
    TCalendarDate bare(day, QStringLiteral("S01"), QString(), 3);
    bare.SetLateInBuffer(3);
    EXPECT_TRUE(converter->Process(bare));
    EXPECT_TRUE(bare.Sessions().empty());
    EXPECT_TRUE(bare.WorkStart.IsNull());
    EXPECT_EQ(bare.WorkDuration, 0);
    EXPECT_EQ(bare.LateInBuffer(), 3);
}

TEST(WorkSchedules, OnlyTheFourKindsHaveConverters)
{
    const TWorkSchedule plain;
    try {
        TWorkSchedule2CalendarDateFactory::New(plain);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Work schedule to calendar date (0) class not found"));
    }
    // A converter handed a schedule of another kind refuses it.
    const TWorkSchedule_Date dates;
    const TWorkSchedule2CalendarDate_MonthDay wrong(dates);
    TCalendarDate day(D(2024, 1, 1), QString(), QString(), 3);
    EXPECT_THROW(wrong.Process(day), EIntfCastError);
}

} // namespace
