#pragma once
// What the attendance engine reads and writes through the attendance
// business objects: one work session (TA_SESSION) and one employee's
// calendar rows (TA_CALENDAR), and the store that opens them.
//
// The typed accessors read and write the field of the same name. The rest
// stands in for the framework's business-object interface until that layer
// comes: a field's value by name as it stands and as it was loaded, whether
// a field is empty, and, for the calendar (an object over many rows), its
// row cursor and the bracket around one row's change. TA.Calendar.Mem.h
// serves all of it in memory.

#include <QtCore/QString>
#include <memory>

#include "DateTime.h"
#include "Intf.h"
#include "Variant.h"

// One work session.
class IBO_TA_Session : public virtual IInterface {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual QString GetCode() const = 0;
    virtual QString GetDescription() const = 0;
    virtual bool GetIsActive() const = 0;
    virtual bool GetIsDefault() const = 0;
    virtual int GetColor() const = 0;
    virtual bool GetLogClock() const = 0;
    virtual bool GetLogGPS() const = 0;
    virtual bool GetLogPhoto() const = 0;
    // A time of day.
    virtual TDateTime GetWorkStart() const = 0;
    // Gross minutes, breaks included.
    virtual int GetWorkDuration() const = 0;
    // Minutes tolerated; an empty buffer (IsEmpty) is unlimited.
    virtual int GetLateInBuffer() const = 0;
    virtual int GetEarlyOutBuffer() const = 0;
    // Minutes after WorkStart; 0: no such break.
    virtual int GetBreakStart1() const = 0;
    virtual int GetBreakDuration1() const = 0;
    virtual int GetBreakStart2() const = 0;
    virtual int GetBreakDuration2() const = 0;
    virtual int GetBreakStart3() const = 0;
    virtual int GetBreakDuration3() const = 0;
    // GUID of the leave-rule script.
    virtual QString GetLeaveRules() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetColor(int value) = 0;
    virtual void SetLogClock(bool value) = 0;
    virtual void SetLogGPS(bool value) = 0;
    virtual void SetLogPhoto(bool value) = 0;
    virtual void SetWorkStart(TDateTime value) = 0;
    virtual void SetWorkDuration(int value) = 0;
    virtual void SetLateInBuffer(int value) = 0;
    virtual void SetEarlyOutBuffer(int value) = 0;
    virtual void SetBreakStart1(int value) = 0;
    virtual void SetBreakDuration1(int value) = 0;
    virtual void SetBreakStart2(int value) = 0;
    virtual void SetBreakDuration2(int value) = 0;
    virtual void SetBreakStart3(int value) = 0;
    virtual void SetBreakDuration3(int value) = 0;
    virtual void SetLeaveRules(const QString& value) = 0;

    // By field name, without regard to case: the value as it stands (a null
    // TVariant for an empty field), the value as loaded, and whether the field
    // is empty. The screen's session also carries the clock times "WorkEnd",
    // "BreakStartTime1".."3" and "BreakEndTime1".."3".
    virtual TVariant GetFieldValue(const QString& name) const = 0;
    virtual TVariant GetOldFieldValue(const QString& name) const = 0;
    virtual bool IsEmpty(const QString& name) const = 0;
};
using IBO_TA_SessionPtr = std::shared_ptr<IBO_TA_Session>;

// One employee's calendar days, one row per date.
//
// Date-times of 0 are empty fields (a session slot without a pair). A new
// row (Append) gets a new key, day type 3 (work day), the employee the
// calendar was opened for and buffers of -1 (none).
class IBO_TA_Calendar : public virtual IInterface {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual TDateTime GetCalDate() const = 0;
    virtual TDateTime GetWorkStart() const = 0;
    virtual TDateTime GetWorkEnd() const = 0;
    virtual QString GetEmployee() const = 0;
    virtual int GetDayType() const = 0;
    virtual QString GetSession() const = 0;
    virtual QString GetDescription() const = 0;
    // Minutes; -1: none.
    virtual int GetLateInBuffer() const = 0;
    virtual int GetEarlyOutBuffer() const = 0;
    virtual TDateTime GetSessionIn1() const = 0;
    virtual TDateTime GetSessionOut1() const = 0;
    virtual TDateTime GetSessionIn2() const = 0;
    virtual TDateTime GetSessionOut2() const = 0;
    virtual TDateTime GetSessionIn3() const = 0;
    virtual TDateTime GetSessionOut3() const = 0;
    virtual TDateTime GetSessionIn4() const = 0;
    virtual TDateTime GetSessionOut4() const = 0;
    // Net minutes.
    virtual int GetWorkDuration() const = 0;
    virtual bool GetLogClock() const = 0;
    virtual bool GetLogGPS() const = 0;
    virtual bool GetLogPhoto() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCalDate(TDateTime value) = 0;
    virtual void SetWorkStart(TDateTime value) = 0;
    virtual void SetWorkEnd(TDateTime value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetDayType(int value) = 0;
    virtual void SetSession(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetLateInBuffer(int value) = 0;
    virtual void SetEarlyOutBuffer(int value) = 0;
    virtual void SetSessionIn1(TDateTime value) = 0;
    virtual void SetSessionOut1(TDateTime value) = 0;
    virtual void SetSessionIn2(TDateTime value) = 0;
    virtual void SetSessionOut2(TDateTime value) = 0;
    virtual void SetSessionIn3(TDateTime value) = 0;
    virtual void SetSessionOut3(TDateTime value) = 0;
    virtual void SetSessionIn4(TDateTime value) = 0;
    virtual void SetSessionOut4(TDateTime value) = 0;
    virtual void SetWorkDuration(int value) = 0;
    virtual void SetLogClock(bool value) = 0;
    virtual void SetLogGPS(bool value) = 0;
    virtual void SetLogPhoto(bool value) = 0;

    // The row cursor. Rows are numbered from 0; RecNo is -1 on an empty
    // calendar. Values are set between Edit or Append and Post; moving to
    // another row posts a pending change.
    virtual int RecordCount() const = 0;
    virtual int RecNo() const = 0;
    virtual void SetRecNo(int value) = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void Last() = 0;
    virtual bool Eof() const = 0;
    virtual void Append() = 0;
    virtual void Edit() = 0;
    virtual void Post() = 0;
    virtual void Delete() = 0;
    // Around each row's change, so that the object's reactions to a change
    // run once per row; brackets nest.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
};
using IBO_TA_CalendarPtr = std::shared_ptr<IBO_TA_Calendar>;

// Opens the attendance records the schedule processor reads besides the
// calendar it writes.
class ITA_CalendarStore : public virtual IInterface {
public:
    // The work session of the code; a code without one gives an empty
    // session (every field empty).
    virtual IBO_TA_SessionPtr OpenSession(const QString& code) = 0;
    // The employee's calendar rows from dateFrom through dateTo, in date
    // order.
    virtual IBO_TA_CalendarPtr OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo) = 0;
};
using ITA_CalendarStorePtr = std::shared_ptr<ITA_CalendarStore>;
