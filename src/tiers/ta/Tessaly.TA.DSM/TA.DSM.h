#pragma once
// The server modules of the attendance records and the rules that complete
// and check every read and write of them: a work session's clock times
// (its end and its breaks, exchanged as times of day and stored as minutes,
// the breaks checked against the session's leave-rule script), the empty
// session pairs of a calendar day, the sessions of overtime rows, the
// employee and dates a calendar or location list was read for, the weekday
// of a dated row and the GUID that names each location row while it is
// edited.
//
// Midnight is this system's empty time value (a time of day of 0): a work
// start or end at 00:00 is read as midnight wherever the other end is
// given, and an empty clock time beside a given one is the zero time.

#include <array>

#include "DataSnap.Module.h"

// --- Work session ---------------------------------------------------------

// WorkEnd (a time of day), WorkStart plus WorkDuration minutes; empty without
// a WorkStart. A failure to compute it leaves 00:00 and is logged.
class TDSPRule_WorkSession_WorkDuration_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_WorkSession_WorkDuration_Read(const QString& id = QString());
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
};

// WorkDuration from the effective WorkStart and WorkEnd: the minutes forward
// from start to end, a whole day when they are equal; WorkEnd never written.
class TDSPRule_WorkSession_WorkDuration_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_WorkSession_WorkDuration_Write(const QString& id = QString());
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// BreakStartTime1..3 and BreakEndTime1..3 (times of day) from WorkStart and
// the break minutes; the breaks after the first one without start or length
// stay empty.
class TDSPRule_WorkSession_BreakTime_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_WorkSession_BreakTime_Read(const QString& id = QString());
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;

private:
    QStringList FBreakStartFieldArr, FBreakDurFieldArr;
    std::vector<std::pair<QString, QString>> FFieldNameArr;
};

// The breaks' clock times back into BreakStart<n> and BreakDuration<n>,
// checked: inside the working day (past midnight in a session that crosses
// it), in order, none skipped, and as long as the session's leave-rule
// script asks ("BreakTime<n>" in its parameter block) when the write names
// that script. The clock-time fields are never written.
class TDSPRule_WorkSession_BreakTime_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_WorkSession_BreakTime_Write(const QString& id = QString());
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

    // The break lengths a leave-rule script's first comment block asks for,
    // by break (1 to 3); -1 where it names none (or no whole number).
    static std::array<int, 3> RequiredBreakTimes(const QString& scriptText);

private:
    QStringList FBreakStartFieldArr, FBreakDurFieldArr;
    std::vector<std::pair<QString, QString>> FFieldNameArr;
};

// The attendance modules are read and written under the one attendance right
// the rights tree has ("Manage Cloud Time Attendance"); the work calendar is
// read by the leave applications too, which count an employee's hours by it.
// An employee's calendar, locations, clock pairs and daily summaries are his
// rows (their "Employee"): a user restricted to some employees reads and
// writes theirs only.
class TDSM_WorkSession : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("TA.WorkSession.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// --- Work calendar and work location --------------------------------------

// Hands the client the employee (Base64 of its UTF-8 text), the first and the
// last date of the request, sent back with every change.
class TDSPRule_WorkCalendar_GetProperties : public TDSPRule_Read {
public:
    explicit TDSPRule_WorkCalendar_GetProperties(const QString& id = QString());
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;
};

class TDSPRule_WorkLocation_GetProperties : public TDSPRule_WorkCalendar_GetProperties {
public:
    explicit TDSPRule_WorkLocation_GetProperties(const QString& id = QString())
        : TDSPRule(id)
        , TDSPRule_WorkCalendar_GetProperties(id)
    {
    }
};

// A session pair of a calendar day with one side empty (the zero time) and
// the other given is no pair: both sides are emptied.
class TDSPRule_WorkCalendar_Sessions : public TDSPRule_Write {
public:
    explicit TDSPRule_WorkCalendar_Sessions(const QString& id = QString());
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    std::vector<std::pair<QString, QString>> FFieldNameArr;
};

// "DayOfTheWeek": the long weekday name of CalDate, read only.
class TDSPRule_WorkCalendar_CalDate_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_WorkCalendar_CalDate_Read(const QString& id = QString());
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
};

class TDSPRule_WorkCalendar_CalDate_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_WorkCalendar_CalDate_Write(const QString& id = QString());
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

class TDSPRule_WorkLocation_CalDate_Read : public TDSPRule_WorkCalendar_CalDate_Read {
public:
    explicit TDSPRule_WorkLocation_CalDate_Read(const QString& id = QString())
        : TDSPRule(id)
        , TDSPRule_WorkCalendar_CalDate_Read(id)
    {
    }
};

class TDSPRule_WorkLocation_CalDate_Write : public TDSPRule_WorkCalendar_CalDate_Write {
public:
    explicit TDSPRule_WorkLocation_CalDate_Write(const QString& id = QString())
        : TDSPRule(id)
        , TDSPRule_WorkCalendar_CalDate_Write(id)
    {
    }
};

class TDSM_WorkCalendar : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("TA.WorkCalendar.DI"); }
    QString GetUpdateTableName() const override { return QStringLiteral("TA_CALENDAR"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_WorkLocation : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("TA.WorkLocation.DI"); }
    QString GetUpdateTableName() const override { return QStringLiteral("TA_LOCATION"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// --- Log pairs, summaries, overtime codes ----------------------------------

class TDSM_WorkLogPair : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("TA.WorkLogPair.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

class TDSM_WorkSummary : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("TA.WorkSummary.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};

// An overtime row that names a session must be for a work day (3).
class TDSPRule_WorkOT_Session : public TDSPRule_Write {
public:
    explicit TDSPRule_WorkOT_Session(const QString& id);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

class TDSM_WorkOT : public TDSPModule {
public:
    QString GetDataAccessName() const override { return QStringLiteral("TA.WorkOT.DI"); }
    void DoCreateServices(IDSPRules& rules) override;
    TDSPAccess Access() const override;
};
