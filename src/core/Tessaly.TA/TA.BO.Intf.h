#pragma once
// The attendance records as business objects: a work session (TA_SESSION),
// an employee's calendar days (TA_CALENDAR), clock-log pairs, daily
// summaries, overtime codes with their rows, and traveller locations. Each
// is a business object (IBO) whose typed accessors read and write the field
// of the same name; the row cursor, the update bracket and access by field
// name are the business object's own (a calendar is also the cursor of its
// rows, IDataStoreController). Tessaly.TABO.impl makes them by key; the
// engine's in-memory stand-ins are TA.Calendar.Mem.h.

#include <QtCore/QString>
#include <map>
#include <memory>

#include "BO.h"
#include "DateTime.h"

// One work session.
class IBO_TA_Session : public virtual IBO {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual QString GetCode() const = 0;
    virtual QString GetDescription() const = 0;
    virtual bool GetIsActive() const = 0;
    virtual bool GetIsDefault() const = 0;
    // Null: no colour.
    virtual int GetColor() const = 0;
    virtual bool GetLogClock() const = 0;
    virtual bool GetLogGPS() const = 0;
    virtual bool GetLogPhoto() const = 0;
    // A time of day.
    virtual TDateTime GetWorkStart() const = 0;
    // Gross minutes, breaks included.
    virtual int GetWorkDuration() const = 0;
    // Minutes tolerated; a null buffer (IsNull) is unlimited.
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
};
using IBO_TA_SessionPtr = std::shared_ptr<IBO_TA_Session>;

// One employee's calendar days, one row per date. Date-times of 0 are empty
// fields (a session slot without a pair).
class IBO_TA_Calendar : public virtual IBO {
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
};
using IBO_TA_CalendarPtr = std::shared_ptr<IBO_TA_Calendar>;

// One pair of clock-in and clock-out.
class IBO_TA_Log_Pair : public virtual IBO {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual int64_t GetCalKey() const = 0;
    virtual TDateTime GetTransDate() const = 0;
    virtual QString GetEmployee() const = 0;
    virtual int64_t GetInKey() const = 0;
    virtual int64_t GetOutKey() const = 0;
    virtual TDateTime GetExpectedInTime() const = 0;
    virtual TDateTime GetExpectedOutTime() const = 0;
    virtual TDateTime GetActualInTime() const = 0;
    virtual TDateTime GetActualOutTime() const = 0;
    virtual int GetWorkDuration() const = 0;
    virtual int GetDiffInTime() const = 0;
    virtual int GetDiffOutTime() const = 0;
    virtual int GetLocationStatus() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCalKey(int64_t value) = 0;
    virtual void SetTransDate(TDateTime value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetInKey(int64_t value) = 0;
    virtual void SetOutKey(int64_t value) = 0;
    virtual void SetExpectedInTime(TDateTime value) = 0;
    virtual void SetExpectedOutTime(TDateTime value) = 0;
    virtual void SetActualInTime(TDateTime value) = 0;
    virtual void SetActualOutTime(TDateTime value) = 0;
    virtual void SetWorkDuration(int value) = 0;
    virtual void SetDiffInTime(int value) = 0;
    virtual void SetDiffOutTime(int value) = 0;
    virtual void SetLocationStatus(int value) = 0;
};

// One day's summary of one employee. The setter of TotalLateIn is named
// without the Set prefix, as the records' other users call it.
class IBO_TA_Summary : public virtual IBO {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual int64_t GetCalKey() const = 0;
    virtual TDateTime GetTransDate() const = 0;
    virtual QString GetEmployee() const = 0;
    virtual int GetTotalWork() const = 0;
    virtual int GetTotalOT() const = 0;
    virtual int GetTotalLateIn() const = 0;
    virtual int GetTotalEarlyOut() const = 0;
    virtual int GetClockStatus() const = 0;
    virtual int GetLocationStatus() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCalKey(int64_t value) = 0;
    virtual void SetTransDate(TDateTime value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetTotalWork(int value) = 0;
    virtual void SetTotalOT(int value) = 0;
    virtual void TotalLateIn(int value) = 0;
    virtual void SetTotalEarlyOut(int value) = 0;
    virtual void SetClockStatus(int value) = 0;
    virtual void SetLocationStatus(int value) = 0;
};

// One overtime code, the master of its rows ("WorkOTDetail").
class IBO_TA_OT : public virtual IBO {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual QString GetCode() const = 0;
    virtual QString GetDescription() const = 0;
    virtual bool GetIsActive() const = 0;
    virtual bool GetIsDefault() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};

// One row of an overtime code.
class IBO_TA_OT_Detail : public virtual IBO {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual int GetDayType() const = 0;
    virtual int GetMinOT() const = 0;
    virtual QString GetOT1() const = 0;
    virtual QString GetOT2() const = 0;
    virtual QString GetOT3() const = 0;
    // 1 all day, 2 before work, 3 after work.
    virtual int GetOTPeriod() const = 0;
    // GUID of the overtime-rule script.
    virtual QString GetOTRule() const = 0;
    virtual QString GetSession() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetDayType(int value) = 0;
    virtual void SetMinOT(int value) = 0;
    virtual void SetOT1(const QString& value) = 0;
    virtual void SetOT2(const QString& value) = 0;
    virtual void SetOT3(const QString& value) = 0;
    virtual void SetOTPeriod(int value) = 0;
    virtual void SetOTRule(const QString& value) = 0;
    virtual void SetSession(const QString& value) = 0;
};

// A snapshot of one traveller location, detached from any dataset: the
// values as plain fields, each setter replacing its field without checks.
class ITALocation : public virtual IInterface {
public:
    virtual TDateTime GetCalDate() const = 0;
    // The "GeoCoordinate" text ("latitude, longitude").
    virtual QString GetCoordinate() const = 0;
    virtual QString GetEmployee() const = 0;
    virtual QString GetDescription() const = 0;
    // Metres around the coordinate.
    virtual int GetRadius() const = 0;
    virtual void SetCalDate(TDateTime value) = 0;
    virtual void SetCoordinate(const QString& value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetRadius(int value) = 0;
};
using ITALocationPtr = std::shared_ptr<ITALocation>;
// Snapshots by the GUID text of their record.
using TTALocationItems = std::map<QString, ITALocationPtr>;

// One traveller location of one employee for one day. The coordinate has no
// accessor: it travels in the dataset field "GeoCoordinate".
class IBO_TA_Location_Common : public virtual IBO {
public:
    virtual int64_t GetAutoKey() const = 0;
    virtual TDateTime GetCalDate() const = 0;
    virtual QString GetEmployee() const = 0;
    virtual QString GetDescription() const = 0;
    virtual int GetRadius() const = 0;

    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCalDate(TDateTime value) = 0;
    virtual void SetEmployee(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetRadius(int value) = 0;
};

// The locations of one employee over a date range, with two collections of
// snapshots by record GUID: Items (as edited) and OldItems (as loaded or last
// saved), both owned by the object and never absent.
class IBO_TA_Location : public virtual IBO_TA_Location_Common {
public:
    // Run when the date, coordinate or radius of the current record changed.
    virtual void Calculate() = 0;
    virtual void ClearItems() = 0;
    // The field "GUID" of the current record.
    virtual QString GetGUID() const = 0;
    virtual TTALocationItems& GetItems() = 0;
    virtual TTALocationItems& GetOldItems() = 0;
    // Items become copies of OldItems.
    virtual void ResetItems() = 0;
    // OldItems become snapshots of the records.
    virtual void ResetOldItems() = 0;
    // Items become snapshots of the records.
    virtual void Revert() = 0;
    virtual void SetGUID(const QString& value) = 0;
};
using IBO_TA_LocationPtr = std::shared_ptr<IBO_TA_Location>;

// Opens the attendance records the schedule processor reads besides the
// calendar it writes.
class ITA_CalendarStore : public virtual IInterface {
public:
    // The work session of the code; a code without one gives a session on no
    // row (every field null).
    virtual IBO_TA_SessionPtr OpenSession(const QString& code) = 0;
    // The employee's calendar rows from dateFrom through dateTo, in date
    // order.
    virtual IBO_TA_CalendarPtr OpenCalendar(const QString& employee, TDateTime dateFrom, TDateTime dateTo) = 0;
};
using ITA_CalendarStorePtr = std::shared_ptr<ITA_CalendarStore>;
