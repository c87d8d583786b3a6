#pragma once
// Work schedules and the calendar days they make.
//
// A work schedule says on which dates of a year a work session applies: by
// month, week of the month and day of the week; by week of the year and day
// of the week; by month and day of the month; or by a list of dates. Weeks
// and days follow ISO 8601 (Monday = 1, week 1 holds the first Thursday;
// the week of a month is counted the same way inside the month). In the
// week and day lists a 99 in the last place means the last one.
//
// A converter (TWorkSchedule2CalendarDateFactory::New) asks whether a
// calendar day (TCalendarDate) falls under its schedule and, when it does,
// gives the day the schedule's pairs, times, net duration and buffers.
//
// Calling order of every client: build a TSession from the work session's
// settings, copy its pairs into a schedule (ClearSession, then AddSession
// for each), set the schedule's WorkDuration and buffers, make a
// TCalendarDate per candidate date, then Process each with one converter.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "DateTime.h"
#include "TA.Session.h"

// Kinds of day of the attendance calendar (TA_CALENDAR.DayType). A work day
// without a session is an empty calendar day: no attendance is expected.
namespace TADayType {
inline constexpr int RestDay = 1;
inline constexpr int PublicHoliday = 2;
inline constexpr int WorkDay = 3;
inline constexpr int RestDaySpecialRate1 = 4;
inline constexpr int RestDaySpecialRate2 = 5;
inline constexpr int RestDaySpecialRate3 = 6;

// 1, 4, 5 and 6.
bool IsRestDay(int dayType);
// The text a day built from the day type describes itself with: "Rest Day",
// "Public Holiday", none for a work day, "Rest Day (Special Rate 1)" to
// "(Special Rate 3)"; none for a code outside 1-6.
QString Description(int dayType);
} // namespace TADayType

// ISO 8601 numbering of the days of a date.
namespace TADate {
// Monday = 1 ... Sunday = 7.
int DayOfWeek(TDateTime date);
// The ISO week of the year: 29-31 December may be week 1 of the next year
// and 1-3 January week 52 or 53 of the one before.
int WeekOfYear(TDateTime date);
// The same rule inside a month: week 1 is the Monday-to-Sunday week that
// holds the month's first Thursday. Days before it have the number of the
// month before's last week, and the days of a last week whose Thursday lies
// in the next month have number 1.
int WeekOfMonth(TDateTime date);
// The last day of the date's month.
TDateTime LastDayOfMonth(TDateTime date);
} // namespace TADate

enum TWorkScheduleType { wst_None, wst_MonthWeekDay, wst_WeekDay, wst_MonthDay, wst_Date };

using TIntegerList = std::vector<int>;
using TDateList = std::vector<TDateTime>;

class TWorkSchedule {
public:
    virtual ~TWorkSchedule() = default;

    virtual TWorkScheduleType GetWorkScheduleType() const { return wst_None; }
    TWorkScheduleType WorkScheduleType() const { return GetWorkScheduleType(); }

    const TSessionPairs& Sessions() const { return FSessions; }
    void AddSession(const TSessionPair& aSession) { FSessions.push_back(aSession); }
    void ClearSession() { FSessions.clear(); }

    // Net working minutes of the session the schedule applies.
    int WorkDuration = 0;
    // Minutes; -1: none.
    int LateInBuffer = -1;
    int EarlyOutBuffer = -1;

private:
    TSessionPairs FSessions;
};

class TWorkSchedule_MonthWeekDay final : public TWorkSchedule {
public:
    TWorkScheduleType GetWorkScheduleType() const override { return wst_MonthWeekDay; }
    const TIntegerList& DaysOfWeek() const { return FDaysOfWeek; }
    const TIntegerList& Months() const { return FMonths; }
    const TIntegerList& WeeksOfMonth() const { return FWeeksOfMonth; }
    void SetDaysOfWeek(TIntegerList value) { FDaysOfWeek = std::move(value); }
    void SetMonths(TIntegerList value) { FMonths = std::move(value); }
    void SetWeeksOfMonth(TIntegerList value) { FWeeksOfMonth = std::move(value); }

private:
    TIntegerList FDaysOfWeek, FMonths, FWeeksOfMonth;
};

class TWorkSchedule_WeekDay final : public TWorkSchedule {
public:
    TWorkScheduleType GetWorkScheduleType() const override { return wst_WeekDay; }
    const TIntegerList& DaysOfWeek() const { return FDaysOfWeek; }
    const TIntegerList& WeeksOfYear() const { return FWeeksOfYear; }
    void SetDaysOfWeek(TIntegerList value) { FDaysOfWeek = std::move(value); }
    void SetWeeksOfYear(TIntegerList value) { FWeeksOfYear = std::move(value); }

private:
    TIntegerList FDaysOfWeek, FWeeksOfYear;
};

class TWorkSchedule_MonthDay final : public TWorkSchedule {
public:
    TWorkScheduleType GetWorkScheduleType() const override { return wst_MonthDay; }
    const TIntegerList& Months() const { return FMonths; }
    const TIntegerList& DaysOfMonths() const { return FDaysOfMonths; }
    void SetMonths(TIntegerList value) { FMonths = std::move(value); }
    void SetDaysOfMonths(TIntegerList value) { FDaysOfMonths = std::move(value); }

private:
    TIntegerList FMonths, FDaysOfMonths;
};

class TWorkSchedule_Date final : public TWorkSchedule {
public:
    TWorkScheduleType GetWorkScheduleType() const override { return wst_Date; }
    const TDateList& Dates() const { return FDates; }
    void SetDates(TDateList value) { FDates = std::move(value); }

private:
    TDateList FDates;
};

// One calendar day of one employee, as the schedule processor writes it and
// the clock-log processing reads it.
class TCalendarDate {
public:
    TCalendarDate(TDateTime aCalDate, const QString& aSessionCode, const QString& aDescription, int aDayType)
        : CalDate(aCalDate)
        , DayType(aDayType)
        , FDescription(aDescription)
        , FSessionCode(aSessionCode)
    {
    }

    // Key of the calendar row the day came from, where a caller sets it.
    int64_t AutoKey = 0;
    TDateTime CalDate;
    // Start of the first pair and end of the last.
    TDateTime WorkStart;
    TDateTime WorkEnd;
    int DayType = 0;
    // Net minutes.
    int WorkDuration = 0;

    const QString& Description() const { return FDescription; }
    const QString& SessionCode() const { return FSessionCode; }
    void SetSessionCode(const QString& value) { FSessionCode = value; }
    // Minutes; -1: none.
    int LateInBuffer() const { return FLateInBuffer; }
    int EarlyOutBuffer() const { return FEarlyOutBuffer; }
    void SetLateInBuffer(int value) { FLateInBuffer = value; }
    void SetEarlyOutBuffer(int value) { FEarlyOutBuffer = value; }
    // The clock-logging flags of the work session: clock, GPS position, photo.
    bool LogClock() const { return FLogClock; }
    bool LogGPS() const { return FLogGPS; }
    bool LogPhoto() const { return FLogPhoto; }
    void SetLogClock(bool value) { FLogClock = value; }
    void SetLogGPS(bool value) { FLogGPS = value; }
    void SetLogPhoto(bool value) { FLogPhoto = value; }

    // The pairs in time order; the calendar keeps at most four.
    const TSessionPairs& Sessions() const { return FSessions; }
    void AddSession(const TSessionPair& aSession) { FSessions.push_back(aSession); }

private:
    QString FDescription;
    QString FSessionCode;
    int FLateInBuffer = 0;
    int FEarlyOutBuffer = 0;
    bool FLogClock = false;
    bool FLogGPS = false;
    bool FLogPhoto = false;
    TSessionPairs FSessions;
};
using TCalendarDatePtr = std::shared_ptr<TCalendarDate>;

// The converter of one kind of schedule; it does not own the schedule.
class TWorkSchedule2CalendarDate {
public:
    explicit TWorkSchedule2CalendarDate(const TWorkSchedule& aWorkSchedule)
        : FWorkSchedule(aWorkSchedule)
    {
    }
    virtual ~TWorkSchedule2CalendarDate() = default;

    // Whether the day's CalDate falls under the schedule; when it does and the
    // schedule has pairs, the day gets them (as they are), its WorkStart and
    // WorkEnd from the first and last, and the schedule's WorkDuration and
    // buffers. A schedule without pairs still matches and changes nothing.
    bool Process(TCalendarDate& aCalendarDate) const;

protected:
    virtual bool DoProcess(TDateTime aDate) const = 0;
    // The schedule as the kind the converter serves; another kind raises
    // EIntfCastError.
    template <class T>
    const T& Schedule() const;

    const TWorkSchedule& FWorkSchedule;
};
using TWorkSchedule2CalendarDatePtr = std::unique_ptr<TWorkSchedule2CalendarDate>;

class TWorkSchedule2CalendarDate_MonthWeekDay final : public TWorkSchedule2CalendarDate {
public:
    using TWorkSchedule2CalendarDate::TWorkSchedule2CalendarDate;

protected:
    bool DoProcess(TDateTime aDate) const override;
};

class TWorkSchedule2CalendarDate_WeekDay final : public TWorkSchedule2CalendarDate {
public:
    using TWorkSchedule2CalendarDate::TWorkSchedule2CalendarDate;

protected:
    bool DoProcess(TDateTime aDate) const override;
};

class TWorkSchedule2CalendarDate_MonthDay final : public TWorkSchedule2CalendarDate {
public:
    using TWorkSchedule2CalendarDate::TWorkSchedule2CalendarDate;

protected:
    bool DoProcess(TDateTime aDate) const override;
};

class TWorkSchedule2CalendarDate_Date final : public TWorkSchedule2CalendarDate {
public:
    using TWorkSchedule2CalendarDate::TWorkSchedule2CalendarDate;

protected:
    bool DoProcess(TDateTime aDate) const override;
};

class TWorkSchedule2CalendarDateFactory {
public:
    // The converter of the schedule's kind. A kind without one (a plain
    // TWorkSchedule) raises "Work schedule to calendar date (%d) class not
    // found" with the kind's ordinal.
    static TWorkSchedule2CalendarDatePtr New(const TWorkSchedule& aWorkSchedule);
};
