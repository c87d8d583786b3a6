/*
 * Decides whether a date falls under a work schedule and, when it does, copies the schedule's
 * pairs, times and buffers onto a calendar day. The factory looks up the schedule's kind in a
 * catalog and builds the matching converter. Process passes the date to that converter's
 * DoProcess, which casts the schedule back to its own class and tests its lists against the TADate
 * numbers. A converter keeps only a reference, so the schedule must outlive it.
 */
#include "TA.WorkSchedule.h"

#include <algorithm>
#include <functional>
#include <map>

#include "Errors.h"
#include "Format.h"
#include "Payroll.ResStr.TA.h"

namespace {

bool Contains(const TIntegerList& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A 99 in the last place stands for the last week or day: it matches when
// the date's number equals the number of the last one.
bool ContainsOrLast(const TIntegerList& list, int value, int last)
{
    if (Contains(list, value))
        return true;
    // A 99 anywhere but last is an ordinary number that no day or week reaches. With {1, 99} in
    // February 2024, where last is 29, days 1 and 29 match. The empty check must come first
    // because back() needs an element.
    return !list.empty() && list.back() == 99 && value == last;
}

} // namespace

// ---- Day types and date numbering ----

bool TADayType::IsRestDay(int dayType)
{
    return dayType == RestDay || dayType == RestDaySpecialRate1 || dayType == RestDaySpecialRate2
        || dayType == RestDaySpecialRate3;
}

QString TADayType::Description(int dayType)
{
    switch (dayType) {
    case RestDay:
        return LoadResString(rc_RestDay);
    case PublicHoliday:
        return LoadResString(rc_PublicHoliday);
    case RestDaySpecialRate1:
        return LoadResString(rc_RestDay_SpecialRate_1);
    case RestDaySpecialRate2:
        return LoadResString(rc_RestDay_SpecialRate_2);
    case RestDaySpecialRate3:
        return LoadResString(rc_RestDay_SpecialRate_3);
    default:
        return QString();
    }
}

int TADate::DayOfWeek(TDateTime date)
{
    return date.ToDate().dayOfWeek();
}

int TADate::WeekOfYear(TDateTime date)
{
    return date.ToDate().weekNumber();
}

int TADate::WeekOfMonth(TDateTime date)
{
    // The week belongs to the month of its Thursday; its number there counts
    // the Thursdays up to it.
    const QDate thursday = date.ToDate().addDays(4 - date.ToDate().dayOfWeek());
    // Saturday 1 June 2024 goes back to Thursday 30 May, giving (30 - 1) / 7 + 1 = 5; Wednesday 31
    // July 2024 goes forward to Thursday 1 August, giving 1.
    return (thursday.day() - 1) / 7 + 1;
}

TDateTime TADate::LastDayOfMonth(TDateTime date)
{
    const QDate d = date.ToDate();
    return TDateTime::EncodeDate(d.year(), d.month(), d.daysInMonth());
}

// ---- Converters ----

bool TWorkSchedule2CalendarDate::Process(TCalendarDate& aCalendarDate) const
{
    // The time is cut off because the date-list converter looks for an equal value, not for the
    // same day.
    if (!DoProcess(aCalendarDate.CalDate.DateOnly()))
        return false;
    const TSessionPairs& pairs = FWorkSchedule.Sessions();
    // Leaves before front() and back(), which need at least one pair.
    if (pairs.empty())
        return true;
    // Pairs are appended while the fields below are overwritten, so a day processed twice would
    // hold its pairs twice. Pass a day that has none yet.
    for (const TSessionPair& p : pairs)
        aCalendarDate.AddSession(p);
    // Nothing sorts the pairs: 08:00-12:00 added before 13:00-17:00 gives 08:00 and 17:00, so they
    // must be added in time order.
    aCalendarDate.WorkStart = pairs.front().ClockIn;
    aCalendarDate.WorkEnd = pairs.back().ClockOut;
    aCalendarDate.WorkDuration = FWorkSchedule.WorkDuration;
    aCalendarDate.SetLateInBuffer(FWorkSchedule.LateInBuffer);
    aCalendarDate.SetEarlyOutBuffer(FWorkSchedule.EarlyOutBuffer);
    return true;
}

template <class T>
const T& TWorkSchedule2CalendarDate::Schedule() const
{
    // The pointer form of the cast yields null on a mismatch, which lets the code raise its own
    // exception instead of std::bad_cast.
    const T* schedule = dynamic_cast<const T*>(&FWorkSchedule);
    if (!schedule)
        throw EIntfCastError();
    return *schedule;
}

bool TWorkSchedule2CalendarDate_MonthWeekDay::DoProcess(TDateTime aDate) const
{
    const auto& ws = Schedule<TWorkSchedule_MonthWeekDay>();
    // The last week of a month is its last seven days, so that "Last" with a
    // day of the week is that day's last one in the month (the week of the
    // month's last day may be the next month's first).
    const QDate d = aDate.ToDate();
    const TIntegerList& weeks = ws.WeeksOfMonth();
    const bool week = Contains(weeks, TADate::WeekOfMonth(aDate)) || (!weeks.empty() && weeks.back() == 99 && d.day() > d.daysInMonth() - 7);
    // The month is the date's own, but the week number follows its Thursday: 1 June 2024 is in
    // June with week 5, so June, week 1, Saturday gives 8 June. An empty list matches no date.
    return Contains(ws.Months(), aDate.Month()) && week && Contains(ws.DaysOfWeek(), TADate::DayOfWeek(aDate));
}

bool TWorkSchedule2CalendarDate_WeekDay::DoProcess(TDateTime aDate) const
{
    const auto& ws = Schedule<TWorkSchedule_WeekDay>();
    return ContainsOrLast(ws.WeeksOfYear(), TADate::WeekOfYear(aDate),
               TADate::WeekOfYear(TDateTime::EncodeDate(aDate.Year(), 12, 31)))
        && Contains(ws.DaysOfWeek(), TADate::DayOfWeek(aDate));
}

bool TWorkSchedule2CalendarDate_MonthDay::DoProcess(TDateTime aDate) const
{
    const auto& ws = Schedule<TWorkSchedule_MonthDay>();
    // The last day is worked out for the date's own month, so 99 matches 30 April, whereas a plain
    // 31 matches nothing in April.
    return Contains(ws.Months(), aDate.Month())
        && ContainsOrLast(ws.DaysOfMonths(), aDate.Day(), TADate::LastDayOfMonth(aDate).Day());
}

bool TWorkSchedule2CalendarDate_Date::DoProcess(TDateTime aDate) const
{
    const auto& dates = Schedule<TWorkSchedule_Date>().Dates();
    return std::find(dates.begin(), dates.end(), aDate) != dates.end();
}

// ---- Factory ----

namespace {

using TConverterMaker = std::function<TWorkSchedule2CalendarDatePtr(const TWorkSchedule&)>;

template <class T>
TConverterMaker Maker()
{
    return [](const TWorkSchedule& ws) { return TWorkSchedule2CalendarDatePtr(std::make_unique<T>(ws)); };
}

const std::map<TWorkScheduleType, TConverterMaker>& Catalog()
{
    // Built on the first call and kept for the whole run. A new kind of schedule needs an entry
    // here, or New throws for it.
    static const std::map<TWorkScheduleType, TConverterMaker> catalog = {
        {wst_MonthWeekDay, Maker<TWorkSchedule2CalendarDate_MonthWeekDay>()},
        {wst_WeekDay, Maker<TWorkSchedule2CalendarDate_WeekDay>()},
        {wst_MonthDay, Maker<TWorkSchedule2CalendarDate_MonthDay>()},
        {wst_Date, Maker<TWorkSchedule2CalendarDate_Date>()},
    };
    return catalog;
}

} // namespace

TWorkSchedule2CalendarDatePtr TWorkSchedule2CalendarDateFactory::New(const TWorkSchedule& aWorkSchedule)
{
    const TWorkScheduleType kind = aWorkSchedule.WorkScheduleType();
    const auto it = Catalog().find(kind);
    if (it == Catalog().end())
        throw Exception(Format(QStringLiteral("Work schedule to calendar date (%d) class not found"), {int(kind)}));
    return it->second(aWorkSchedule);
}
