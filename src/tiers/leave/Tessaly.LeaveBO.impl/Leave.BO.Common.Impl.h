#pragma once
// The leave application objects: the fields and switches every application
// row has (TBO_LV_App_Common), and one employee's applications
// (TBO_LV_App) with the working copy of their days ("items", by each row's
// GUID) that the leave screens draw from and that follows every change, and
// the trimming that keeps one employee's applications of a date within a
// day.

#include "BO.Subject.h"
#include "Leave.BO.Intf.h"
#include "Leave.BO.Rules.h"

class TBO_LV_App_Common : public TBO, public virtual IBO_LV_App_Common, public ILeaveAppLookups {
public:
    using TBO::TBO;

    TLeaveAppLookups& Lookups() override { return FLookups; }

    QByteArray GetAttachments() override { return GetFieldValue(QStringLiteral("Attachments")).AsBytes(); }
    bool GetCalcLeaveDay() override { return FCalcLeaveDay; }
    bool GetCalcTimeMinute() override { return FCalcTimeMinute; }
    QString GetDescription() override { return GetString(QStringLiteral("Description")); }
    int64_t GetDocKey() override { return GetInt64(QStringLiteral("DocKey")); }
    TDateTime GetLeaveDate() override { return GetDateTime(QStringLiteral("LeaveDate")); }
    TBcd GetLeaveDay() override { return GetBcd(QStringLiteral("LeaveDay")); }
    QString GetLeaveType() override { return GetString(QStringLiteral("LeaveType")); }
    TDateTime GetPostDate() override { return GetDateTime(QStringLiteral("PostDate")); }
    int64_t GetSourceKey() override { return GetInt64(QStringLiteral("SourceKey")); }
    TBcd GetTimeInMinute() override { return GetBcd(QStringLiteral("TimeInMinute")); }
    void SetAttachments(const QByteArray& value) override { SetFieldValue(QStringLiteral("Attachments"), value.isEmpty() ? TVariant() : TVariant(value)); }
    void SetCalcLeaveDay(bool value) override { FCalcLeaveDay = value; }
    void SetCalcTimeMinute(bool value) override { FCalcTimeMinute = value; }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetDocKey(int64_t value) override { SetInt64(QStringLiteral("DocKey"), value); }
    void SetLeaveDate(TDateTime value) override { SetDateTime(QStringLiteral("LeaveDate"), value); }
    void SetLeaveDay(const TBcd& value) override { SetBcd(QStringLiteral("LeaveDay"), value); }
    void SetLeaveType(const QString& value) override { SetString(QStringLiteral("LeaveType"), value); }
    void SetPostDate(TDateTime value) override { SetDateTime(QStringLiteral("PostDate"), value); }
    void SetSourceKey(int64_t value) override { SetInt64(QStringLiteral("SourceKey"), value); }
    void SetTimeInMinute(const TBcd& value) override { SetBcd(QStringLiteral("TimeInMinute"), value); }

private:
    bool FCalcLeaveDay = true;
    bool FCalcTimeMinute = true;
    TLeaveAppLookups FLookups;
};

// One employee's applications: one row per date and leave type. The
// employee is the dataset's "Code" (Base64, as the server hands it out).
class TBO_LV_App : public TBO_LV_App_Common, public virtual IBO_LV_App, public virtual ISubject {
public:
    using TBO_LV_App_Common::TBO_LV_App_Common;

    // Trims the current row so that the employee's applications of its date
    // stay within a day: a full day on a date that other rows already hold
    // less than a day of becomes the rest of the day (days and minutes).
    // Rows of less than a day are never trimmed. Then CheckDay. The trimming
    // is written without posting, so a check that refuses the row cancels
    // the trimming with the change that led to it; a row that was at rest
    // before is posted again once the checks let it stay.
    void Calculate() override;
    void ClearItems() override;
    bool GetAutoPost() override { return FAutoPost; }
    QString GetGUID() override { return HasGUID() ? GetString(QStringLiteral("GUID")) : QString(); }
    TLeaveAppItems& GetItems() override { return FItems; }
    TLeaveAppItems& GetOldItems() override { return FOldItems; }
    // The items again as last opened or saved (after the user cancels).
    void ResetItems() override;
    // The items as last opened or saved := the rows now (after a save).
    void ResetOldItems() override;
    // The items := the rows now (after a revert).
    void Revert() override;
    void SetAutoPost(bool value) override { FAutoPost = value; }
    void SetGUID(const QString& value) override { SetString(QStringLiteral("GUID"), value); }

    // ISubject: the screens redraw when the items change.
    void Attach(const IObserverPtr& observer) override { FSubject.Attach(observer); }
    void Detach(const IObserverPtr& observer) override { FSubject.Detach(observer); }
    void Notify() override;

    // The employee of the rows (the dataset's decoded "Code").
    QString Employee();
    // Whether the rows carry their GUID (the server adds it on reading).
    bool HasGUID() const;
    // An update bracket is open, or the defaults of a new row are being
    // written: the cache rules hold the trimming back until the row is
    // complete.
    bool Filling() const { return IsUpdating() || FFilling > 0; }
    void BeginFill() { ++FFilling; }
    void EndFill() { --FFilling; }

protected:
    void CreateRules(IRules& rules) override;
    // The checks of the row as trimmed, while it is not yet posted; one that
    // refuses it cancels it. None here.
    virtual void CheckDay() {}
    // One item per row, the rows walked without moving the object's cursor.
    void CopyRowsInto(TLeaveAppItems& items);

private:
    void Trim();

    bool FAutoPost = true;
    int FFilling = 0;
    TLeaveAppItems FItems;
    TLeaveAppItems FOldItems;
    TSubject FSubject;
};

// A new row: the employee's default leave type when his leave group holds it
// active (else any active type of his group, else none), dated on the working
// date, a full day, with a provisional key and a GUID of its own. Before the
// changes are sent, the row being edited is posted.
class TBO_LV_App_Rule : public TRule_BO {
public:
    void DoNewBO(IBO& bo) override;
    void DoBeforeApplyUpdates(IBO& bo) override;

private:
    std::optional<QString> FNewType; // found once per document
};

// The items follow the rows: filled on opening, a deleted row's item goes, a
// cancelled new row's item goes, a cancelled edit gives the item back its
// date, type and days. A new row is posted at once while AutoPost is on, and
// trimmed unless a bracket is open. Every change is told to the observers.
class TBO_LV_App_Cache_Rule : public TRule_BO {
public:
    void DoAfterCancel(IBO& bo) override;
    void DoAfterDelete(IBO& bo) override;
    void DoAfterOpen(IBO& bo) override;
    void DoAfterPost(IBO& bo) override;
    void DoBeforeCancel(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
    void DoNewBO(IBO& bo) override;

private:
    QString FDeleting;
    QString FUnposted; // the GUID of a new row not posted yet
};

// A leave date entered dates the posting; an emptied one empties it.
class TBO_LV_App_Rule_LeaveDate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The row's description is its leave type's.
class TBO_LV_App_Rule_LeaveType : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// The conversions of one employee's rows: his working hours.
class TBO_LV_App_Rule_Day2TimeMinute : public TBO_Rule_Day2TimeMinute {
public:
    QString GetEmployee(IBO& bo) override;
};
class TBO_LV_App_Rule_TimeMinute2Day : public TBO_Rule_TimeMinute2Day {
public:
    QString GetEmployee(IBO& bo) override;
};
class TBO_LV_App_Rule_Time2TimeMinute : public TBO_Rule_Time2TimeMinute {
public:
    TBO_LV_App_Rule_Time2TimeMinute()
        : TBO_Rule_Time2TimeMinute(QStringLiteral("TimeInMinute"))
    {
    }
};

// A changed value goes into the row's item (a row without one gets an item of
// all its values); the trimming runs after a change of the date or the type,
// and after a change of the days or minutes that came from the other's
// conversion, so one change trims once.
class TBO_LV_App_Cache_Rule_Field : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

protected:
    virtual void Apply(ILeaveApp& item, const TVariant& value) = 0;
    virtual bool Trims(TBO_LV_App& app) = 0;
};

class TBO_LV_App_Cache_Rule_LeaveDate : public TBO_LV_App_Cache_Rule_Field {
protected:
    void Apply(ILeaveApp& item, const TVariant& value) override { item.SetDate(value.AsDateTime()); }
    bool Trims(TBO_LV_App&) override { return true; }
};
class TBO_LV_App_Cache_Rule_PostDate : public TBO_LV_App_Cache_Rule_Field {
protected:
    void Apply(ILeaveApp& item, const TVariant& value) override { item.SetPostDate(value.AsDateTime()); }
    bool Trims(TBO_LV_App&) override { return false; }
};
class TBO_LV_App_Cache_Rule_LeaveType : public TBO_LV_App_Cache_Rule_Field {
protected:
    void Apply(ILeaveApp& item, const TVariant& value) override { item.SetCode(value.AsString()); }
    bool Trims(TBO_LV_App&) override { return true; }
};
class TBO_LV_App_Cache_Rule_LeaveDay : public TBO_LV_App_Cache_Rule_Field {
protected:
    void Apply(ILeaveApp& item, const TVariant& value) override { item.SetDay(value.AsBcd()); }
    bool Trims(TBO_LV_App& app) override { return !app.GetCalcLeaveDay(); }
};
class TBO_LV_App_Cache_Rule_TimeMinute : public TBO_LV_App_Cache_Rule_Field {
protected:
    void Apply(ILeaveApp& item, const TVariant& value) override { item.SetTimeInMinute(value.AsBcd()); }
    bool Trims(TBO_LV_App& app) override { return !app.GetCalcTimeMinute(); }
};
