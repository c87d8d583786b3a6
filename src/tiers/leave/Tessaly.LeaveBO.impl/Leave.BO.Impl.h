#pragma once
// The business objects of the leave setup records (leave types, leave groups
// with their per-type lines, holiday calendars with their days), of the
// balance and entitlement rows, and the marker of a year's deletion. Each
// answers its interface by reading and writing the field of the property's
// name; their rules give a new record its defaults and keep the values the
// entry screens derive.

#include <QtCore/QSet>

#include "BO.Rules.h"
#include "Leave.BO.Common.Impl.h"
#include "Leave.BO.Intf.h"
#include "Payroll.Shipped.Scripts.h"

// --- Leave types ---------------------------------------------------------

// A new leave type: numbered by the server (key 0), active, neither default,
// entitled, unpaid nor carried forward.
class TBO_LV_Type_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A code typed into a type without caption gives the caption its first three
// characters (the caption's width); a caption with text is left alone.
class TBO_LV_Type_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A type without colour shows "No color selected"; nothing is edited as text.
class TBO_LV_Type_Rule_Color : public TRule_Value {
public:
    void DoGetDisplayText(IBO& bo, const QString& field, QString& text) override;
    void DoGetEditingText(IBO& bo, const QString& field, QString& text) override;
};

class TBO_LV_Type : public TBO_CodeTableOf<IBO_LV_Type> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;
    QString GetCaption() override { return GetString(QStringLiteral("Caption")); }
    int32_t GetColor() override { return GetInteger(QStringLiteral("Color")); }
    bool GetIsBF() override { return GetBoolean(QStringLiteral("IsBF")); }
    bool GetIsEntitle() override { return GetBoolean(QStringLiteral("IsEntitle")); }
    bool GetIsUnpaid() override { return GetBoolean(QStringLiteral("IsUnpaid")); }
    void SetCaption(const QString& value) override { SetString(QStringLiteral("Caption"), value); }
    void SetColor(int32_t value) override { SetInteger(QStringLiteral("Color"), value); }
    void SetIsBF(bool value) override { SetBoolean(QStringLiteral("IsBF"), value); }
    void SetIsEntitle(bool value) override { SetBoolean(QStringLiteral("IsEntitle"), value); }
    void SetIsUnpaid(bool value) override { SetBoolean(QStringLiteral("IsUnpaid"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// --- Leave groups --------------------------------------------------------

// A new group: a provisional key until the server numbers it, active, not
// the default.
class TBO_LV_Group_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

class TBO_LV_Group : public TBO_CodeTableOf<IBO_LV_Group> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

// The shipped entitlement processor (365-day proportion, rounded to one
// decimal place) that an entitled type's line takes.
inline constexpr const char* kLeaveShippedEntitlementProcessor = kShippedEntitlementProcessor;

// A new line: a provisional key; the group's first line takes the default
// leave type.
class TBO_LV_Group_Detail_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Choosing the line's leave type reads the type through its binding: an
// entitled type takes the shipped entitlement processor, any other none. A
// lookup that fails leaves the processor as it was.
class TBO_LV_Group_Detail_Rule_LeaveType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_LV_Group_Detail : public TBO, public virtual IBO_LV_Group_Detail {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    QString GetGetEntitlePolicy() override { return GetString(QStringLiteral("GetEntitlePolicy")); }
    QString GetLeaveType() override { return GetString(QStringLiteral("LeaveType")); }
    QString GetCalcEntitle() override { return GetString(QStringLiteral("CalcEntitle")); }
    QString GetCalcAmount() override { return GetString(QStringLiteral("CalcAmount")); }
    QString GetCalcBF() override { return GetString(QStringLiteral("CalcBF")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetGetEntitlePolicy(const QString& value) override { SetString(QStringLiteral("GetEntitlePolicy"), value); }
    void SetLeaveType(const QString& value) override { SetString(QStringLiteral("LeaveType"), value); }
    void SetCalcEntitle(const QString& value) override { SetString(QStringLiteral("CalcEntitle"), value); }
    void SetCalcAmount(const QString& value) override { SetString(QStringLiteral("CalcAmount"), value); }
    void SetCalcBF(const QString& value) override { SetString(QStringLiteral("CalcBF"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// --- Holiday calendars ---------------------------------------------------

// A new calendar: numbered by the server (key 0), active, not the default.
// Before its changes are sent, no date may appear twice among its days: the
// first repeated date stops the save, named in the short date form.
class TBO_LV_Calendar_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
    void DoBeforeApplyUpdates(IBO& bo) override;
};

class TBO_LV_Calendar : public TBO_CodeTableOf<IBO_LV_Calendar> {
public:
    using TBO_CodeTableOf::TBO_CodeTableOf;

protected:
    void CreateRules(IRules& rules) override;
};

// A new day: a provisional key until the server numbers it.
class TBO_LV_Calendar_Days_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// A date entered fills "DayOfTheWeek" with the weekday's long name; an
// emptied date leaves it.
class TBO_LV_Calendar_Days_Rule_CalDay : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_LV_Calendar_Days : public TBO, public virtual IBO_LV_Calendar_Days {
public:
    using TBO::TBO;
    int64_t GetAutoKey() override { return GetInt64(QStringLiteral("AutoKey")); }
    TDateTime GetCalDay() override { return GetDateTime(QStringLiteral("CalDay")); }
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    int32_t GetDayType() override { return GetInteger(QStringLiteral("DayType")); }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCalDay(TDateTime value) override { SetDateTime(QStringLiteral("CalDay"), value); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void SetDayType(int32_t value) override { SetInteger(QStringLiteral("DayType"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// --- Balance, entitlement and the deletion of a year -----------------------

// A changed taken figure gives the balance: entitled + brought forward -
// taken, exactly.
class TBO_LV_Balance_Rule_Taken : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

class TBO_LV_Balance : public TBO, public virtual IBO_LV_Balance {
public:
    using TBO::TBO;
    Currency GetBalance() override { return GetCurrency(QStringLiteral("Balance")); }
    Currency GetBF() override { return GetCurrency(QStringLiteral("BFDays")); }
    Currency GetEntitle() override { return GetCurrency(QStringLiteral("Entitle")); }
    QString GetLeaveType() override { return GetString(QStringLiteral("LeaveType")); }
    Currency GetTaken() override { return GetCurrency(QStringLiteral("Taken")); }
    void SetBalance(Currency value) override { SetCurrency(QStringLiteral("Balance"), value); }
    void SetBF(Currency value) override { SetCurrency(QStringLiteral("BFDays"), value); }
    void SetEntitle(Currency value) override { SetCurrency(QStringLiteral("Entitle"), value); }
    void SetLeaveType(const QString& value) override { SetString(QStringLiteral("LeaveType"), value); }
    void SetTaken(Currency value) override { SetCurrency(QStringLiteral("Taken"), value); }

protected:
    void CreateRules(IRules& rules) override;
};

// The entitlement rows: "UpdateStatus" follows what was posted to each.
class TBO_LV_Entitle : public TBO, public virtual IBO_LV_Entitle {
public:
    using TBO::TBO;

protected:
    void CreateRules(IRules& rules) override;
};

class TBO_Delete_LeaveEntitle : public TBO, public virtual IBO_Delete_LeaveEntitle {
public:
    using TBO::TBO;
};

// --- Batch applications ----------------------------------------------------


// One row of a batch of applications, naming its employee in Code. A new
// row: a provisional key, the working date, the default leave type as it
// is (no leave-group check), a full day. No items, no trimming.
class TBO_LV_App_Batch_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
};

// Another employee: the days convert again by his working hours.
class TBO_LV_App_Batch_Rule_Code : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The conversions of a batch row: the working hours of the row's employee.
class TBO_LV_App_Batch_Rule_Day2TimeMinute : public TBO_Rule_Day2TimeMinute {
public:
    QString GetEmployee(IBO& bo) override { return bo.GetFieldValue(QStringLiteral("Code")).AsString(); }
};
class TBO_LV_App_Batch_Rule_TimeMinute2Day : public TBO_Rule_TimeMinute2Day {
public:
    QString GetEmployee(IBO& bo) override { return bo.GetFieldValue(QStringLiteral("Code")).AsString(); }
};
class TBO_LV_App_Batch_Rule_Time2TimeMinute : public TBO_Rule_Time2TimeMinute {
public:
    TBO_LV_App_Batch_Rule_Time2TimeMinute()
        : TBO_Rule_Time2TimeMinute(QStringLiteral("TimeInMinute"))
    {
    }
};

// Before a save, each employee's date that the batch's changes take past a
// day (and higher than it was) is asked about once: answered No, nothing is
// saved and the rows stay to mend; gone ahead with, the date goes with the
// save, so the server stores the excess the user saw and refuses one he
// never saw (another user's day saved meanwhile). A save that went through
// ends them.
class TBO_LV_App_Batch : public TBO_LV_App_Common, public virtual IBO_LV_App_Batch {
public:
    using TBO_LV_App_Common::TBO_LV_App_Common;
    QString GetCode() override { return GetString(QStringLiteral("Code")); }
    void SetCode(const QString& value) override { SetString(QStringLiteral("Code"), value); }
    void BeforeApplyUpdates() override;
    void AfterApplyUpdates(bool applied) override;

protected:
    void CreateRules(IRules& rules) override;

private:
    void AskExceedDays();

    QSet<QString> FExceedConfirmed; // TLeaveExceedDays entries
};
