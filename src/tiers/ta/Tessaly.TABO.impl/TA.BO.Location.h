#pragma once
// The traveller locations of one employee over a date range. Besides its
// records the object keeps two collections of snapshots by record GUID (the
// field "GUID" the server gives every row it reads): Items, the state as
// edited, which its rules keep in step with every change of date,
// coordinate, description or radius, and OldItems, the state as loaded or
// last saved. A map view attaches to the object as an observer (ISubject)
// and is told whenever Items changes.

#include "BO.Rules.h"
#include "BO.Subject.h"
#include "TA.BO.h"

class TBO_TA_Location_Common : public TBO, public virtual IBO_TA_Location_Common {
public:
    using TBO::TBO;
    int64_t GetAutoKey() const override { return GetInt64(QStringLiteral("AutoKey")); }
    TDateTime GetCalDate() const override { return GetDateTime(QStringLiteral("CalDate")); }
    QString GetEmployee() const override { return GetString(QStringLiteral("Employee")); }
    QString GetDescription() const override { return GetString(QStringLiteral("Description")); }
    int GetRadius() const override { return GetInteger(QStringLiteral("Radius")); }
    void SetAutoKey(int64_t value) override { SetInt64(QStringLiteral("AutoKey"), value); }
    void SetCalDate(TDateTime value) override { SetDateTime(QStringLiteral("CalDate"), value); }
    void SetEmployee(const QString& value) override { SetString(QStringLiteral("Employee"), value); }
    void SetDescription(const QString& value) override { SetString(QStringLiteral("Description"), value); }
    void SetRadius(int value) override { SetInteger(QStringLiteral("Radius"), value); }
};

class TBO_TA_Location : public TBO_TA_Location_Common, public virtual IBO_TA_Location, public virtual ISubject {
public:
    using TBO_TA_Location_Common::TBO_TA_Location_Common;

    // Does nothing here; the screen's variant checks past dates.
    void Calculate() override {}
    void ClearItems() override;
    QString GetGUID() const override { return GetString(QStringLiteral("GUID")); }
    TTALocationItems& GetItems() override { return FItems; }
    TTALocationItems& GetOldItems() override { return FOldItems; }
    void ResetItems() override;
    void ResetOldItems() override;
    void Revert() override;
    void SetGUID(const QString& value) override { SetString(QStringLiteral("GUID"), value); }

    void Attach(const IObserverPtr& observer) override { FSubject.Attach(observer); }
    void Detach(const IObserverPtr& observer) override { FSubject.Detach(observer); }
    void Notify() override;

    // A snapshot of the current record.
    ITALocationPtr Snapshot() const;
    // Snapshots of every record by GUID; a GUID twice is refused.
    void AddSnapshotsOfRecords(TTALocationItems& items) const;

protected:
    void CreateRules(IRules& rules) override;

private:
    TTALocationItems FItems;
    TTALocationItems FOldItems;
    TSubject FSubject;
};

// A new location: a provisional key, a fresh GUID, today, the employee the
// list was read for, 60 metres. A location dated before today cannot be
// deleted. An edit still open is posted before the changes are sent.
class TBO_TA_Location_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
    void DoNewBO(IBO& bo) override;
};

// Keeps Items in step with the records as they are opened, added, deleted
// and cancelled.
class TBO_TA_Location_Cache_Rule : public TRule_BO {
public:
    void DoAfterCancel(IBO& bo) override;
    void DoAfterDelete(IBO& bo) override;
    void DoAfterOpen(IBO& bo) override;
    void DoBeforeCancel(IBO& bo) override;
    void DoBeforeDelete(IBO& bo) override;
    void DoNewBO(IBO& bo) override;

private:
    void Forget(TBO_TA_Location& location);
    QString FGUID;
};

// A date sets "DayOfTheWeek", the long weekday name.
class TBO_TA_Location_Rule_CalDate : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// An empty description is kept as null.
class TBO_TA_Location_Rule_Description : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
};

// A change of the record's value goes into its snapshot in Items (a
// snapshot of the whole record when it has none); a change of date,
// coordinate or radius outside an update bracket runs Calculate; the
// observers are told.
class TBO_TA_Location_Cache_Rule_Value : public TRule_Value {
public:
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

protected:
    virtual void Take(ITALocation& snapshot, const TVariant& value) const = 0;
    virtual bool Calculates() const { return true; }
};

class TBO_TA_Location_Cache_Rule_CalDate : public TBO_TA_Location_Cache_Rule_Value {
protected:
    void Take(ITALocation& snapshot, const TVariant& value) const override { snapshot.SetCalDate(value.AsDateTime()); }
};

class TBO_TA_Location_Cache_Rule_Description : public TBO_TA_Location_Cache_Rule_Value {
protected:
    void Take(ITALocation& snapshot, const TVariant& value) const override { snapshot.SetDescription(value.AsString()); }
    bool Calculates() const override { return false; }
};

class TBO_TA_Location_Cache_Rule_Coordinate : public TBO_TA_Location_Cache_Rule_Value {
protected:
    void Take(ITALocation& snapshot, const TVariant& value) const override { snapshot.SetCoordinate(value.AsString()); }
};

class TBO_TA_Location_Cache_Rule_Radius : public TBO_TA_Location_Cache_Rule_Value {
protected:
    void Take(ITALocation& snapshot, const TVariant& value) const override { snapshot.SetRadius(value.IsNull() ? 0 : value.AsInteger()); }
};
