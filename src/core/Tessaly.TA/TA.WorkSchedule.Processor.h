#pragma once
// Writes one year of employees' attendance calendars (TA_CALENDAR: one row
// per employee and date, each with a day type, a work session and its
// clock-in/clock-out pairs).
//
// A run: create the processor for a year; AddDate every candidate date with
// the day type it should become; build the calendar days with one
// ProcessCalendarDates overload (a work session for every candidate date,
// a work session on the dates a schedule matches, another employee's
// calendar, or the future days of a session being changed); then for each
// employee open the calendar of the whole year, SetBO, ProcessWorkSchedule
// (or ProcessNoWorkSchedule, which writes day types without sessions) and
// save it. Days whose new session would overlap an existing session on the
// day before or after are not written but kept in Conflicts; when the user
// chooses some, per employee again: open, SetBO, OverwriteConflictSchedule,
// save.
//
// Past days: a day before GetDate (today: the user's working date when
// given, else the system's clock) that already carries a session is never
// rewritten, and a work schedule gives no session before it.
// ProcessWorkSchedule sums what it wrote and why it left days (Outcome), so
// that a wizard can say so.
//
// Each operation reads the calendar's rows once into an index by date and
// reaches rows by number after; rows are appended after the last; each row
// written is one BeginUpdate/EndUpdate bracket of the calendar.

#include <map>
#include <vector>

#include "TA.BO.Intf.h"
#include "TA.WorkSchedule.h"

// What a candidate date should become: its day type (1-6) and a description
// (empty: the day type's own).
struct TWorkSchedule_Info {
    int DayType = 0;
    QString Description;

    TWorkSchedule_Info() = default;
    TWorkSchedule_Info(int aDayType, const QString& aDescription)
        : DayType(aDayType)
        , Description(aDescription)
    {
    }
};

// An overlap found: the existing neighbouring day, rebuilt from its row
// (date, session, description, day type, times and logging flags only), and
// the day the processor wanted to write (one of its own calendar days).
struct TWorkSchedule_Conflict {
    TCalendarDatePtr Old;
    TCalendarDatePtr New;
};

class TWorkSchedule_Processor {
public:
    // aStore opens the sessions and the other employees' calendars that
    // ProcessCalendarDates reads; the calendars written come through SetBO.
    explicit TWorkSchedule_Processor(int aYear, ITA_CalendarStorePtr aStore = nullptr);

    int Year() const { return FYear; }
    // Adds or replaces a candidate date.
    void AddDate(TDateTime aDate, const TWorkSchedule_Info& aInfo);
    // The candidate dates left, in date order.
    std::vector<TDateTime> Dates() const;
    // The calendar (one employee's rows of the year) the next operations write.
    void SetBO(const IBO_TA_CalendarPtr& aBO);

    // The first date that may be rewritten freely: today, or 1 January of the
    // processor's year while the current year is earlier.
    TDateTime GetDate() const;
    // The day taken as today (the user's working date); a null day takes
    // the system's clock.
    void SetToday(TDateTime aDay) { FToday = aDay.DateOnly(); }

    // What the ProcessWorkSchedule calls wrote, summed over their calendars.
    struct TOutcome {
        int Calendars = 0;
        int Written = 0;      // days given the session
        int RestDays = 0;     // rest days kept (aSkipRestDay)
        int Holidays = 0;     // public holidays kept
        int OwnSessions = 0;  // days that kept their session (no aOverwrite)
        int Conflicts = 0;    // days left to the conflicts
    };
    const TOutcome& Outcome() const { return FOutcome; }

    // Calendar days for every candidate date with the work session.
    void ProcessCalendarDates(const QString& aSession);
    // The same, keeping only the candidate dates the schedule matches (the
    // others are dropped from the candidates). aWS is the caller's; its pairs,
    // duration and buffers are replaced by the session's. An empty session
    // code filters the candidates alone.
    void ProcessCalendarDates(const QString& aSession, TWorkSchedule& aWS);
    // Calendar days copied from another employee's rows of the range.
    void ProcessCalendarDates(const QString& aEmployee, TDateTime aDateFrom, TDateTime aDateTo);
    // Calendar days for the rows of the current calendar from GetDate on that
    // use the session being saved (its code as loaded), from the session's
    // new settings: "WorkStart", "WorkEnd", "BreakStartTime1".."3",
    // "BreakEndTime1".."3" (clock times), buffers and logging flags.
    void ProcessCalendarDates(const IBO_TA_SessionPtr& aBO);

    // Writes the calendar days into the current calendar, keeping rest days
    // (aSkipRestDay), days with a session (unless aOverwrite) and public
    // holidays (aSkipPublicHoliday); every other day of the year without a
    // row gets an empty work day.
    void ProcessWorkSchedule(bool aSkipRestDay, bool aOverwrite, bool aSkipPublicHoliday);
    // Writes the candidate dates' day types and descriptions without
    // sessions (aRemainSession keeps a day's session and times); a work day
    // (3) clears a date, deleting its row, unless the employee already keeps
    // work days and the year has begun.
    void ProcessNoWorkSchedule(bool aOverwrite, bool aRemainSession, bool aSkipPublicHoliday);
    // Writes the given days over their conflicts and empties the neighbouring
    // days they overlap.
    void OverwriteConflictSchedule(const std::vector<TCalendarDatePtr>& aCDs);

    // Per employee code, the overlaps found, in the order found.
    const std::map<QString, std::vector<TWorkSchedule_Conflict>>& Conflicts() const { return FConflicts; }
    // The calendar days built, by date.
    const std::map<TDateTime, TCalendarDatePtr>& CalendarDates() const { return FCalendarDates; }

private:
    using TRowIndex = std::map<TDateTime, int>;

    TRowIndex BuildIndex() const;
    // The row of the date in the index, made current; -1 when none.
    int MoveTo(const TRowIndex& index, TDateTime date) const;
    bool AllowChange(const TRowIndex& index, TDateTime date) const;
    bool CheckConflict(const TRowIndex& index, const TCalendarDatePtr& day);
    void Write(const TRowIndex& index, const TCalendarDate& day);
    void ResetRow(int recNo);
    void AppendEmptyWorkDay(TDateTime date);
    TCalendarDatePtr OldDay() const;
    // The calendar's row number, moves to a row and to the last row.
    int RecNo() const;
    void SetRecNo(int recNo) const;
    void Last() const;
    ITA_CalendarStore& Store() const;

    IBO_TA_CalendarPtr FBO;
    IDataStoreControllerPtr FCursor;
    std::map<TDateTime, TCalendarDatePtr> FCalendarDates;
    std::map<QString, std::vector<TWorkSchedule_Conflict>> FConflicts;
    std::map<TDateTime, TWorkSchedule_Info> FDates;
    int FYear;
    ITA_CalendarStorePtr FStore;
    TDateTime FToday;
    TOutcome FOutcome;
};
