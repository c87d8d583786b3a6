#pragma once
// The server modules of the leave setups and the balance: leave types, leave
// groups with their per-type lines, holiday calendars with their days, and
// the read-only balance of an employee's year.

#include "DataSnap.Module.h"
#include "Payroll.DSPRule.h"

// --- Leave types ---------------------------------------------------------

// Before an update: a type that entitlement rows already name may not stop
// being entitled (turning it on is always allowed).
class TDSPRule_LeaveType_CheckIsEntitle : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveType_CheckIsEntitle(const QString& id = QString());
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// Before an update: a type in use (a leave application, deleted ones aside,
// or a pending unpaid-leave item names it) may not change between paid and
// unpaid, either way.
class TDSPRule_LeaveType_CheckIsUnpaid : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveType_CheckIsUnpaid(const QString& id = QString());
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// After an update that changed the code of an unpaid type: the processed
// unpaid-leave items (PT_TRANS of PIType "UL") take the new code.
class TDSPRule_LeaveType_Update : public TDSPRule_Update_Payroll_Trans {
public:
    explicit TDSPRule_LeaveType_Update(const QString& id = QString());
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};

// After an update that changed the code: every leave group listing the type
// (under its new code, which the references already carry) gets a new row
// version, so the cloud copy sends those groups again.
class TDSPRule_LeaveType_IncLeaveGroupRowVer : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveType_IncLeaveGroupRowVer(const QString& id = QString());
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};

// After an update that changed the code of an unpaid type: every pay run
// holding an unpaid-leave item under the new code gets a new row version.
class TDSPRule_LeaveType_IncProcessRowVer : public TDSPRule_PI_IncProcessRowVer {
public:
    explicit TDSPRule_LeaveType_IncProcessRowVer(const QString& id = QString());
    void DoAfterUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options) override;
};

// Every signed-in user reads the leave setups (the leave screens, reports
// and runs name them); writing each needs its right.
class TDSM_LeaveType : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveType.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// --- Leave groups --------------------------------------------------------

// Before a leave group's line is written: every script it names (policy,
// entitlement, carry-forward, unpaid amount) is one the company keeps. A
// line naming a script the company lacks is refused, naming the group, the
// leave type and what the script computes, never written to fail a later
// run with a bare GUID.
class TDSPRule_LeaveGroup_Scripts : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveGroup_Scripts(const QString& id);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    static void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta);
};

class TDSM_LeaveGroup : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveGroup.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// --- Holiday calendars ---------------------------------------------------

// The days of a calendar read for one year: a request naming "Year" reads
// only the days from 1 January to 31 December of that year (without it,
// every day); the year read goes back to the client as the property "Year",
// never sent back with the changes. The module adds it for the days (what
// is read) and for the main dataset (what is handed out).
class TDSPRule_LeaveCalendar_Days_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_LeaveCalendar_Days_Read(const QString& id);
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    bool AcceptRecord(const IDS& source) override;
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;

private:
    int FYear = 0;
};

// Each day read carries "DayOfTheWeek", the weekday's long name (empty when
// the day has no date).
class TDSPRule_LeaveCalendar_Days_CalDay_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_LeaveCalendar_Days_CalDay_Read(const QString& id);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
};

// "DayOfTheWeek" is shown only: never written.
class TDSPRule_LeaveCalendar_Days_CalDay_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveCalendar_Days_CalDay_Write(const QString& id);
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// Each day added to, changed in or removed from a holiday calendar rewrites
// that date in the attendance calendar (TA_CALENDAR) of every active
// employee of the calendar, through the rows the employee-calendar rule
// writes: a public holiday becomes a holiday without a work session (a row
// inserted where the employee has none), a removed one a work day without a
// session. A day that moves to another date, or stops being a public
// holiday, gives the old date back as a work day, as a removal does, so the
// attendance calendars never keep a holiday the calendar no longer has.
// Days of the calendar that are no public holiday are not written. A past
// day on which the employee already has a work session is left alone.
class TDSPRule_LeaveCalendar_Days_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_LeaveCalendar_Days_Write(const QString& id);
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    static void Insert_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, const QString& description, TDateTime date);
    static void Update_TA_Calendar(const IDBConnectionPtr& broker, const QString& employee, const QString& description, int dayType, TDateTime date);

private:
    // Writes the date of the calendar for each of its active employees:
    // holiday (inserting missing rows) or work day (existing rows only).
    static void WriteDate(const IDBConnectionPtr& broker, const QString& calendar, TDateTime date, const QString& description, bool holiday);
};

// A calendar is the company's; saving its days rewrites the attendance
// calendar of every employee it holds, whoever saves it.
class TDSM_LeaveCalendar : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.Calendar.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// --- Balance -------------------------------------------------------------

// The balance of the employee the request's "Code" names, for whoever
// applies leave.
class TDSM_LeaveBalance : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("LV.LeaveBalance.DI"); }
    TDSPAccess Access() const override;
};
