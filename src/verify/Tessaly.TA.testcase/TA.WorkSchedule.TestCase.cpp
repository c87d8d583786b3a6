// Work sessions and the four kinds of schedule as calendar days: one date
// each kind covers and one it does not, and sessions with up to three
// breaks, one of them past midnight.

#include "Payroll.TestCase.Frame.h"
#include "TA.WorkSchedule.h"

namespace {

TDateTime D(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

TDateTime At(TDateTime day, int hour, int minute)
{
    // The hour may pass 23: At(day, 28, 30) adds 1,710 minutes and gives 04:30 on the next day.
    return TASession::AddMinutes(day, hour * 60 + minute);
}

std::unique_ptr<TWorkSchedule> NewSchedule(TWorkScheduleType kind)
{
    switch (kind) {
    case wst_MonthWeekDay:
        return std::make_unique<TWorkSchedule_MonthWeekDay>();
    case wst_WeekDay:
        return std::make_unique<TWorkSchedule_WeekDay>();
    case wst_MonthDay:
        return std::make_unique<TWorkSchedule_MonthDay>();
    // wst_Date lands here, and so would a kind without a case of its own.
    default:
        return std::make_unique<TWorkSchedule_Date>();
    }
}

struct TSessionSettings {
    int Hour, Minute, Duration;
    // Up to three breaks, each as minutes after the session's start and then its length. With a
    // start at 8:00, {120, 10} is the break from 10:00 to 10:10; a pair of zeros is no break.
    int Breaks[6];
};

// The calendar day of a check: the session laid out on its date, copied into
// the schedule, the day processed by the schedule's converter.
std::unique_ptr<TCalendarDate> Process(TDateTime date, const TSessionSettings& s, TWorkSchedule& ws)
{
    auto day = std::make_unique<TCalendarDate>(date, QStringLiteral("S01"), QString(), 3);
    const TSession session(day->CalDate, TASession::TimeOfDay(s.Hour, s.Minute), s.Duration, s.Breaks[0], s.Breaks[1],
        s.Breaks[2], s.Breaks[3], s.Breaks[4], s.Breaks[5]);
    // The net minutes and the worked pairs go into the schedule separately, and the checks read
    // both back from the processed day.
    ws.WorkDuration = session.WorkDuration();
    for (const TSessionPair& p : session.Sessions())
        ws.AddSession(p);
    // The factory picks the converter from the schedule, which must therefore have its dates or
    // lists set before Process is called. The converter fills the day in place.
    TWorkSchedule2CalendarDateFactory::New(ws)->Process(*day);
    return day;
}

// ---- Schedule kinds ----

struct TScheduleScenario {
    std::string Name;
    TDateTime Date;
    TWorkScheduleType Kind;
    TIntegerList Months, Weeks, Days; // weeks of month or of year; days of week or of month
    TDateList Dates;
    bool FullDay;
};

class TTestCase_TWorkSchedule2CalendarDate : public ::testing::Test {
public:
    void Check(const TScheduleScenario& c);
};

void TTestCase_TWorkSchedule2CalendarDate::Check(const TScheduleScenario& c)
{
    const auto ws = NewSchedule(c.Kind);
    // The concrete class decides which lists of the scenario are used; lists that do not belong to
    // the kind are left empty in the table and never read.
    if (auto* mwd = dynamic_cast<TWorkSchedule_MonthWeekDay*>(ws.get())) {
        mwd->SetMonths(c.Months);
        mwd->SetWeeksOfMonth(c.Weeks);
        mwd->SetDaysOfWeek(c.Days);
    } else if (auto* wd = dynamic_cast<TWorkSchedule_WeekDay*>(ws.get())) {
        wd->SetWeeksOfYear(c.Weeks);
        wd->SetDaysOfWeek(c.Days);
    } else if (auto* md = dynamic_cast<TWorkSchedule_MonthDay*>(ws.get())) {
        md->SetMonths(c.Months);
        md->SetDaysOfMonths(c.Days);
    } else {
        // A cast to a reference throws std::bad_cast on an unexpected class, where a pointer cast
        // would give null.
        dynamic_cast<TWorkSchedule_Date&>(*ws).SetDates(c.Dates);
    }
    // From 8:00 for 600 minutes, with breaks at 10:00 to 10:10, 13:00 to 14:00 and 15:30 to 15:45,
    // which leaves the four pairs expected below.
    const auto day = Process(c.Date, {8, 0, 600, {120, 10, 300, 60, 450, 15}}, *ws);

    // A date the schedule does not cover must come back with no sessions; the times below hold for
    // a covered date only.
    if (!c.FullDay) {
        EXPECT_EQ(false, !day->Sessions().empty());
        return;
    }
    const TDateTime d = c.Date;
    EXPECT_EQ(At(d, 8, 0), day->WorkStart);
    EXPECT_EQ(At(d, 18, 0), day->WorkEnd);
    // 600 minutes less breaks of 10, 60 and 15.
    EXPECT_EQ(515, day->WorkDuration);
    // Fatal, because the loop below indexes four sessions.
    ASSERT_EQ(4u, day->Sessions().size());
    const TSessionPair pairs[] = {{At(d, 8, 0), At(d, 10, 0)}, {At(d, 10, 10), At(d, 13, 0)}, {At(d, 14, 0), At(d, 15, 30)},
        {At(d, 15, 45), At(d, 18, 0)}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(pairs[i].ClockIn, day->Sessions()[i].ClockIn);
        EXPECT_EQ(pairs[i].ClockOut, day->Sessions()[i].ClockOut);
    }
}

// Must stand above the table, which copies these lists while statics are initialised in order of
// definition. As months, k1to5 leaves out July, and that alone makes Test_MonthWeekDay_2 an
// uncovered date.
const TIntegerList k1to5 = {1, 2, 3, 4, 5}, k1to7 = {1, 2, 3, 4, 5, 6, 7};

const TScheduleScenario kTWorkSchedule2CalendarDateCases[] = {
    {"Test_MonthWeekDay_1", D(2022, 7, 13), wst_MonthWeekDay, k1to7, k1to5, k1to7, {}, true},
    {"Test_MonthWeekDay_2", D(2022, 7, 13), wst_MonthWeekDay, k1to5, k1to5, k1to7, {}, false},
    {"Test_WeekDay_1", D(2022, 1, 3), wst_WeekDay, {}, {1, 10}, k1to7, {}, true},
    {"Test_WeekDay_2", D(2022, 5, 25), wst_WeekDay, {}, {1, 10}, k1to7, {}, false},
    {"Test_MonthDay_1", D(2022, 3, 25), wst_MonthDay, k1to5, {}, {1, 13, 25, 28}, {}, true},
    {"Test_MonthDay_2", D(2022, 4, 12), wst_MonthDay, k1to5, {}, {1, 13, 25, 28}, {}, false},
    {"Test_Date_1", D(2022, 5, 1), wst_Date, {}, {}, {}, {D(2022, 5, 1), D(2022, 7, 10), D(2022, 8, 30)}, true},
    {"Test_Date_2", D(2022, 5, 25), wst_Date, {}, {}, {}, {D(2022, 5, 1), D(2022, 7, 10), D(2022, 8, 30)}, false},
};
// The flag is there for its initialiser, which registers the cases before the tests start.
const bool kTWorkSchedule2CalendarDateCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_TWorkSchedule2CalendarDate", "Check", kTWorkSchedule2CalendarDateCases,
        &TTestCase_TWorkSchedule2CalendarDate::Check);

// ---- Sessions ----

struct TSessionScenario {
    std::string Name;
    TSessionSettings Session;
    // Minutes worked once the breaks are taken out, compared with the day's WorkDuration.
    int Net;
    // Each inner pair is an hour and a minute, as At takes them.
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> Pairs; // minutes from the date: in, out
};

class TTestCase_TSession : public ::testing::Test {
public:
    void Check(const TSessionScenario& c);
};

// Test5 crosses midnight: from 21:00 for 540 minutes, breaks after 180 and 420 minutes fall at
// 24:00 to 25:00 and 28:00 to 28:30. The last pair ends at 30:00, which is 6:00 on the next day,
// and 540 - 60 - 30 leaves 450.
void TTestCase_TSession::Check(const TSessionScenario& c)
{
    const TDateTime date = D(2022, 5, 1);
    TWorkSchedule_Date ws;
    // The schedule covers exactly the date processed, so a failure points to the session layout
    // and not to the choice of days.
    ws.SetDates({date});
    const auto day = Process(date, c.Session, ws);
    ASSERT_EQ(c.Pairs.size(), day->Sessions().size());
    EXPECT_EQ(c.Net, day->WorkDuration);
    for (size_t i = 0; i < c.Pairs.size(); ++i) {
        const auto& [in, out] = c.Pairs[i];
        EXPECT_EQ(At(date, in.first, in.second), day->Sessions()[i].ClockIn);
        EXPECT_EQ(At(date, out.first, out.second), day->Sessions()[i].ClockOut);
    }
}

// Hours of the next date count on from 24.
const TSessionScenario kTSessionCases[] = {
    {"Test1", {8, 0, 600, {0, 0, 0, 0, 0, 0}}, 600, {{{8, 0}, {18, 0}}}},
    {"Test2", {8, 0, 600, {300, 60, 0, 0, 0, 0}}, 540, {{{8, 0}, {13, 0}}, {{14, 0}, {18, 0}}}},
    {"Test3", {8, 0, 600, {120, 10, 300, 60, 0, 0}}, 530, {{{8, 0}, {10, 0}}, {{10, 10}, {13, 0}}, {{14, 0}, {18, 0}}}},
    {"Test4", {8, 0, 600, {120, 10, 300, 60, 450, 15}}, 515,
        {{{8, 0}, {10, 0}}, {{10, 10}, {13, 0}}, {{14, 0}, {15, 30}}, {{15, 45}, {18, 0}}}},
    {"Test5", {21, 0, 540, {180, 60, 420, 30, 0, 0}}, 450, {{{21, 0}, {24, 0}}, {{25, 0}, {28, 0}}, {{28, 30}, {30, 0}}}},
};
const bool kTSessionCasesRegistered [[maybe_unused]] =
    RegisterCases("ta", "TTestCase_TSession", "Check", kTSessionCases, &TTestCase_TSession::Check);

} // namespace
