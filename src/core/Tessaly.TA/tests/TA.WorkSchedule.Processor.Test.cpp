// The work-schedule processor over the in-memory calendar, with today fixed:
// whole years written, the rules that keep rest days, public holidays,
// sessions and past days, conflicts with neighbouring days and their
// overwriting, day types without sessions, and the four ways calendar days
// are built.

#include <gtest/gtest.h>

#include "App.Clock.h"
#include "TA.Calendar.Mem.h"
#include "TA.WorkSchedule.Processor.h"

namespace {

using TASession::TimeOfDay;

TDateTime Day(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

QString Clock(TDateTime day, TDateTime t)
{
    // Counted from midnight of the row's own day and not of t's, so a time on the next day comes
    // out above 1440. Seconds are dropped by the division.
    const int64_t minutes = (t.Ms() - day.Ms()) / 60000;
    QString s = QStringLiteral("%1:%2").arg(minutes % 1440 / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    // 06:00 on the next day is 1800 minutes and reads "06:00+1". The suffix also tells the
    // midnight that ends a day from the one that starts it, so an empty day reads "00:00-00:00+1".
    if (minutes >= 1440)
        s += QStringLiteral("+%1").arg(minutes / 1440);
    return s;
}

// A row as one line: date, day type, session, description, work window,
// net minutes, buffers, logging flags (C clock, G GPS, P photo) and pairs.
std::string Describe(const TTA_CalendarRow& r)
{
    // An arg call fills the lowest-numbered places still open, so the calls have to follow the
    // order of %1 to %8. The date stands outside the pattern and is simply put in front.
    QString s = r.CalDate.ToString() + QStringLiteral(" %1 %2 \"%3\" %4-%5 %6 %7/%8 ")
                                             .arg(r.DayType)
                                             .arg(r.Session.isEmpty() ? QStringLiteral("-") : r.Session, r.Description,
                                                 Clock(r.CalDate, r.WorkStart), Clock(r.CalDate, r.WorkEnd))
                                             .arg(r.WorkDuration)
                                             .arg(r.LateInBuffer)
                                             .arg(r.EarlyOutBuffer);
    s += QString(r.LogClock ? QStringLiteral("C") : QStringLiteral("-")) + (r.LogGPS ? u'G' : u'-') + (r.LogPhoto ? u'P' : u'-');
    // A slot is left out when both its ends are null, so a half-filled pair would still show up in
    // the line.
    for (int k = 0; k < 4; ++k)
        if (!r.SessionIn[k].IsNull() || !r.SessionOut[k].IsNull())
            s += u' ' + Clock(r.CalDate, r.SessionIn[k]) + u'-' + Clock(r.CalDate, r.SessionOut[k]);
    return s.toStdString();
}

// Sessions of the tests: 08:00 for 540 minutes with an hour's lunch at 12:00
// (10 minutes late allowed, early leaving unlimited); a night from 22:00 for
// 480 minutes; an early one from 05:00 for 480 minutes.
TTA_MemSessionPtr Session(const QString& code, int hour, int duration, int breakStart, int breakDuration)
{
    // The break start is a distance from the work start: 240 minutes after 08:00 is noon. Buffers
    // are not set here, and a row written from such a session shows them as -1.
    auto s = std::make_shared<TTA_MemSession>(code);
    s->SetWorkStart(TimeOfDay(hour, 0));
    s->SetWorkDuration(duration);
    s->SetBreakStart1(breakStart);
    s->SetBreakDuration1(breakDuration);
    s->SetLogClock(true);
    s->SetLogGPS(true);
    s->SetLogPhoto(false);
    return s;
}

// Googletest builds a new fixture for each test, so the store starts with the four sessions below
// and no calendar rows.
class WorkScheduleProcessor : public ::testing::Test {
protected:
    WorkScheduleProcessor()
    {
        // FStore is declared at the end of the class but is initialised before this body runs, so
        // sessions can be added here.
        auto day = Session(QStringLiteral("S08"), 8, 540, 240, 60);
        day->SetLateInBuffer(10);
        FStore->AddSession(day);
        FStore->AddSession(Session(QStringLiteral("N22"), 22, 480, 0, 0));
        FStore->AddSession(Session(QStringLiteral("M05"), 5, 480, 0, 0));
        // 1500 minutes from 05:00 end at 06:00 on the next day. Being longer than a day, it can
        // run into the day before and the day after at once.
        FStore->AddSession(Session(QStringLiteral("LONG"), 5, 1500, 0, 0));
    }

    // Stores rows of employee E1 as another run left them (described
    // "kept", without buffers).
    void Keep(std::vector<TTA_CalendarRow> rows, int year)
    {
        // The dates of the rows must lie in the given year, since the calendar is opened for that
        // year alone. The cast to the in-memory class gives access to its setters.
        auto seed = IntfCast<TTA_MemCalendar>(FStore->OpenCalendar(QStringLiteral("E1"), Day(year, 1, 1), Day(year, 12, 31)));
        for (TTA_CalendarRow& r : rows) {
            seed->Append();
            seed->SetCalDate(r.CalDate);
            seed->SetDayType(r.DayType);
            seed->SetSession(r.Session);
            seed->SetDescription(r.Description);
            seed->SetWorkStart(r.WorkStart);
            seed->SetWorkEnd(r.WorkEnd);
            seed->SetWorkDuration(r.WorkDuration);
            // The first pair is the one pair copied; further pairs in a row would be lost.
            seed->SetSessionIn1(r.SessionIn[0]);
            seed->SetSessionOut1(r.SessionOut[0]);
            seed->SetLogClock(r.LogClock);
            seed->Post();
        }
        FStore->Save(seed);
    }
    // With hours given, the row has one pair that fills the window: 9 and 8 make 09:00-17:00 and
    // 480 minutes. Without hours it is an empty day without a pair.
    static TTA_CalendarRow Row(TDateTime date, int dayType, const char* session = "", int fromHour = 0, int hours = 0)
    {
        TTA_CalendarRow r;
        r.CalDate = date;
        r.DayType = dayType;
        r.Session = QString::fromLatin1(session);
        r.Description = QStringLiteral("kept");
        r.WorkStart = TASession::AddMinutes(date, fromHour * 60);
        // For an empty day the end is 24:00 whatever the start hour: 0 + (24 - 0) = 24. Hours past
        // 24 run into the next day, as 22 + 8 = 30 does, which is 06:00.
        r.WorkEnd = TASession::AddMinutes(date, (fromHour + (hours ? hours : 24 - fromHour)) * 60);
        if (hours) {
            r.SessionIn[0] = r.WorkStart;
            r.SessionOut[0] = r.WorkEnd;
            r.WorkDuration = hours * 60;
        }
        r.LogClock = true;
        return r;
    }

    // Opens E1's calendar of the year, runs the step on it, saves it.
    template <class F>
    TTA_MemCalendarPtr Run(TWorkSchedule_Processor& p, F step)
    {
        const auto calendar = IntfCast<TTA_MemCalendar>(
            FStore->OpenCalendar(QStringLiteral("E1"), Day(p.Year(), 1, 1), Day(p.Year(), 12, 31)));
        // The processor reads and writes the calendar set here, so it has to be set before the
        // step runs.
        p.SetBO(calendar);
        step();
        // Every update the step opened must be closed again by the time it returns.
        EXPECT_EQ(calendar->UpdateDepth(), 0);
        FStore->Save(calendar);
        // Returned so that a test can look at the calendar's counters as well as at the stored
        // rows.
        return calendar;
    }

    // E1's rows of the dates, described; "none" for a date without a row.
    std::vector<std::string> Rows(std::initializer_list<TDateTime> dates) const
    {
        // Reads from the store and not from the calendar just used, so the tests see what was
        // really saved.
        std::vector<std::string> r;
        const TTA_CalendarRows rows = FStore->Rows(QStringLiteral("E1"));
        for (TDateTime d : dates) {
            const auto it = std::find_if(rows.begin(), rows.end(), [&](const TTA_CalendarRow& x) { return x.CalDate == d; });
            r.push_back(it == rows.end() ? d.ToString().toStdString() + " none" : Describe(*it));
        }
        return r;
    }

    TTA_MemCalendarStorePtr FStore = std::make_shared<TTA_MemCalendarStore>();
};

using TLines = std::vector<std::string>;

TEST_F(WorkScheduleProcessor, AYearAheadIsWrittenWhole)
{
    TAppClockOverride today(TDateTime::EncodeDateTime(2024, 6, 15, 10, 0, 0));
    TWorkSchedule_Processor p(2025, FStore);
    // For a year still to come the first date to process is 1 January. In the current year it is
    // today, as the next test shows.
    EXPECT_EQ(p.GetDate(), Day(2025, 1, 1));
    // Monday to Friday are entered as work days. The weekends stay out of the list, apart from the
    // Saturday added below.
    for (TDateTime d = Day(2025, 1, 1); d.Year() == 2025; d = d.AddDays(1))
        if (TADate::DayOfWeek(d) <= 5)
            p.AddDate(d, TWorkSchedule_Info(3, QString()));
    // 1 January 2025 is a Wednesday and was entered by the loop already; this second entry turns
    // it into a public holiday.
    p.AddDate(Day(2025, 1, 1), TWorkSchedule_Info(2, QString())); // a public holiday is never written
    p.AddDate(Day(2025, 1, 4), TWorkSchedule_Info(6, QString())); // a Saturday at special rate 3
    p.ProcessCalendarDates(QStringLiteral("S08"));
    // The flags are skip rest days, overwrite and skip public holidays, in this order.
    const auto calendar = Run(p, [&] { p.ProcessWorkSchedule(true, false, true); });

    // 365 days less the holiday. Dates that were not added get a row too, an empty work day such
    // as Sunday the 5th.
    EXPECT_EQ(calendar->RecordCount(), 364);
    // One update per row written.
    EXPECT_EQ(calendar->UpdatesClosed(), 364);
    EXPECT_TRUE(p.Conflicts().empty());
    EXPECT_EQ(Rows({Day(2025, 1, 1), Day(2025, 1, 2), Day(2025, 1, 4), Day(2025, 1, 5), Day(2025, 12, 31)}),
        (TLines{"2025-01-01 none",
            "2025-01-02 3 S08 \"\" 08:00-17:00 480 10/-1 CG- 08:00-12:00 13:00-17:00",
            "2025-01-04 6 S08 \"Rest Day (Special Rate 3)\" 08:00-17:00 480 10/-1 CG- 08:00-12:00 13:00-17:00",
            "2025-01-05 3 - \"\" 00:00-00:00+1 0 -1/-1 C--",
            "2025-12-31 3 S08 \"\" 08:00-17:00 480 10/-1 CG- 08:00-12:00 13:00-17:00"}));
}

TEST_F(WorkScheduleProcessor, PastDaysWithASessionStayAsTheyAre)
{
    TAppClockOverride today(TDateTime::EncodeDateTime(2024, 3, 15, 10, 0, 0));
    Keep({Row(Day(2024, 3, 13), 3), Row(Day(2024, 3, 14), 3, "OLD", 9, 8)}, 2024);
    TWorkSchedule_Processor p(2024, FStore);
    // Today without its time of day, although the clock stands at 10:00.
    EXPECT_EQ(p.GetDate(), Day(2024, 3, 15));
    // The 12th to the 14th are past and differ in what they hold: no row, an empty row and a row
    // with a session.
    for (int d = 12; d <= 16; ++d)
        p.AddDate(Day(2024, 3, d), TWorkSchedule_Info(3, QString()));
    p.ProcessCalendarDates(QStringLiteral("N22"));
    // Overwriting is on, and still the past session of the 14th must survive.
    Run(p, [&] { p.ProcessWorkSchedule(false, true, false); });
    EXPECT_EQ(Rows({Day(2024, 3, 12), Day(2024, 3, 13), Day(2024, 3, 14), Day(2024, 3, 15), Day(2024, 3, 16)}),
        (TLines{"2024-03-12 3 - \"\" 00:00-00:00+1 0 -1/-1 C--", // no row: an empty work day only
            "2024-03-13 3 - \"kept\" 00:00-00:00+1 0 -1/-1 C--",
            "2024-03-14 3 OLD \"kept\" 09:00-17:00 480 -1/-1 C-- 09:00-17:00",
            "2024-03-15 3 N22 \"\" 22:00-06:00+1 480 -1/-1 CG- 22:00-06:00+1",
            "2024-03-16 3 N22 \"\" 22:00-06:00+1 480 -1/-1 CG- 22:00-06:00+1"}));
    // 2024 is a leap year, and each of its dates has a row by now, the past ones included.
    EXPECT_EQ(FStore->Rows(QStringLiteral("E1")).size(), 366u);

    // The year is over: every day is past.
    TAppClockOverride later(Day(2026, 1, 2));
    // The processor is the one created under the earlier clock, so GetDate reads the clock when it
    // is called. The date returned lies after every day of 2024.
    EXPECT_EQ(p.GetDate(), Day(2026, 1, 2));
}

TEST_F(WorkScheduleProcessor, RestDaysHolidaysAndSessionsAreKeptAsAsked)
{
    TAppClockOverride today(Day(2024, 12, 1));
    const TDateTime rest = Day(2025, 1, 6), holiday = Day(2025, 1, 8), session = Day(2025, 1, 10), empty = Day(2025, 1, 12);
    // A flag protects or releases its own kind of day: with all three set, the rest day and the
    // holiday stay while the session is replaced. The empty work day is written in each case.
    const struct {
        bool SkipRestDay, Overwrite, SkipPublicHoliday;
        const char* Written; // R rest day, H holiday, S session, E empty day
    } cases[] = {
        {false, false, false, "RHE"},
        {true, false, false, "HE"},
        {false, false, true, "RE"},
        {false, true, false, "RHSE"},
        {true, true, true, "SE"},
    };
    for (const auto& c : cases) {
        // A new store for each case, as the rows written by the one before would change the
        // starting point.
        FStore = std::make_shared<TTA_MemCalendarStore>();
        FStore->AddSession(Session(QStringLiteral("S08"), 8, 540, 240, 60));
        Keep({Row(rest, 1), Row(holiday, 2), Row(session, 3, "OLD", 9, 8), Row(empty, 3)}, 2025);
        TWorkSchedule_Processor p(2025, FStore);
        for (TDateTime d : {rest, holiday, session, empty})
            p.AddDate(d, TWorkSchedule_Info(3, QString()));
        p.ProcessCalendarDates(QStringLiteral("S08"));
        Run(p, [&] { p.ProcessWorkSchedule(c.SkipRestDay, c.Overwrite, c.SkipPublicHoliday); });
        // S08 is in none of the four rows at the start, so finding it shows that the row was
        // written. The position of the row picks its letter.
        QString written;
        const TLines rows = Rows({rest, holiday, session, empty});
        for (int i = 0; i < 4; ++i)
            if (rows[size_t(i)].find(" S08 ") != std::string::npos)
                written += QStringLiteral("RHSE")[i];
        EXPECT_EQ(written.toStdString(), c.Written) << c.SkipRestDay << c.Overwrite << c.SkipPublicHoliday;
        // A work day written from a schedule has no description of its own.
        for (const std::string& row : rows)
            EXPECT_EQ(row.find(" S08 ") == std::string::npos, row.find("\"kept\"") != std::string::npos) << row;
    }
}

TEST_F(WorkScheduleProcessor, AnOverlapWithANeighbourIsAConflictTheUserMayOverwrite)
{
    TAppClockOverride today(Day(2024, 12, 1));
    // 22:00-06:00 on the 14th runs into the 15th's 05:00 session.
    Keep({Row(Day(2025, 1, 15), 3, "M05", 5, 8)}, 2025);
    TWorkSchedule_Processor p(2025, FStore);
    p.AddDate(Day(2025, 1, 14), TWorkSchedule_Info(3, QString()));
    p.ProcessCalendarDates(QStringLiteral("N22"));
    // Overwriting covers a session on the date itself, not one on a neighbouring day. So even with
    // the flag set the 14th is not written, the 15th stays, and the clash is recorded instead.
    Run(p, [&] { p.ProcessWorkSchedule(false, true, false); });
    EXPECT_EQ(Rows({Day(2025, 1, 14), Day(2025, 1, 15)}),
        (TLines{"2025-01-14 none", "2025-01-15 3 M05 \"kept\" 05:00-13:00 480 -1/-1 C-- 05:00-13:00"}));
    // Conflicts are kept by employee code. The counts are checked first because the lines below
    // read the first entry.
    ASSERT_EQ(p.Conflicts().size(), 1u);
    const auto& conflicts = p.Conflicts().at(QStringLiteral("E1"));
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].Old->CalDate, Day(2025, 1, 15));
    EXPECT_EQ(conflicts[0].Old->SessionCode(), QStringLiteral("M05"));
    // The very object held among the calendar dates and not a copy. It is also what is handed back
    // to say which conflict to overwrite.
    EXPECT_EQ(conflicts[0].New, p.CalendarDates().at(Day(2025, 1, 14)));

    // The calendar is opened afresh from the store while the processor still holds its conflicts.
    // The new day is written, and the neighbour loses its session, times and description but stays
    // as an empty work day.
    Run(p, [&] { p.OverwriteConflictSchedule({conflicts[0].New}); });
    EXPECT_EQ(Rows({Day(2025, 1, 14), Day(2025, 1, 15)}),
        (TLines{"2025-01-14 3 N22 \"\" 22:00-06:00+1 480 -1/-1 CG- 22:00-06:00+1", "2025-01-15 3 - \"\" 00:00-00:00+1 0 -1/-1 C--"}));
}

TEST_F(WorkScheduleProcessor, TheDayBeforeHidesTheDayAfterButBothAreCleared)
{
    TAppClockOverride today(Day(2024, 12, 1));
    // 05:00 on the 20th to 06:00 on the 21st: the 19th's night runs to 06:00
    // on the 20th, and the 21st starts at 05:00.
    Keep({Row(Day(2025, 1, 19), 3, "N22", 22, 8), Row(Day(2025, 1, 21), 3, "M05", 5, 8)}, 2025);
    // Both neighbours overlap the new session by an hour: 05:00-06:00 on the 20th and again on the
    // 21st.
    TWorkSchedule_Processor p(2025, FStore);
    p.AddDate(Day(2025, 1, 20), TWorkSchedule_Info(3, QString()));
    p.ProcessCalendarDates(QStringLiteral("LONG"));
    Run(p, [&] { p.ProcessWorkSchedule(false, false, false); });
    const auto& conflicts = p.Conflicts().at(QStringLiteral("E1"));
    // One entry is recorded although two days clash. The day before is the one named.
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].Old->CalDate, Day(2025, 1, 19));
    EXPECT_EQ(Rows({Day(2025, 1, 20)}), (TLines{"2025-01-20 none"}));

    // Overwriting clears the 21st as well, which the conflict entry did not mention.
    Run(p, [&] { p.OverwriteConflictSchedule({conflicts[0].New}); });
    EXPECT_EQ(Rows({Day(2025, 1, 19), Day(2025, 1, 20), Day(2025, 1, 21)}),
        (TLines{"2025-01-19 3 - \"\" 00:00-00:00+1 0 -1/-1 C--", "2025-01-20 3 LONG \"\" 05:00-06:00+1 1500 -1/-1 CG- 05:00-06:00+1",
            "2025-01-21 3 - \"\" 00:00-00:00+1 0 -1/-1 C--"}));
}

TEST_F(WorkScheduleProcessor, DayTypesWithoutSessions)
{
    // Today a public holiday, tomorrow a rest day; clearing the year (work
    // day for every date) deletes the rest day and keeps the holiday.
    TAppClockOverride today(Day(2024, 5, 10));
    Keep({Row(Day(2024, 5, 10), 2), Row(Day(2024, 5, 11), 1)}, 2024);
    TWorkSchedule_Processor clear(2024, FStore);
    for (TDateTime d = Day(2024, 1, 1); d.Year() == 2024; d = d.AddDays(1))
        clear.AddDate(d, TWorkSchedule_Info(3, QString()));
    // The flags differ from those of ProcessWorkSchedule: overwrite comes first, then whether
    // sessions remain. The third is set in this run, where the holiday has to stay.
    Run(clear, [&] { clear.ProcessNoWorkSchedule(true, false, true); });
    EXPECT_EQ(Rows({Day(2024, 5, 10), Day(2024, 5, 11)}), (TLines{"2024-05-10 2 - \"kept\" 00:00-00:00+1 0 -1/-1 C--", "2024-05-11 none"}));
    // A date of the year was entered for each day, yet no empty work days are added. The holiday
    // is the one row left.
    EXPECT_EQ(FStore->Rows(QStringLiteral("E1")).size(), 1u);

    // Rest days and holidays over sessions: past days with a session stay;
    // a description given replaces the day type's; aRemainSession keeps the
    // session and its times.
    Keep({Row(Day(2024, 5, 8), 3, "OLD", 9, 8), Row(Day(2024, 5, 13), 3, "OLD", 9, 8), Row(Day(2024, 5, 14), 3, "OLD", 9, 8)}, 2024);
    TWorkSchedule_Processor rest(2024, FStore);
    rest.AddDate(Day(2024, 5, 8), TWorkSchedule_Info(1, QString()));
    rest.AddDate(Day(2024, 5, 9), TWorkSchedule_Info(1, QString()));
    rest.AddDate(Day(2024, 5, 13), TWorkSchedule_Info(2, QStringLiteral("Wesak Day")));
    rest.AddDate(Day(2024, 5, 20), TWorkSchedule_Info(5, QString()));
    rest.AddDate(Day(2025, 1, 1), TWorkSchedule_Info(2, QString())); // another year
    Run(rest, [&] { rest.ProcessNoWorkSchedule(true, false, false); });
    // The 8th and the 9th are both past. The 8th has a session and stays, the 9th has none and
    // becomes a rest day. On the 13th the session goes together with its times and its pair.
    EXPECT_EQ(Rows({Day(2024, 5, 8), Day(2024, 5, 9), Day(2024, 5, 13), Day(2024, 5, 20)}),
        (TLines{"2024-05-08 3 OLD \"kept\" 09:00-17:00 480 -1/-1 C-- 09:00-17:00",
            "2024-05-09 1 - \"Rest Day\" 00:00-00:00+1 0 -1/-1 C--",
            "2024-05-13 2 - \"Wesak Day\" 00:00-00:00+1 0 -1/-1 C--",
            "2024-05-20 5 - \"Rest Day (Special Rate 2)\" 00:00-00:00+1 0 -1/-1 C--"}));

    TWorkSchedule_Processor remain(2024, FStore);
    // The 14th still has the session stored above, since the run before did not list that date.
    remain.AddDate(Day(2024, 5, 14), TWorkSchedule_Info(1, QString()));
    Run(remain, [&] { remain.ProcessNoWorkSchedule(true, true, false); });
    EXPECT_EQ(Rows({Day(2024, 5, 14)}), (TLines{"2024-05-14 1 OLD \"Rest Day\" 09:00-17:00 480 -1/-1 C-- 09:00-17:00"}));

    // Without aOverwrite a rest day and a day with a session are kept.
    TWorkSchedule_Processor keep(2024, FStore);
    // These dates rely on the two runs before: the 14th is now a rest day with a session, and the
    // 20th a rest day of type 5. Neither turns into a holiday.
    keep.AddDate(Day(2024, 5, 14), TWorkSchedule_Info(2, QString()));
    keep.AddDate(Day(2024, 5, 20), TWorkSchedule_Info(2, QString()));
    Run(keep, [&] { keep.ProcessNoWorkSchedule(false, false, false); });
    EXPECT_EQ(Rows({Day(2024, 5, 14), Day(2024, 5, 20)}),
        (TLines{"2024-05-14 1 OLD \"Rest Day\" 09:00-17:00 480 -1/-1 C-- 09:00-17:00",
            "2024-05-20 5 - \"Rest Day (Special Rate 2)\" 00:00-00:00+1 0 -1/-1 C--"}));
}

TEST_F(WorkScheduleProcessor, AnEmployeeWhoKeepsWorkDaysGetsWorkDaysWritten)
{
    // Once the year has begun and the calendar holds work days, a work day is
    // written (without a session) rather than its row deleted.
    TAppClockOverride today(Day(2024, 5, 10));
    // The 21st is the work day that decides the outcome. It is not among the dates entered below.
    Keep({Row(Day(2024, 5, 20), 1), Row(Day(2024, 5, 21), 3)}, 2024);
    TWorkSchedule_Processor p(2024, FStore);
    p.AddDate(Day(2024, 5, 20), TWorkSchedule_Info(3, QString()));
    p.AddDate(Day(2024, 5, 22), TWorkSchedule_Info(3, QString()));
    Run(p, [&] { p.ProcessNoWorkSchedule(true, false, false); });
    // The rest day of the 20th becomes a work day, and the 22nd gets a row where there was none.
    EXPECT_EQ(Rows({Day(2024, 5, 20), Day(2024, 5, 22)}),
        (TLines{"2024-05-20 3 - \"\" 00:00-00:00+1 0 -1/-1 C--", "2024-05-22 3 - \"\" 00:00-00:00+1 0 -1/-1 C--"}));

    // On 1 January nothing is kept yet: the work day clears the row.
    TAppClockOverride newYear(Day(2024, 1, 1));
    // The calendar still holds the work days of the 20th and 21st, so the changed clock makes the
    // difference here.
    TWorkSchedule_Processor q(2024, FStore);
    q.AddDate(Day(2024, 5, 22), TWorkSchedule_Info(3, QString()));
    Run(q, [&] { q.ProcessNoWorkSchedule(true, false, false); });
    EXPECT_EQ(Rows({Day(2024, 5, 22)}), (TLines{"2024-05-22 none"}));
}

TEST_F(WorkScheduleProcessor, AScheduleKeepsOnlyTheDatesItMatches)
{
    TAppClockOverride today(Day(2024, 12, 1));
    TWorkSchedule_Processor p(2025, FStore);
    for (int d = 1; d <= 14; ++d)
        p.AddDate(Day(2025, 1, d), TWorkSchedule_Info(3, QString()));
    TWorkSchedule_WeekDay mondays;
    mondays.SetWeeksOfYear({1, 2, 3});
    mondays.SetDaysOfWeek({1});
    mondays.AddSession(TSessionPair(Day(2000, 1, 1), Day(2000, 1, 2))); // replaced by the session's
    p.ProcessCalendarDates(QStringLiteral("S08"), mondays);
    // The schedule trims the processor's own list: of the fourteen dates entered, the two Mondays
    // are left.
    EXPECT_EQ(p.Dates(), (std::vector<TDateTime>{Day(2025, 1, 6), Day(2025, 1, 13)}));
    EXPECT_EQ(p.CalendarDates().size(), 2u);
    // The schedule passed in is changed by the call. It now holds the session's pairs, 08:00-12:00
    // and 13:00-17:00, in place of the one added above, along with the session's buffers.
    EXPECT_EQ(mondays.Sessions().size(), 2u);
    EXPECT_EQ(mondays.LateInBuffer, 10);
    EXPECT_EQ(mondays.EarlyOutBuffer, -1);
    Run(p, [&] { p.ProcessWorkSchedule(false, true, false); });
    // The 7th was dropped from the list but still gets a row, as an empty work day.
    EXPECT_EQ(Rows({Day(2025, 1, 6), Day(2025, 1, 7)}),
        (TLines{"2025-01-06 3 S08 \"\" 08:00-17:00 480 10/-1 CG- 08:00-12:00 13:00-17:00", "2025-01-07 3 - \"\" 00:00-00:00+1 0 -1/-1 C--"}));
}

TEST_F(WorkScheduleProcessor, ACalendarIsCopiedFromAnotherEmployee)
{
    TAppClockOverride today(Day(2024, 12, 1));
    auto other = IntfCast<TTA_MemCalendar>(FStore->OpenCalendar(QStringLiteral("E2"), Day(2025, 1, 1), Day(2025, 12, 31)));
    // No day type is set on this row, and the copy is expected to show 3.
    other->Append();
    other->SetCalDate(Day(2025, 2, 3));
    other->SetSession(QStringLiteral("SPLIT"));
    other->SetDescription(QStringLiteral("Split shift"));
    other->SetWorkStart(TASession::AddMinutes(Day(2025, 2, 3), 7 * 60));
    other->SetWorkEnd(TASession::AddMinutes(Day(2025, 2, 3), 20 * 60));
    // The sum of the two full pairs, 240 + 180, and not the 780 minutes from 07:00 to 20:00.
    other->SetWorkDuration(420);
    other->SetLateInBuffer(5);
    other->SetSessionIn1(TASession::AddMinutes(Day(2025, 2, 3), 7 * 60));
    other->SetSessionOut1(TASession::AddMinutes(Day(2025, 2, 3), 11 * 60));
    other->SetSessionIn2(TASession::AddMinutes(Day(2025, 2, 3), 17 * 60));
    other->SetSessionOut2(TASession::AddMinutes(Day(2025, 2, 3), 20 * 60));
    other->SetSessionIn3(TASession::AddMinutes(Day(2025, 2, 3), 21 * 60)); // no end: not a pair
    other->SetLogPhoto(true);
    other->Post();
    FStore->Save(other);

    TWorkSchedule_Processor p(2025, FStore);
    // In this overload the text is the code of the employee to copy from, not of a session, and
    // the dates limit what is copied.
    p.ProcessCalendarDates(QStringLiteral("E2"), Day(2025, 2, 1), Day(2025, 2, 28));
    Run(p, [&] { p.ProcessWorkSchedule(false, true, false); });
    // SPLIT is not among the sessions in the store, so its times, buffer and flags can have come
    // from E2's row alone.
    EXPECT_EQ(Rows({Day(2025, 2, 3)}), (TLines{"2025-02-03 3 SPLIT \"Split shift\" 07:00-20:00 420 5/-1 --P 07:00-11:00 17:00-20:00"}));
}

TEST_F(WorkScheduleProcessor, AChangedSessionRebuildsItsFutureDays)
{
    TAppClockOverride today(Day(2025, 1, 15));
    // Each row tests one condition: a past day, today, a day of another type, a day of another
    // session and a day without any.
    Keep({Row(Day(2025, 1, 14), 3, "S08", 8, 9), Row(Day(2025, 1, 15), 3, "S08", 8, 9), Row(Day(2025, 1, 16), 4, "S08", 8, 9),
             Row(Day(2025, 1, 17), 3, "OTHER", 8, 9), Row(Day(2025, 1, 18), 3)},
        2025);
    // The session as its screen saves it: loaded as S08, now 09:00 to 18:00
    // with a half-hour break at 13:00; its days keep their code, day type and
    // description.
    auto changed = std::make_shared<TTA_MemSession>(QStringLiteral("S08"));
    changed->SetFieldValue(QStringLiteral("WorkStart"), TimeOfDay(9, 0));
    changed->SetFieldValue(QStringLiteral("WorkEnd"), TimeOfDay(18, 0));
    changed->SetFieldValue(QStringLiteral("BreakStartTime1"), TimeOfDay(13, 0));
    changed->SetFieldValue(QStringLiteral("BreakEndTime1"), TimeOfDay(13, 30));
    changed->SetFieldValue(QStringLiteral("BreakStartTime2"), TimeOfDay(0, 0)); // both zero: no break
    changed->SetFieldValue(QStringLiteral("BreakEndTime2"), TimeOfDay(0, 0));
    changed->SetFieldValue(QStringLiteral("BreakStartTime3"), TimeOfDay(15, 0)); // no end: no break
    changed->SetFieldValue(QStringLiteral("EarlyOutBuffer"), 15);
    changed->SetFieldValue(QStringLiteral("LogPhoto"), true);
    // The new code is set after the session was created as S08. The calendar rows still carry S08,
    // so the days must be found by the code it was loaded with.
    changed->SetCode(QStringLiteral("S08B"));

    TWorkSchedule_Processor p(2025, FStore);
    Run(p, [&] {
        // This overload finds its dates in the calendar, so it runs inside the step, once the
        // calendar has been set. The cast selects the overload that takes a session object.
        p.ProcessCalendarDates(std::static_pointer_cast<IBO_TA_Session>(changed));
        // Overwriting has to be on, because the days to rebuild already have a session.
        p.ProcessWorkSchedule(false, true, true);
    });
    // Today is rebuilt and yesterday is not. 09:00 to 18:00 is 540 minutes, less the half-hour
    // break 510.
    EXPECT_EQ(Rows({Day(2025, 1, 14), Day(2025, 1, 15), Day(2025, 1, 16), Day(2025, 1, 17), Day(2025, 1, 18)}),
        (TLines{"2025-01-14 3 S08 \"kept\" 08:00-17:00 540 -1/-1 C-- 08:00-17:00",
            "2025-01-15 3 S08 \"kept\" 09:00-18:00 510 -1/15 --P 09:00-13:00 13:30-18:00",
            "2025-01-16 4 S08 \"kept\" 09:00-18:00 510 -1/15 --P 09:00-13:00 13:30-18:00",
            "2025-01-17 3 OTHER \"kept\" 08:00-17:00 540 -1/-1 C-- 08:00-17:00",
            "2025-01-18 3 - \"kept\" 00:00-00:00+1 0 -1/-1 C--"}));

    // Equal clock times are a whole day; a break starting at the start lies a day after it.
    changed->SetFieldValue(QStringLiteral("WorkEnd"), TimeOfDay(9, 0));
    changed->SetFieldValue(QStringLiteral("BreakStartTime1"), TimeOfDay(9, 0));
    changed->SetFieldValue(QStringLiteral("BreakEndTime1"), TimeOfDay(9, 30));
    TWorkSchedule_Processor whole(2025, FStore);
    // The dates are built but not written, so the checks below look at the processor and not at
    // stored rows.
    Run(whole, [&] { whole.ProcessCalendarDates(std::static_pointer_cast<IBO_TA_Session>(changed)); });
    const TCalendarDatePtr day = whole.CalendarDates().at(Day(2025, 1, 15));
    // A whole day of 1440 minutes less the 30 of the break.
    EXPECT_EQ(day->WorkDuration, 1410);
    // 33 hours after midnight of the 15th is 09:00 on the 16th.
    EXPECT_EQ(day->WorkEnd, TASession::AddMinutes(Day(2025, 1, 15), 33 * 60));
    EXPECT_EQ(day->Sessions().size(), 2u);
    EXPECT_EQ(day->Sessions()[0].ClockOut, TASession::AddMinutes(Day(2025, 1, 15), 33 * 60));

    // A session saved for the first time owns no days.
    auto fresh = std::make_shared<TTA_MemSession>();
    // The code is set on a session created without one, so there is no earlier code by which days
    // could be found.
    fresh->SetCode(QStringLiteral("NEW"));
    fresh->SetFieldValue(QStringLiteral("WorkStart"), TimeOfDay(9, 0));
    fresh->SetFieldValue(QStringLiteral("WorkEnd"), TimeOfDay(18, 0));
    TWorkSchedule_Processor none(2025, FStore);
    Run(none, [&] { none.ProcessCalendarDates(std::static_pointer_cast<IBO_TA_Session>(fresh)); });
    EXPECT_TRUE(none.CalendarDates().empty());
}

} // namespace
