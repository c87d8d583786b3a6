#pragma once
// The attendance business objects' field access, shared by the objects the
// packages make (Tessaly.TABO.impl adds the rules) and the engine's
// in-memory stand-ins: each accessor reads or writes the field of its name.
// A null number reads as 0, a null flag as false, a null date-time as 0.
// Also the location snapshot and the default overtime code and session.

#include "TA.BO.Intf.h"

class TBO_TA_Session_Fields : public TBO, public virtual IBO_TA_Session {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() const override { return GetString(QStringLiteral("Code")); }
    QString GetDescription() const override { return GetString(QStringLiteral("Description")); }
    bool GetIsActive() const override { return GetBoolean(QStringLiteral("IsActive")); }
    bool GetIsDefault() const override { return GetBoolean(QStringLiteral("IsDefault")); }
    int GetColor() const override { return GetInteger(QStringLiteral("Color")); }
    bool GetLogClock() const override { return GetBoolean(QStringLiteral("LogClock")); }
    bool GetLogGPS() const override { return GetBoolean(QStringLiteral("LogGPS")); }
    bool GetLogPhoto() const override { return GetBoolean(QStringLiteral("LogPhoto")); }
    TDateTime GetWorkStart() const override { return GetDateTime(QStringLiteral("WorkStart")); }
    int GetWorkDuration() const override { return GetInteger(QStringLiteral("WorkDuration")); }
    int GetLateInBuffer() const override { return GetInteger(QStringLiteral("LateInBuffer")); }
    int GetEarlyOutBuffer() const override { return GetInteger(QStringLiteral("EarlyOutBuffer")); }
    int GetBreakStart1() const override { return GetInteger(QStringLiteral("BreakStart1")); }
    int GetBreakDuration1() const override { return GetInteger(QStringLiteral("BreakDuration1")); }
    int GetBreakStart2() const override { return GetInteger(QStringLiteral("BreakStart2")); }
    int GetBreakDuration2() const override { return GetInteger(QStringLiteral("BreakDuration2")); }
    int GetBreakStart3() const override { return GetInteger(QStringLiteral("BreakStart3")); }
    int GetBreakDuration3() const override { return GetInteger(QStringLiteral("BreakDuration3")); }
    QString GetLeaveRules() const override { return GetString(QStringLiteral("LeaveRules")); }

    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetBoolean(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetBoolean(QStringLiteral("IsDefault"), value); }
    void SetColor(int value) override { SetInteger(QStringLiteral("Color"), value); }
    void SetLogClock(bool value) override { SetBoolean(QStringLiteral("LogClock"), value); }
    void SetLogGPS(bool value) override { SetBoolean(QStringLiteral("LogGPS"), value); }
    void SetLogPhoto(bool value) override { SetBoolean(QStringLiteral("LogPhoto"), value); }
    void SetWorkStart(TDateTime value) override { SetDateTime(QStringLiteral("WorkStart"), value); }
    void SetWorkDuration(int value) override { SetInteger(QStringLiteral("WorkDuration"), value); }
    void SetLateInBuffer(int value) override { SetInteger(QStringLiteral("LateInBuffer"), value); }
    void SetEarlyOutBuffer(int value) override { SetInteger(QStringLiteral("EarlyOutBuffer"), value); }
    void SetBreakStart1(int value) override { SetInteger(QStringLiteral("BreakStart1"), value); }
    void SetBreakDuration1(int value) override { SetInteger(QStringLiteral("BreakDuration1"), value); }
    void SetBreakStart2(int value) override { SetInteger(QStringLiteral("BreakStart2"), value); }
    void SetBreakDuration2(int value) override { SetInteger(QStringLiteral("BreakDuration2"), value); }
    void SetBreakStart3(int value) override { SetInteger(QStringLiteral("BreakStart3"), value); }
    void SetBreakDuration3(int value) override { SetInteger(QStringLiteral("BreakDuration3"), value); }
    void SetLeaveRules(const QString& value) override { SetString(QStringLiteral("LeaveRules"), value); }
};

class TBO_TA_Calendar_Fields : public TBO, public virtual IBO_TA_Calendar {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    TDateTime GetCalDate() const override { return GetDateTime(QStringLiteral("CalDate")); }
    TDateTime GetWorkStart() const override { return GetDateTime(QStringLiteral("WorkStart")); }
    TDateTime GetWorkEnd() const override { return GetDateTime(QStringLiteral("WorkEnd")); }
    QString GetEmployee() const override { return GetString(QStringLiteral("Employee")); }
    int GetDayType() const override { return GetInteger(QStringLiteral("DayType")); }
    QString GetSession() const override { return GetString(QStringLiteral("Session")); }
    QString GetDescription() const override { return GetString(QStringLiteral("Description")); }
    int GetLateInBuffer() const override { return GetInteger(QStringLiteral("LateInBuffer")); }
    int GetEarlyOutBuffer() const override { return GetInteger(QStringLiteral("EarlyOutBuffer")); }
    TDateTime GetSessionIn1() const override { return GetDateTime(QStringLiteral("SessionIn1")); }
    TDateTime GetSessionOut1() const override { return GetDateTime(QStringLiteral("SessionOut1")); }
    TDateTime GetSessionIn2() const override { return GetDateTime(QStringLiteral("SessionIn2")); }
    TDateTime GetSessionOut2() const override { return GetDateTime(QStringLiteral("SessionOut2")); }
    TDateTime GetSessionIn3() const override { return GetDateTime(QStringLiteral("SessionIn3")); }
    TDateTime GetSessionOut3() const override { return GetDateTime(QStringLiteral("SessionOut3")); }
    TDateTime GetSessionIn4() const override { return GetDateTime(QStringLiteral("SessionIn4")); }
    TDateTime GetSessionOut4() const override { return GetDateTime(QStringLiteral("SessionOut4")); }
    int GetWorkDuration() const override { return GetInteger(QStringLiteral("WorkDuration")); }
    bool GetLogClock() const override { return GetBoolean(QStringLiteral("LogClock")); }
    bool GetLogGPS() const override { return GetBoolean(QStringLiteral("LogGPS")); }
    bool GetLogPhoto() const override { return GetBoolean(QStringLiteral("LogPhoto")); }

    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCalDate(TDateTime value) override { SetDateTime(QStringLiteral("CalDate"), value); }
    void SetWorkStart(TDateTime value) override { SetDateTime(QStringLiteral("WorkStart"), value); }
    void SetWorkEnd(TDateTime value) override { SetDateTime(QStringLiteral("WorkEnd"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetDayType(int value) override { SetInteger(QStringLiteral("DayType"), value); }
    void SetSession(const QString& value) override { SetString(QStringLiteral("Session"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetLateInBuffer(int value) override { SetInteger(QStringLiteral("LateInBuffer"), value); }
    void SetEarlyOutBuffer(int value) override { SetInteger(QStringLiteral("EarlyOutBuffer"), value); }
    void SetSessionIn1(TDateTime value) override { SetSlot(QStringLiteral("SessionIn1"), value); }
    void SetSessionOut1(TDateTime value) override { SetSlot(QStringLiteral("SessionOut1"), value); }
    void SetSessionIn2(TDateTime value) override { SetSlot(QStringLiteral("SessionIn2"), value); }
    void SetSessionOut2(TDateTime value) override { SetSlot(QStringLiteral("SessionOut2"), value); }
    void SetSessionIn3(TDateTime value) override { SetSlot(QStringLiteral("SessionIn3"), value); }
    void SetSessionOut3(TDateTime value) override { SetSlot(QStringLiteral("SessionOut3"), value); }
    void SetSessionIn4(TDateTime value) override { SetSlot(QStringLiteral("SessionIn4"), value); }
    void SetSessionOut4(TDateTime value) override { SetSlot(QStringLiteral("SessionOut4"), value); }
    void SetWorkDuration(int value) override { SetInteger(QStringLiteral("WorkDuration"), value); }
    void SetLogClock(bool value) override { SetBoolean(QStringLiteral("LogClock"), value); }
    void SetLogGPS(bool value) override { SetBoolean(QStringLiteral("LogGPS"), value); }
    void SetLogPhoto(bool value) override { SetBoolean(QStringLiteral("LogPhoto"), value); }

private:
    // An empty slot is null, as the table keeps it.
    void SetSlot(const QString& field, TDateTime value) { SetFieldValue(field, value.IsNull() ? TVariant() : TVariant(value)); }
};

// A location snapshot: five plain values.
class TTALocation : public TInterfacedObject, public virtual ITALocation {
public:
    // Sets the values through the setters, in the order of the parameters.
    static ITALocationPtr New(TDateTime calDate, const QString& coordinate, const QString& employee, const QString& description, int radius);

    TDateTime GetCalDate() const override { return FCalDate; }
    QString GetCoordinate() const override { return FCoordinate; }
    QString GetEmployee() const override { return FEmployee; }
    QString GetDescription() const override { return FDescription; }
    int GetRadius() const override { return FRadius; }
    void SetCalDate(TDateTime value) override { FCalDate = value; }
    void SetCoordinate(const QString& value) override { FCoordinate = value; }
    void SetEmployee(const QString& value) override { FEmployee = value; }
    void SetDescription(const QString& value) override { FDescription = value; }
    void SetRadius(int value) override { FRadius = value; }

private:
    TDateTime FCalDate;
    QString FCoordinate;
    QString FEmployee;
    QString FDescription;
    int FRadius = 0;
};

// The codes other modules give new records: the overtime code and the work
// session the company marks as default, read through their bindings in the
// session the object's rows came from; empty when none is marked.
class TBO_TA_Default {
public:
    static QString NewOT(IBO& bo);
    static QString NewSession(IBO& bo);
};
