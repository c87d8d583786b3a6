/*
 * Keeps one employee's leave rows and a working copy of their values, the items, in step, and
 * trims a full day that does not fit on its date. A changed field first runs the rules that derive
 * other fields from it; its cache rule then files the value in the row's item and may call
 * Calculate, which trims, runs the CheckDay hook and posts a row that was at rest. The rules share
 * FItems, keyed by GUID, while FOldItems is the snapshot that ResetItems goes back to. Opening,
 * deleting and cancelling rows rebuild, drop or restore items, and then tell the observers.
 */
#include "Leave.BO.Common.Impl.h"

#include <QtCore/QUuid>

#include "App.Clock.h"
#include "BO.Binding.h"
#include "BO.Question.h"
#include "SQL.Clauses.h"

namespace {

const QString kAppGUID = QStringLiteral("GUID");

// The time of day is dropped, so 09:00 and 14:00 on one date count as the same day.
bool LeaveSameDate(TDateTime a, TDateTime b) { return a.ToDate() == b.ToDate(); }

// Null for an object of another class; the rules test for it and do nothing then.
TBO_LV_App* LeaveAppOf(IBO& bo) { return dynamic_cast<TBO_LV_App*>(&bo); }

// An item of a row's five values as they stand.
ILeaveAppPtr LeaveItemOf(IBO& bo)
{
    const auto v = [&](const char* f) { return bo.GetFieldValue(QString::fromLatin1(f)); };
    return TLeaveApp::New(v("LeaveDate").AsDateTime(), v("PostDate").AsDateTime(), v("LeaveType").AsString(), v("LeaveDay").AsBcd(),
        v("TimeInMinute").AsBcd());
}

// The active types of the employee's leave group (the one type given only,
// when one is given); the first found, or empty.
QString LeaveGroupType(IBO& bo, const QString& employee, const QString& type)
{
    const auto on = [](const char* l, const char* r) {
        return std::make_shared<TSQLEqualsPredicate>(QString::fromLatin1(l), TSQLOperand(QString::fromLatin1(r)));
    };
    // The query goes from the employee to his leave group, to the types of that group, and to the
    // type table for the active flag. It has no ordering, so with several active types the
    // database decides which one comes first.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("B.LeaveType"));
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("LV_GROUP_DTL B")), on("A.LeaveGroup", "B.Code"));
    from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("LV_TYPE C")), on("B.LeaveType", "C.Code"));
    s->AddFrom(from);
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(employee)));
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.IsActive"), TValueInteger::New(1)));
    // Only a null string drops this filter; an empty string that is not null still filters by type
    // code.
    if (!type.isNull())
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.Code"), TValueString::New(type)));
    s->SetWhere(where);
    const IDSPtr rows = TDataSnapClient_BO::Open(bo, s);
    return rows && !rows->Eof() ? rows->Field(0)->AsString() : QString();
}

TDateTime LeaveWorkingDate(IBO& bo)
{
    // Without a broker or a session the application clock's day stands in. The time part is cut
    // off in both cases.
    const auto broker = BrokerOf(bo);
    const auto session = broker ? broker->GetSession() : nullptr;
    return TDateTime::FromDate((session ? session->WorkingDate() : TAppClock::Today()).ToDate());
}

} // namespace

// --- One employee's applications --------------------------------------------

QString TBO_LV_App::Employee() { return LeaveAppData::DecodedProperty(*this, QStringLiteral("Code")); }

bool TBO_LV_App::HasGUID() const
{
    const auto store = DataStore();
    return store && store->Rows()->FindField(kAppGUID);
}

void TBO_LV_App::Notify() { FSubject.Notify(Self<ISubject>(this)); }

void TBO_LV_App::CopyRowsInto(TLeaveAppItems& items)
{
    // Walks the dataset itself, so the current record has to be put back afterwards. Rows without
    // a GUID field, or no rows, leave the map as it was, which is why callers clear it first.
    const auto rows = DataStore()->Rows();
    if (!rows->FindField(kAppGUID) || rows->IsEmpty())
        return;
    // At the end there is no record to return to; -1 then leaves the dataset at the end, where the
    // walk stops anyway.
    const int at = rows->Eof() ? -1 : rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto v = [&](const char* f) { return rows->FieldByName(QString::fromLatin1(f))->AsVariant(); };
        items[v("GUID").AsString()] =
            TLeaveApp::New(v("LeaveDate").AsDateTime(), v("PostDate").AsDateTime(), v("LeaveType").AsString(), v("LeaveDay").AsBcd(), v("TimeInMinute").AsBcd());
    }
    if (at >= 0)
        rows->SetRecNo(at);
}

void TBO_LV_App::ClearItems()
{
    FOldItems.clear();
    FItems.clear();
}

void TBO_LV_App::ResetItems()
{
    FItems.clear();
    // New item objects are made instead of sharing the old ones: the cache rules change items in
    // place, and a shared item would carry those edits into the snapshot.
    for (const auto& [guid, item] : FOldItems)
        FItems[guid] = TLeaveApp::New(item->GetDate(), item->GetPostDate(), item->GetCode(), item->GetDay(), item->GetTimeInMinute());
    Notify();
}

void TBO_LV_App::ResetOldItems()
{
    FOldItems.clear();
    CopyRowsInto(FOldItems);
}

// Unlike ResetItems this reads the rows, not the snapshot, and leaves FOldItems alone.
void TBO_LV_App::Revert()
{
    FItems.clear();
    CopyRowsInto(FItems);
    Notify();
}

void TBO_LV_App::Calculate()
{
    if (!IsFilled())
        return;
    // Both values are taken before Trim, whose writes put a resting row into edit; read later,
    // they could not tell a row the user is editing from one that was at rest.
    const bool atRest = !IsInserting() && !IsEditing();
    const QString self = GetGUID();
    if (HasGUID())
        Trim();
    CheckDay();
    // CheckDay may have cancelled the change or left another row current, so the row is posted
    // only if it is still the same one and still in edit. A row that was already being edited
    // stays unposted for its editor.
    if (atRest && IsFilled() && GetGUID() == self && IsEditing())
        Post();
}

void TBO_LV_App::Trim()
{
    const TDateTime date = GetLeaveDate();
    const QString self = GetGUID();
    TBcd sumDay, sumMin;
    // The row's own item is skipped because it may already hold the new day, which would then
    // count twice.
    for (const auto& [guid, item] : FItems)
        if (guid != self && LeaveSameDate(item->GetDate(), date)) {
            sumDay += item->GetDay();
            sumMin += item->GetTimeInMinute();
        }
    const TBcd day = GetLeaveDay();
    const TBcd one(1);
    // In effect this asks for a full day on a date where the others hold more than 0 and less than
    // 1. With 0.5 taken, 0.5 + 1 > 1 and the row is trimmed; with nothing taken, 0 + 1 is not over
    // 1; with a whole day taken, the row is left for CheckDay.
    if (!(sumDay < one && sumDay + day > one && day == one))
        return;
    // Both conversions off: the rest of the day in days and in minutes is
    // written as it is, neither converted from the other.
    const bool calcDay = GetCalcLeaveDay(), calcMinute = GetCalcTimeMinute();
    SetCalcLeaveDay(false);
    SetCalcTimeMinute(false);
    try {
        // Example: 8 working hours and another row of 0.5 day and 240 minutes give 1 - 0.5 = 0.5
        // day and 8 * 60 - 240 = 240 minutes. Without working hours the days are still trimmed,
        // but no minutes are written and the user is told.
        const auto hours = LeaveAppData::WorkingHours(*this, Employee());
        // With both switches off the cache rules of days and minutes ask for trimming; the open
        // bracket makes Filling() true, so these writes do not call Calculate again.
        TBOUpdateHold hold(*this);
        SetLeaveDay(one - sumDay);
        if (hours && !hours->IsZero())
            SetTimeInMinute(*hours * TBcd(60) - sumMin);
        else
            TQuestions::Inform(LeaveAppData::NoWorkingHoursText(Employee()));
    } catch (...) {
        // The switches belong to the object, not to the row, so they are restored on failure too;
        // otherwise later rows would go unconverted.
        SetCalcLeaveDay(calcDay);
        SetCalcTimeMinute(calcMinute);
        throw;
    }
    SetCalcLeaveDay(calcDay);
    SetCalcTimeMinute(calcMinute);
}

void TBO_LV_App::CreateRules(IRules& rules)
{
    // The order matters. The defaults rule comes before the cache rule that posts the new row, and
    // each field's cache rule comes after the rules that derive from that field, because it checks
    // whether their work has changed or cancelled the value.
    TBO_LV_App_Common::CreateRules(rules);
    rules.Add(std::make_shared<TBO_LV_App_Rule>());
    rules.Add(std::make_shared<TBO_LV_App_Cache_Rule>());
    rules.Add(QStringLiteral("LeaveDate"), std::make_shared<TBO_LV_App_Rule_LeaveDate>());
    rules.Add(QStringLiteral("LeaveDate"), std::make_shared<TBO_LV_App_Cache_Rule_LeaveDate>());
    rules.Add(QStringLiteral("PostDate"), std::make_shared<TBO_LV_App_Cache_Rule_PostDate>());
    rules.Add(QStringLiteral("LeaveType"), std::make_shared<TBO_LV_App_Rule_LeaveType>());
    rules.Add(QStringLiteral("LeaveType"), std::make_shared<TBO_LV_App_Cache_Rule_LeaveType>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_Rule_Day>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_LV_App_Rule_Day2TimeMinute>());
    rules.Add(QStringLiteral("LeaveDay"), std::make_shared<TBO_LV_App_Cache_Rule_LeaveDay>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_Rule_TimeMinute>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_LV_App_Rule_TimeMinute2Day>());
    rules.Add(QStringLiteral("TimeInMinute"), std::make_shared<TBO_LV_App_Cache_Rule_TimeMinute>());
    rules.Add(QStringLiteral("LeaveDayAsTime"), std::make_shared<TBO_LV_App_Rule_Time2TimeMinute>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// --- Rules --------------------------------------------------------------------

void TBO_LV_App_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    auto* app = LeaveAppOf(bo);
    if (!app)
        return;
    // The optional tells "not looked up yet" from "looked up, none found", so an employee without
    // an active type is not queried again for each new row. The default type is kept only if the
    // group query returns it.
    if (!FNewType) {
        const QString employee = app->Employee();
        QString type = app->Lookups().DefaultType(bo);
        if (LeaveGroupType(bo, employee, type).isEmpty())
            type = LeaveGroupType(bo, employee, QString());
        FNewType = type;
    }
    const QString type = *FNewType;
    const TDateTime date = LeaveWorkingDate(bo);
    // The defaults are written as one: the row is trimmed once it is whole.
    app->BeginFill();
    try {
        // The GUID is written before the date, type and days, since their cache rules file the
        // values under it.
        app->SetDocKey(TAutoKey::New());
        if (app->HasGUID())
            app->SetGUID(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        app->SetLeaveDate(date);
        app->SetPostDate(date);
        app->SetLeaveType(type);
        app->SetLeaveDay(TBcd(1));
    } catch (...) {
        // The fill count must come back down on failure as well, or Filling() would stay true and
        // hold back later trimming.
        app->EndFill();
        throw;
    }
    app->EndFill();
}

void TBO_LV_App_Rule::DoBeforeApplyUpdates(IBO& bo)
{
    TRule_BO::DoBeforeApplyUpdates(bo);
    if (auto rows = dynamic_cast<IDataStoreController*>(&bo))
        rows->Post();
}

void TBO_LV_App_Cache_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    auto* app = LeaveAppOf(bo);
    if (!app)
        return;
    // Posting first puts the row at rest, so Calculate posts it again after a trim. With AutoPost
    // off the GUID is remembered instead, so that a cancel can drop the item.
    if (app->GetAutoPost()) {
        app->Post();
        if (!app->Filling())
            app->Calculate();
    } else {
        FUnposted = app->GetGUID();
    }
    app->Notify();
}

void TBO_LV_App_Cache_Rule::DoAfterPost(IBO& bo)
{
    TRule_BO::DoAfterPost(bo);
    FUnposted.clear();
}

void TBO_LV_App_Cache_Rule::DoAfterOpen(IBO& bo)
{
    TRule_BO::DoAfterOpen(bo);
    auto* app = LeaveAppOf(bo);
    if (!app)
        return;
    app->ClearItems();
    // The snapshot is read from the rows first, because ResetItems copies from it; the other way
    // round the items would come out empty.
    app->ResetOldItems();
    app->ResetItems();
}

void TBO_LV_App_Cache_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    // Taken now because after the delete the current row is a different one, or none.
    if (auto* app = LeaveAppOf(bo))
        FDeleting = app->GetGUID();
}

void TBO_LV_App_Cache_Rule::DoAfterDelete(IBO& bo)
{
    TRule_BO::DoAfterDelete(bo);
    auto* app = LeaveAppOf(bo);
    if (!app)
        return;
    app->GetItems().erase(FDeleting);
    if (FDeleting == FUnposted)
        FUnposted.clear();
    FDeleting.clear();
    app->Notify();
}

void TBO_LV_App_Cache_Rule::DoBeforeCancel(IBO& bo)
{
    TRule_BO::DoBeforeCancel(bo);
    auto* app = LeaveAppOf(bo);
    if (!app)
        return;
    // Done before the cancel, while the new row is still current. The comparison keeps the item of
    // an existing row whose edit is being cancelled.
    if (!FUnposted.isEmpty() && FUnposted == app->GetGUID()) {
        app->GetItems().erase(FUnposted);
        FUnposted.clear();
    }
    app->Notify();
}

void TBO_LV_App_Cache_Rule::DoAfterCancel(IBO& bo)
{
    TRule_BO::DoAfterCancel(bo);
    auto* app = LeaveAppOf(bo);
    if (!app || !app->IsFilled())
        return;
    // These setters change the item only, not the row, so no field rule runs and nothing is
    // trimmed.
    const auto it = app->GetItems().find(app->GetGUID());
    if (it != app->GetItems().end()) {
        // The minutes and the posting date stay as the item has them.
        it->second->SetDate(app->GetLeaveDate());
        it->second->SetCode(app->GetLeaveType());
        it->second->SetDay(app->GetLeaveDay());
    }
    app->Notify();
}

void TBO_LV_App_Rule_LeaveDate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const bool dated = !value.IsNull() && !value.AsDateTime().IsNull();
    // Overwrites PostDate on each change of the leave date, so a different posting date has to be
    // set after it.
    bo.SetFieldValue(QStringLiteral("PostDate"), dated ? value : TVariant());
}

void TBO_LV_App_Rule_LeaveType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Without a broker no lookup is made and the description stays as it is.
    if (!BrokerOf(bo))
        return;
    // The object's own lookups are used when it has them; otherwise a temporary set serves this
    // one call.
    auto* owner = dynamic_cast<ILeaveAppLookups*>(&bo);
    TLeaveAppLookups once;
    TLeaveAppLookups& lookups = owner ? owner->Lookups() : once;
    bo.SetFieldValue(QStringLiteral("Description"), lookups.TypeDescription(bo, value.AsString()));
}

QString TBO_LV_App_Rule_Day2TimeMinute::GetEmployee(IBO& bo)
{
    auto* app = LeaveAppOf(bo);
    return app ? app->Employee() : QString();
}

QString TBO_LV_App_Rule_TimeMinute2Day::GetEmployee(IBO& bo)
{
    auto* app = LeaveAppOf(bo);
    return app ? app->Employee() : QString();
}

void TBO_LV_App_Cache_Rule_Field::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    auto* app = LeaveAppOf(bo);
    if (!app || !app->HasGUID() || !app->IsFilled())
        return;
    // A rule of the same change (the conversion's own trimming or limit
    // check) may have cancelled it: the row no longer holds the value.
    const TVariant now = bo.GetFieldValue(field);
    // A nested change has already filed its own value: if a full day was trimmed to 0.5, filing
    // the 1 passed in here would put the item out of step with the row.
    if (now.IsNull() != value.IsNull() || now.AsString() != value.AsString())
        return;
    const QString guid = app->GetGUID();
    auto& items = app->GetItems();
    if (const auto it = items.find(guid); it != items.end())
        Apply(*it->second, value);
    else
        items[guid] = LeaveItemOf(bo);
    // The item is up to date before the trimming starts, so the sums in Trim see the new values of
    // the rows.
    if (!app->Filling() && Trims(*app))
        app->Calculate();
    app->Notify();
}
