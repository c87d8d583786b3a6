/*
 * Keeps two sets of location snapshots, keyed by GUID, beside the records. Opening fills both;
 * after that FItems follows field changes, deletions and cancelled edits, while FOldItems stays as
 * it was until ResetOldItems reads the records again. ResetItems goes back to the old snapshots,
 * and Revert rebuilds the current ones from the records. Current snapshots are altered in place,
 * so the two sets must never share an object. The field rules find their snapshot by GUID, which
 * therefore has to be set before the fields they watch.
 */
#include "TA.BO.Location.h"

#include <QtCore/QLocale>
#include <QtCore/QUuid>

#include "App.Clock.h"
#include "Errors.h"
#include "Payroll.ResStr.TA.h"
#include "TA.BO.Impl.h"

namespace {

TBO_TA_Location& TALocationOf(IBO& bo)
{
    auto* location = dynamic_cast<TBO_TA_Location*>(&bo);
    // The cast gives null for any other business object, and the assertion reports that before the
    // pointer is used.
    TESSALY_ASSERT(location != nullptr, "a location rule serves the location business object only");
    return *location;
}

void TALocationAdd(TTALocationItems& items, const QString& guid, const ITALocationPtr& snapshot)
{
    // emplace leaves an existing entry untouched and reports false, so a repeated GUID raises an
    // error instead of silently dropping a location.
    if (!items.emplace(guid, snapshot).second)
        throw EUserError(QStringLiteral("Duplicate location %1").arg(guid));
}

} // namespace

// --- The object -------------------------------------------------------------

void TBO_TA_Location::ClearItems()
{
    FOldItems.clear();
    FItems.clear();
}

ITALocationPtr TBO_TA_Location::Snapshot() const
{
    return TTALocation::New(GetCalDate(), GetFieldValue(QStringLiteral("GeoCoordinate")).AsString(), GetEmployee(), GetDescription(), GetRadius());
}

// Adds to what the map already holds. Callers clear it first, since a GUID left from an earlier
// fill would count as a duplicate.
void TBO_TA_Location::AddSnapshotsOfRecords(TTALocationItems& items) const
{
    // The records are walked on the rows themselves: the object's cursor
    // would post an edit in progress.
    const IMemDataSetPtr rows = DataStore()->Rows();
    if (rows->IsEmpty())
        return;
    // Remembers the current record, because the walk moves the cursor that the object's getters
    // read through. At the end of the rows -1 is kept, and nothing needs restoring as the walk
    // finishes there too.
    const int at = rows->Eof() ? -1 : rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next())
        TALocationAdd(items, GetGUID(), Snapshot());
    if (at >= 0)
        rows->SetRecNo(at);
}

void TBO_TA_Location::ResetItems()
{
    FItems.clear();
    // Builds new snapshots instead of sharing the pointers; otherwise the next field change would
    // alter the old set as well.
    for (const auto& [guid, old] : FOldItems)
        FItems.emplace(guid, TTALocation::New(old->GetCalDate(), old->GetCoordinate(), old->GetEmployee(), old->GetDescription(), old->GetRadius()));
    Notify();
}

// Makes the present records the new starting point for ResetItems. The current items do not
// change, so observers are not told.
void TBO_TA_Location::ResetOldItems()
{
    FOldItems.clear();
    AddSnapshotsOfRecords(FOldItems);
}

void TBO_TA_Location::Revert()
{
    FItems.clear();
    AddSnapshotsOfRecords(FItems);
    Notify();
}

// Hands over the subject alone, with no word of which location changed.
void TBO_TA_Location::Notify() { FSubject.Notify(Self<ISubject>(this)); }

void TBO_TA_Location::CreateRules(IRules& rules)
{
    TBO_TA_Location_Common::CreateRules(rules);
    rules.Add(std::make_shared<TBO_TA_Location_Rule>());
    // The cache rule posts a new record, so the defaults from the record rule added above have to
    // be in place by then.
    rules.Add(std::make_shared<TBO_TA_Location_Cache_Rule>());
    rules.Add(QStringLiteral("CalDate"), std::make_shared<TBO_TA_Location_Rule_CalDate>());
    rules.Add(QStringLiteral("CalDate"), std::make_shared<TBO_TA_Location_Cache_Rule_CalDate>());
    rules.Add(QStringLiteral("Description"), std::make_shared<TBO_TA_Location_Rule_Description>());
    rules.Add(QStringLiteral("Description"), std::make_shared<TBO_TA_Location_Cache_Rule_Description>());
    rules.Add(QStringLiteral("GeoCoordinate"), std::make_shared<TBO_TA_Location_Cache_Rule_Coordinate>());
    rules.Add(QStringLiteral("Radius"), std::make_shared<TBO_TA_Location_Cache_Rule_Radius>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// --- Record rules -------------------------------------------------------------

void TBO_TA_Location_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // Set ahead of CalDate and Radius, whose cache rules look up the snapshot under this GUID.
    bo.SetFieldValue(QStringLiteral("GUID"), TVariant(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()));
    bo.SetFieldValue(QStringLiteral("CalDate"), TVariant(TAppClock::Today()));
    bo.SetFieldValue(QStringLiteral("Employee"), TVariant(TAEmployeeOfRows(bo)));
    bo.SetFieldValue(QStringLiteral("Radius"), TVariant(60));
}

void TBO_TA_Location_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    const TVariant date = bo.GetFieldValue(QStringLiteral("CalDate"));
    // Yesterday's location is refused, while today's, a later one or one without a date can be
    // deleted.
    if (!date.IsNull() && date.AsDateTime().DateOnly() < TAppClock::Today())
        RaiseResString(rc_CannotDeleteLocationForPastDates);
}

void TBO_TA_Location_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    // A new location is left in edit mode, so the open edit is posted here to be part of the
    // updates.
    TALocationOf(bo).Post();
}

void TBO_TA_Location_Cache_Rule::DoAfterOpen(IBO& bo)
{
    TRule_BO::DoAfterOpen(bo);
    auto& location = TALocationOf(bo);
    // Opening again would otherwise meet the GUIDs of the previous fill and raise the duplicate
    // error.
    location.ClearItems();
    location.AddSnapshotsOfRecords(location.GetOldItems());
    // A second walk over the records gives the current set its own objects, apart from the old
    // ones.
    location.AddSnapshotsOfRecords(location.GetItems());
}

void TBO_TA_Location_Cache_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    auto& location = TALocationOf(bo);
    // The new location is kept at once, so the map can show it, and stays
    // open for editing.
    location.Post();
    location.Edit();
    location.Notify();
}

void TBO_TA_Location_Cache_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    // The GUID is noted now because after the deletion the object no longer stands on this record.
    // DoAfterDelete uses it through Forget.
    FGUID = TALocationOf(bo).GetGUID();
}

void TBO_TA_Location_Cache_Rule::Forget(TBO_TA_Location& location)
{
    // Erasing a GUID that has no snapshot does nothing, so a record that never got one needs no
    // test.
    location.GetItems().erase(FGUID);
    location.Notify();
}

void TBO_TA_Location_Cache_Rule::DoAfterDelete(IBO& bo)
{
    TRule_BO::DoAfterDelete(bo);
    Forget(TALocationOf(bo));
}

void TBO_TA_Location_Cache_Rule::DoBeforeCancel(IBO& bo)
{
    TRule_BO::DoBeforeCancel(bo);
    auto& location = TALocationOf(bo);
    // A cancelled insert leaves no record behind, so its snapshot goes too, while the GUID can
    // still be read.
    if (location.IsInserting()) {
        FGUID = location.GetGUID();
        Forget(location);
    }
    location.Notify();
}

void TBO_TA_Location_Cache_Rule::DoAfterCancel(IBO& bo)
{
    TRule_BO::DoAfterCancel(bo);
    auto& location = TALocationOf(bo);
    // The cancel may have left no record to read from. Otherwise the fields are back to their
    // former values, and the snapshot, which had followed the edit, is brought back to them.
    if (location.IsFilled()) {
        const auto it = location.GetItems().find(location.GetGUID());
        if (it != location.GetItems().end()) {
            ITALocation& s = *it->second;
            s.SetCalDate(location.GetCalDate());
            s.SetCoordinate(location.GetFieldValue(QStringLiteral("GeoCoordinate")).AsString());
            s.SetDescription(location.GetDescription());
            s.SetEmployee(location.GetEmployee());
            s.SetRadius(location.GetRadius());
        }
    }
    location.Notify();
}

// --- Field rules --------------------------------------------------------------

void TBO_TA_Location_Rule_CalDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (value.IsNull() || value.AsDateTime().IsNull() || !bo.DataStore()->Rows()->FindField(QStringLiteral("DayOfTheWeek")))
        return;
    const QDate date = value.AsDateTime().ToDate();
    bo.SetFieldValue(QStringLiteral("DayOfTheWeek"), TVariant(QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat)));
}

void TBO_TA_Location_Rule_Description::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (!value.IsNull() && value.AsString().isEmpty())
        bo.SetFieldValue(field, TVariant());
}

void TBO_TA_Location_Cache_Rule_Value::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    auto& location = TALocationOf(bo);
    const QString guid = location.GetGUID();
    const auto it = location.GetItems().find(guid);
    // Reads the field again rather than using the passed value, since another rule may have
    // changed it, as when an empty description becomes null.
    if (it != location.GetItems().end())
        Take(*it->second, bo.GetFieldValue(field));
    else
        TALocationAdd(location.GetItems(), guid, location.Snapshot());
    // Calculation is held back while an update is in progress, but the snapshot is already changed
    // and observers are still told.
    if (Calculates() && !location.IsUpdating())
        location.Calculate();
    location.Notify();
}
