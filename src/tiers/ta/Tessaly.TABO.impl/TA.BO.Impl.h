#pragma once
// The attendance business objects: the work session, an employee's calendar
// days, clock-log pairs, daily summaries, overtime codes with their rows, and
// traveller locations. Their rules fill the defaults of a new record,
// normalise values and supply display texts; the location object also keeps
// snapshots of its records for a map view and tells its observers when they
// change.

#include "BO.Rules.h"
#include "BO.Subject.h"
#include "TA.BO.h"

// --- Work session ---------------------------------------------------------

// A new session: key 0, starting at 09:00 for 0 minutes, active, not the
// default, clocking only, no lateness or early leaving tolerated.
class TBO_TA_Session_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// "No color selected" for a session without colour; nothing is edited as
// text.
class TBO_TA_Session_Rule_Color : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    void DoGetEditingText(IBO& bo, const QString& field, QString& text) override;
};

// "Unlimited" for a null buffer; a number shows as itself.
class TBO_TA_Session_Rule_LateInBuffer : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

class TBO_TA_Session_Rule_EarlyOutBuffer : public TBO_TA_Session_Rule_LateInBuffer {
};

class TBO_TA_Session : public TBO_TA_Session_Fields {
public:
    using TBO_TA_Session_Fields::TBO_TA_Session_Fields;

protected:
    void CreateRules(IRules& rules) override;
};

// --- Calendar day ---------------------------------------------------------

// A new day: a provisional key, a work day of the employee the calendar was
// read for (the "Employee" parameter of its rows, Base64), no buffers.
class TBO_TA_Calendar_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// An empty text is kept as null (Session, Description).
class TBO_TA_Calendar_Rule_Session : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_TA_Calendar_Rule_Description : public TBO_TA_Calendar_Rule_Session {
};

// A date sets "DayOfTheWeek", the long weekday name; a null date leaves it.
class TBO_TA_Calendar_Rule_CalDate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The text of the day type (1 to 6); empty for any other value.
class TBO_TA_Calendar_Rule_DayType : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
};

class TBO_TA_Calendar : public TBO_TA_Calendar_Fields {
public:
    using TBO_TA_Calendar_Fields::TBO_TA_Calendar_Fields;

protected:
    void CreateRules(IRules& rules) override;
};

// --- Clock-log pairs and summaries -----------------------------------------

// A new record is numbered by the server (key 0).
class TBO_TA_Trans_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_TA_Summary_Rule : public TBO_TA_Trans_Rule {
};

class TBO_TA_Log_Pair : public TBO, public virtual IBO_TA_Log_Pair {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    int64_t GetCalKey() const override { return GetInt64(QStringLiteral("CalKey")); }
    TDateTime GetTransDate() const override { return GetDateTime(QStringLiteral("TransDate")); }
    QString GetEmployee() const override { return GetString(QStringLiteral("Employee")); }
    int64_t GetInKey() const override { return GetInt64(QStringLiteral("InKey")); }
    int64_t GetOutKey() const override { return GetInt64(QStringLiteral("OutKey")); }
    TDateTime GetExpectedInTime() const override { return GetDateTime(QStringLiteral("ExpectedInTime")); }
    TDateTime GetExpectedOutTime() const override { return GetDateTime(QStringLiteral("ExpectedOutTime")); }
    TDateTime GetActualInTime() const override { return GetDateTime(QStringLiteral("ActualInTime")); }
    TDateTime GetActualOutTime() const override { return GetDateTime(QStringLiteral("ActualOutTime")); }
    int GetWorkDuration() const override { return GetInteger(QStringLiteral("WorkDuration")); }
    int GetDiffInTime() const override { return GetInteger(QStringLiteral("DiffInTime")); }
    int GetDiffOutTime() const override { return GetInteger(QStringLiteral("DiffOutTime")); }
    int GetLocationStatus() const override { return GetInteger(QStringLiteral("LocationStatus")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCalKey(int64_t value) override { SetInt64(QStringLiteral("CalKey"), value); }
    void SetTransDate(TDateTime value) override { SetDateTime(QStringLiteral("TransDate"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetInKey(int64_t value) override { SetInt64(QStringLiteral("InKey"), value); }
    void SetOutKey(int64_t value) override { SetInt64(QStringLiteral("OutKey"), value); }
    void SetExpectedInTime(TDateTime value) override { SetDateTime(QStringLiteral("ExpectedInTime"), value); }
    void SetExpectedOutTime(TDateTime value) override { SetDateTime(QStringLiteral("ExpectedOutTime"), value); }
    void SetActualInTime(TDateTime value) override { SetDateTime(QStringLiteral("ActualInTime"), value); }
    void SetActualOutTime(TDateTime value) override { SetDateTime(QStringLiteral("ActualOutTime"), value); }
    void SetWorkDuration(int value) override { SetInteger(QStringLiteral("WorkDuration"), value); }
    void SetDiffInTime(int value) override { SetInteger(QStringLiteral("DiffInTime"), value); }
    void SetDiffOutTime(int value) override { SetInteger(QStringLiteral("DiffOutTime"), value); }
    void SetLocationStatus(int value) override { SetInteger(QStringLiteral("LocationStatus"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_TA_Summary : public TBO, public virtual IBO_TA_Summary {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    int64_t GetCalKey() const override { return GetInt64(QStringLiteral("CalKey")); }
    TDateTime GetTransDate() const override { return GetDateTime(QStringLiteral("TransDate")); }
    QString GetEmployee() const override { return GetString(QStringLiteral("Employee")); }
    int GetTotalWork() const override { return GetInteger(QStringLiteral("TotalWork")); }
    int GetTotalOT() const override { return GetInteger(QStringLiteral("TotalOT")); }
    int GetTotalLateIn() const override { return GetInteger(QStringLiteral("TotalLateIn")); }
    int GetTotalEarlyOut() const override { return GetInteger(QStringLiteral("TotalEarlyOut")); }
    int GetClockStatus() const override { return GetInteger(QStringLiteral("ClockStatus")); }
    int GetLocationStatus() const override { return GetInteger(QStringLiteral("LocationStatus")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCalKey(int64_t value) override { SetInt64(QStringLiteral("CalKey"), value); }
    void SetTransDate(TDateTime value) override { SetDateTime(QStringLiteral("TransDate"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetTotalWork(int value) override { SetInteger(QStringLiteral("TotalWork"), value); }
    void SetTotalOT(int value) override { SetInteger(QStringLiteral("TotalOT"), value); }
    void TotalLateIn(int value) override { SetInteger(QStringLiteral("TotalLateIn"), value); }
    void SetTotalEarlyOut(int value) override { SetInteger(QStringLiteral("TotalEarlyOut"), value); }
    void SetClockStatus(int value) override { SetInteger(QStringLiteral("ClockStatus"), value); }
    void SetLocationStatus(int value) override { SetInteger(QStringLiteral("LocationStatus"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// --- Overtime codes ---------------------------------------------------------

// A new code: key 0, active, not the default.
class TBO_TA_OT_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_TA_OT : public TBO, public virtual IBO_TA_OT {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() const override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() const override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() const override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() const override { return GetBoolean(QStringLiteral("IsDefault")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// A new row: a provisional key, a work day's overtime after work, no
// minimum.
class TBO_TA_OT_Detail_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A work day's overtime is after work; any other day's is all day and for no
// session.
class TBO_TA_OT_Detail_Rule_DayType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_TA_OT_Detail_Rule_Session : public TBO_TA_Calendar_Rule_Session {
};

class TBO_TA_OT_Detail : public TBO, public virtual IBO_TA_OT_Detail {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    int GetDayType() const override { return GetInteger(QStringLiteral("DayType")); }
    int GetMinOT() const override { return GetInteger(QStringLiteral("MinOT")); }
    QString GetOT1() const override { return GetString(QStringLiteral("OT1")); }
    QString GetOT2() const override { return GetString(QStringLiteral("OT2")); }
    QString GetOT3() const override { return GetString(QStringLiteral("OT3")); }
    int GetOTPeriod() const override { return GetInteger(QStringLiteral("OTPeriod")); }
    QString GetOTRule() const override { return GetString(QStringLiteral("OTRule")); }
    QString GetSession() const override { return GetString(QStringLiteral("Session")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetDayType(int value) override { SetInteger(QStringLiteral("DayType"), value); }
    void SetMinOT(int value) override { SetInteger(QStringLiteral("MinOT"), value); }
    void SetOT1(const QString& value) override { SetString(QStringLiteral("OT1"), value); }
    void SetOT2(const QString& value) override { SetString(QStringLiteral("OT2"), value); }
    void SetOT3(const QString& value) override { SetString(QStringLiteral("OT3"), value); }
    void SetOTPeriod(int value) override { SetInteger(QStringLiteral("OTPeriod"), value); }
    void SetOTRule(const QString& value) override { SetString(QStringLiteral("OTRule"), value); }
    void SetSession(const QString& value) override { SetString(QStringLiteral("Session"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// The employee code a calendar's or a location list's rows were read for
// (their "Employee" parameter, Base64 of the code's UTF-8 text); empty when
// the rows carry none.
QString TAEmployeeOfRows(IBO& bo);
