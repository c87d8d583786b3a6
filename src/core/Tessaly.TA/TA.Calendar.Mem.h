#pragma once
// The attendance records without a company database: a calendar, a work
// session and a store that opens them. The calendar and the session are
// business objects over in-memory datasets of the tables' fields, so the
// engine meets them exactly as it meets those the bindings load; they serve
// the tests, the benchmark and any caller that builds a calendar without a
// company database. The store keeps rows as plain values.

#include <map>
#include <vector>

#include "TA.BO.h"

// One TA_CALENDAR row. Date-times of 0 are empty; buffers of -1 are none.
struct TTA_CalendarRow {
    int64_t AutoKey = 0;
    TDateTime CalDate;
    TDateTime WorkStart;
    TDateTime WorkEnd;
    QString Employee;
    int DayType = 3;
    QString Session;
    QString Description;
    int LateInBuffer = -1;
    int EarlyOutBuffer = -1;
    TDateTime SessionIn[4];
    TDateTime SessionOut[4];
    int WorkDuration = 0;
    bool LogClock = false;
    bool LogGPS = false;
    bool LogPhoto = false;
};
using TTA_CalendarRows = std::vector<TTA_CalendarRow>;

// The fields of TA_CALENDAR and of TA_SESSION with the clock times the
// session screen edits ("WorkEnd", "BreakStartTime1".."3",
// "BreakEndTime1".."3"), as the client modules carry them.
TFieldDefs TACalendarFieldDefs();
TFieldDefs TASessionFieldDefs();

// One employee's calendar rows. A new row (Append) gets the next key, day
// type 3 (work day), the employee and buffers of -1 (none).
class TTA_MemCalendar : public TBO_TA_Calendar_Fields {
public:
    // New rows draw their keys from keys (a counter the calendars of one
    // store share; a calendar of its own when none).
    explicit TTA_MemCalendar(const QString& employee, const TTA_CalendarRows& rows = {}, std::shared_ptr<int64_t> keys = nullptr);

    const QString& Employee() const { return FEmployee; }
    // The rows as they stand, in their order.
    TTA_CalendarRows Rows() const;
    // Open update brackets, and the brackets closed so far.
    int UpdateDepth() const { return FUpdateDepth; }
    int UpdatesClosed() const { return FUpdatesClosed; }

    void BeginUpdate() override;
    void EndUpdate() override;

protected:
    void CreateRules(IRules& rules) override;

private:
    QString FEmployee;
    std::shared_ptr<int64_t> FKeys;
    int FUpdateDepth = 0;
    int FUpdatesClosed = 0;
};
using TTA_MemCalendarPtr = std::shared_ptr<TTA_MemCalendar>;

// A work session as the session screen holds it: one row, every field
// settable by name, with the values it was loaded with.
class TTA_MemSession : public TBO_TA_Session_Fields {
public:
    // A code makes a session as loaded with that code; none, a new session
    // with no code as loaded.
    explicit TTA_MemSession(const QString& code = QString());
    // The values as they stand become the values as loaded.
    void Loaded();
};
using TTA_MemSessionPtr = std::shared_ptr<TTA_MemSession>;

// Sessions by code and each employee's calendar rows. A calendar opened
// here holds a copy of the rows of its range; Save puts its rows back in
// place of that range, as applying a business object's changes does.
class TTA_MemCalendarStore : public TInterfacedObject, public virtual ITA_CalendarStore {
public:
    TTA_MemCalendarStore();

    void AddSession(const IBO_TA_SessionPtr& session);
    // The employee's rows, in date order.
    TTA_CalendarRows Rows(const QString& employee) const;
    void Save(const IBO_TA_CalendarPtr& calendar);

    IBO_TA_SessionPtr OpenSession(const QString& code) override;
    IBO_TA_CalendarPtr OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo) override;

private:
    std::map<QString, IBO_TA_SessionPtr> FSessions;
    std::map<QString, TTA_CalendarRows> FRows;
    std::shared_ptr<int64_t> FKeys;
    // What each open calendar was opened for.
    struct TOpened {
        std::weak_ptr<IBO_TA_Calendar> Calendar;
        QString Employee;
        TDateTime From, To;
    };
    std::vector<TOpened> FOpened;
};
using TTA_MemCalendarStorePtr = std::shared_ptr<TTA_MemCalendarStore>;
