#pragma once
// The attendance records in memory: a calendar, a work session and a store
// that opens them, behaving as the engine expects of the business objects
// (TA.BO.Intf.h). They serve the tests, the benchmark and any caller that
// builds a calendar without a company database; rows are plain values, so a
// year of calendar days costs no more than the values it holds.

#include <map>
#include <vector>

#include "TA.BO.Intf.h"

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

class TTA_MemCalendar : public TInterfacedObject, public virtual IBO_TA_Calendar {
public:
    // The employee's rows; new rows draw their keys from keys (a counter the
    // calendars of one store share; a calendar of its own when none).
    explicit TTA_MemCalendar(const QString& employee, TTA_CalendarRows rows = {},
        std::shared_ptr<int64_t> keys = nullptr);

    const QString& Employee() const { return FEmployee; }
    const TTA_CalendarRows& Rows() const { return FRows; }
    // Open update brackets, and the brackets closed so far.
    int UpdateDepth() const { return FUpdateDepth; }
    int UpdatesClosed() const { return FUpdatesClosed; }

    int64_t GetAutoKey() const override { return Current().AutoKey; }
    TDateTime GetCalDate() const override { return Current().CalDate; }
    TDateTime GetWorkStart() const override { return Current().WorkStart; }
    TDateTime GetWorkEnd() const override { return Current().WorkEnd; }
    QString GetEmployee() const override { return Current().Employee; }
    int GetDayType() const override { return Current().DayType; }
    QString GetSession() const override { return Current().Session; }
    QString GetDescription() const override { return Current().Description; }
    int GetLateInBuffer() const override { return Current().LateInBuffer; }
    int GetEarlyOutBuffer() const override { return Current().EarlyOutBuffer; }
    TDateTime GetSessionIn1() const override { return Current().SessionIn[0]; }
    TDateTime GetSessionOut1() const override { return Current().SessionOut[0]; }
    TDateTime GetSessionIn2() const override { return Current().SessionIn[1]; }
    TDateTime GetSessionOut2() const override { return Current().SessionOut[1]; }
    TDateTime GetSessionIn3() const override { return Current().SessionIn[2]; }
    TDateTime GetSessionOut3() const override { return Current().SessionOut[2]; }
    TDateTime GetSessionIn4() const override { return Current().SessionIn[3]; }
    TDateTime GetSessionOut4() const override { return Current().SessionOut[3]; }
    int GetWorkDuration() const override { return Current().WorkDuration; }
    bool GetLogClock() const override { return Current().LogClock; }
    bool GetLogGPS() const override { return Current().LogGPS; }
    bool GetLogPhoto() const override { return Current().LogPhoto; }

    void SetAutoKey(int64_t value) override { Editing().AutoKey = value; }
    void SetCalDate(TDateTime value) override { Editing().CalDate = value; }
    void SetWorkStart(TDateTime value) override { Editing().WorkStart = value; }
    void SetWorkEnd(TDateTime value) override { Editing().WorkEnd = value; }
    void SetEmployee(const QString& value) override { Editing().Employee = value; }
    void SetDayType(int value) override { Editing().DayType = value; }
    void SetSession(const QString& value) override { Editing().Session = value; }
    void SetDescription(const QString& value) override { Editing().Description = value; }
    void SetLateInBuffer(int value) override { Editing().LateInBuffer = value; }
    void SetEarlyOutBuffer(int value) override { Editing().EarlyOutBuffer = value; }
    void SetSessionIn1(TDateTime value) override { Editing().SessionIn[0] = value; }
    void SetSessionOut1(TDateTime value) override { Editing().SessionOut[0] = value; }
    void SetSessionIn2(TDateTime value) override { Editing().SessionIn[1] = value; }
    void SetSessionOut2(TDateTime value) override { Editing().SessionOut[1] = value; }
    void SetSessionIn3(TDateTime value) override { Editing().SessionIn[2] = value; }
    void SetSessionOut3(TDateTime value) override { Editing().SessionOut[2] = value; }
    void SetSessionIn4(TDateTime value) override { Editing().SessionIn[3] = value; }
    void SetSessionOut4(TDateTime value) override { Editing().SessionOut[3] = value; }
    void SetWorkDuration(int value) override { Editing().WorkDuration = value; }
    void SetLogClock(bool value) override { Editing().LogClock = value; }
    void SetLogGPS(bool value) override { Editing().LogGPS = value; }
    void SetLogPhoto(bool value) override { Editing().LogPhoto = value; }

    int RecordCount() const override { return int(FRows.size()); }
    int RecNo() const override { return FRecNo; }
    void SetRecNo(int value) override;
    void First() override;
    void Next() override;
    void Last() override;
    bool Eof() const override { return FEof; }
    void Append() override;
    void Edit() override;
    void Post() override;
    void Delete() override;
    void BeginUpdate() override { ++FUpdateDepth; }
    void EndUpdate() override;

private:
    enum class TState { Browse, Edit, Append };
    const TTA_CalendarRow& Current() const;
    TTA_CalendarRow& Editing();
    void Browse();

    QString FEmployee;
    TTA_CalendarRows FRows;
    std::shared_ptr<int64_t> FKeys;
    int FRecNo = -1;
    bool FEof = true;
    TState FState = TState::Browse;
    TTA_CalendarRow FBuffer;
    int FUpdateDepth = 0;
    int FUpdatesClosed = 0;
};
using TTA_MemCalendarPtr = std::shared_ptr<TTA_MemCalendar>;

// A work session as the session screen holds it: every field by name, with
// the values it was loaded with. The typed accessors read and write the
// fields of their names; an empty number reads as 0.
class TTA_MemSession : public TInterfacedObject, public virtual IBO_TA_Session {
public:
    explicit TTA_MemSession(const QString& code = QString());

    // Sets any field, those without a typed accessor included ("WorkEnd",
    // "BreakStartTime1" ...); a null TVariant empties it.
    void SetFieldValue(const QString& name, const TVariant& value);
    // The values as they stand become the values as loaded.
    void Loaded() { FOld = FValues; }

    int64_t GetAutoKey() const override { return Value("AutoKey").AsInt64(); }
    QString GetCode() const override { return Value("Code").AsString(); }
    QString GetDescription() const override { return Value("Description").AsString(); }
    bool GetIsActive() const override { return Flag("IsActive"); }
    bool GetIsDefault() const override { return Flag("IsDefault"); }
    int GetColor() const override { return Number("Color"); }
    bool GetLogClock() const override { return Flag("LogClock"); }
    bool GetLogGPS() const override { return Flag("LogGPS"); }
    bool GetLogPhoto() const override { return Flag("LogPhoto"); }
    TDateTime GetWorkStart() const override { return Value("WorkStart").AsDateTime(); }
    int GetWorkDuration() const override { return Number("WorkDuration"); }
    int GetLateInBuffer() const override { return Number("LateInBuffer"); }
    int GetEarlyOutBuffer() const override { return Number("EarlyOutBuffer"); }
    int GetBreakStart1() const override { return Number("BreakStart1"); }
    int GetBreakDuration1() const override { return Number("BreakDuration1"); }
    int GetBreakStart2() const override { return Number("BreakStart2"); }
    int GetBreakDuration2() const override { return Number("BreakDuration2"); }
    int GetBreakStart3() const override { return Number("BreakStart3"); }
    int GetBreakDuration3() const override { return Number("BreakDuration3"); }
    QString GetLeaveRules() const override { return Value("LeaveRules").AsString(); }

    void SetAutoKey(int64_t value) override { SetFieldValue(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetFieldValue(QStringLiteral("Code"), value); }
    void SetDescription(const QString& value) override { SetFieldValue(QStringLiteral("Description"), value); }
    void SetIsActive(bool value) override { SetFieldValue(QStringLiteral("IsActive"), value); }
    void SetIsDefault(bool value) override { SetFieldValue(QStringLiteral("IsDefault"), value); }
    void SetColor(int value) override { SetFieldValue(QStringLiteral("Color"), value); }
    void SetLogClock(bool value) override { SetFieldValue(QStringLiteral("LogClock"), value); }
    void SetLogGPS(bool value) override { SetFieldValue(QStringLiteral("LogGPS"), value); }
    void SetLogPhoto(bool value) override { SetFieldValue(QStringLiteral("LogPhoto"), value); }
    void SetWorkStart(TDateTime value) override { SetFieldValue(QStringLiteral("WorkStart"), value); }
    void SetWorkDuration(int value) override { SetFieldValue(QStringLiteral("WorkDuration"), value); }
    void SetLateInBuffer(int value) override { SetFieldValue(QStringLiteral("LateInBuffer"), value); }
    void SetEarlyOutBuffer(int value) override { SetFieldValue(QStringLiteral("EarlyOutBuffer"), value); }
    void SetBreakStart1(int value) override { SetFieldValue(QStringLiteral("BreakStart1"), value); }
    void SetBreakDuration1(int value) override { SetFieldValue(QStringLiteral("BreakDuration1"), value); }
    void SetBreakStart2(int value) override { SetFieldValue(QStringLiteral("BreakStart2"), value); }
    void SetBreakDuration2(int value) override { SetFieldValue(QStringLiteral("BreakDuration2"), value); }
    void SetBreakStart3(int value) override { SetFieldValue(QStringLiteral("BreakStart3"), value); }
    void SetBreakDuration3(int value) override { SetFieldValue(QStringLiteral("BreakDuration3"), value); }
    void SetLeaveRules(const QString& value) override { SetFieldValue(QStringLiteral("LeaveRules"), value); }

    TVariant GetFieldValue(const QString& name) const override;
    TVariant GetOldFieldValue(const QString& name) const override;
    bool IsEmpty(const QString& name) const override { return GetFieldValue(name).IsNull(); }

private:
    using TFields = std::map<QString, TVariant>; // by lower-case name
    TVariant Value(const char* name) const { return GetFieldValue(QString::fromLatin1(name)); }
    int Number(const char* name) const;
    bool Flag(const char* name) const;

    TFields FValues;
    TFields FOld;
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
