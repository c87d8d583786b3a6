/*
 * Defines the server side of the script store: one module for the scripts in SY_DIY and one for
 * their filings in SY_DIY_OBJECT. Each module supplies its access, its table and the rules that
 * run when a client's changes are applied. The right rules look at all changed rows before the
 * apply starts and refuse by throwing. Deleting a script starts a nested apply on the filings'
 * module over the same connection and session, so that module's own rules judge the filings too.
 */
#include "DIY.Store.h"

#include <QtCore/QUuid>

#include "DB.Connection.h"
#include "DIY.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Module.h"
#include "DataSnap.StdRules.h"

namespace {

// The apply's session, unowned: it outlives the apply.
TDataSnapSessionPtr DIYSessionOf(const TDSPDelta& delta)
{
    // The empty deleter keeps the shared pointer from freeing a session it does not own. A null
    // session gives a pointer that tests false, which DIYHolds treats as holding no right.
    return TDataSnapSessionPtr(const_cast<TDataSnapSession*>(delta.Session()), [](TDataSnapSession*) {});
}

// An empty right counts as not held, so a kind without a right of its own is left to holders of
// the right over all scripts.
bool DIYHolds(const TDataSnapSessionPtr& session, const QString& right)
{
    return session && !right.isEmpty() && TAccessRight(session).HasRight(right);
}

// Refuses unless the session holds the right of the kind, or the one that
// keeps every script.
void DIYCheckKind(const TDataSnapSessionPtr& session, const QString& kind)
{
    const QString all = TDIYScriptRights::MaintainAll();
    if (DIYHolds(session, all))
        return;
    const QString right = TDIYScriptRights::RightOf(kind);
    // The refusal names the kind's right, or the right over all scripts when the kind has none.
    if (!DIYHolds(session, right))
        RaiseAccessDenied(right.isEmpty() ? all : right);
}

// Admits writers broadly, by the list of writers' rights; the right rules then judge each row by
// its kind.
TDSPAccess DIYStoreAccess()
{
    return TDSPAccess::ReadByEveryUser(QStringLiteral("the company's scripts, which the settings of every screen that names one show"),
        TDIYScriptRights::Writers())
        .NoEmployeeRows(QStringLiteral("scripts and their filing, the same for every employee"));
}

} // namespace

TDSPAccess TDSM_System_DIY_Script::Access() const
{
    return DIYStoreAccess();
}

TDSPAccess TDSM_System_DIY_Object::Access() const
{
    return DIYStoreAccess();
}

// TDSPRule is a virtual base, so the most derived class has to construct it itself, beside
// TDSPRule_Write.
TDSPRule_DIY_Script_Right::TDSPRule_DIY_Script_Right()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_DIY_Script_Right::DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    const TDataSnapSessionPtr session = DIYSessionOf(delta);
    if (DIYHolds(session, TDIYScriptRights::MaintainAll()))
        return;
    const QString guid = QStringLiteral("GUID");
    delta.EachRow([&] {
        // A new script has no filing to judge it by yet; the insert of its filing is judged by the
        // object module's right rule.
        if (delta.Kind() == TUpdateKind::Insert)
            return;
        QStringList guids { delta.OldValue(guid).AsString().trimmed() };
        // A change of GUID is checked under both values. Changing {A} to {B} needs the rights for
        // the kinds of {A} and of {B}, so a script cannot be moved onto a GUID filed under a kind
        // the session may not write.
        if (delta.Kind() == TUpdateKind::Update && delta.IsChanged(guid))
            guids << delta.NewValue(guid).AsString().trimmed();
        for (const QString& g : guids) {
            QStringList kinds;
            for (const IDSPtr rows = broker->Open(QStringLiteral("SELECT DISTINCT ObjectID FROM SY_DIY_OBJECT WHERE GUID = ?"), { TVariant(g) });
                 !rows->Eof(); rows->Next())
                kinds << rows->Field(0)->AsString().trimmed();
            // A script nothing files is nobody's screen's: only the right
            // that keeps them all changes it.
            if (kinds.isEmpty())
                RaiseAccessDenied(TDIYScriptRights::MaintainAll());
            // Every kind must pass: a script filed under two kinds needs the rights of both, since
            // its change affects both.
            for (const QString& kind : kinds)
                DIYCheckKind(session, kind);
        }
    });
}

TDSPRule_DIY_Object_Right::TDSPRule_DIY_Object_Right()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_DIY_Object_Right::DoBeforeApplyUpdates(const IDBConnectionPtr&, TDSPDelta& delta)
{
    const TDataSnapSessionPtr session = DIYSessionOf(delta);
    const QString kind = QStringLiteral("ObjectID");
    delta.EachRow([&] {
        // An insert is judged by its new kind, a delete by its stored kind and an update by both,
        // so moving a filing from one kind to another needs the right of each.
        if (delta.Kind() != TUpdateKind::Insert)
            DIYCheckKind(session, delta.OldValue(kind).AsString());
        if (delta.Kind() != TUpdateKind::Delete)
            DIYCheckKind(session, delta.Value(kind).AsString());
    });
}

IDataItemPtr TDSM_System_DIY_Script::NewDataItem()
{
    // The table is opened by its string field GUID, while the key, numbering and version rules
    // work on AutoKey.
    return std::make_shared<TDataTable>(QString(), QStringLiteral("SY_DIY"), QStringLiteral("GUID"), QStringLiteral("GUID"), TFieldType::String);
}

void TDSM_System_DIY_Script::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DIY_Script_Right>());
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("SY_DIY"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_DIY_Script_New>());
    rules.Add(std::make_shared<TDSPRule_DIY_Script_DeleteObjects>());
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("SY_DIY")));
}

IDataItemPtr TDSM_System_DIY_Object::NewDataItem()
{
    // The objects filing a script (by its GUID), or those of a kind (by
    // their ObjectID).
    auto table = std::make_shared<TDataTable>(
        QString(), QStringLiteral("SY_DIY_OBJECT"), QStringLiteral("GUID"), QStringLiteral("GUID"), TFieldType::String);
    // Both fields are needed as filters: TDIYScripts::List opens by ObjectID alone, File and the
    // script's delete rule by GUID alone.
    table->SetFilterFields({ QStringLiteral("GUID"), QStringLiteral("ObjectID") });
    return table;
}

// No rule added here fills in GUID, ObjectID or DIYType, so the writer has to send them, as
// TDIYScripts::File does.
void TDSM_System_DIY_Object::DoCreateServices(IDSPRules& rules)
{
    rules.Add(std::make_shared<TDSPRule_DIY_Object_Right>());
    rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_AutoInc>(QString(), QStringLiteral("SY_DIY_OBJECT"), QStringLiteral("AutoKey")));
    rules.Add(std::make_shared<TDSPRule_RowVersion>(QString(), QStringLiteral("AutoKey"), QStringLiteral("SY_DIY_OBJECT")));
}

TDSPRule_DIY_Script_New::TDSPRule_DIY_Script_New()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_DIY_Script_New::DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int& options)
{
    // A GUID of blanks counts as missing. One the writer sent is kept as it came.
    if (delta.NewValue(QStringLiteral("GUID")).AsString().trimmed().isEmpty())
        delta.SetNewValue(QStringLiteral("GUID"), TVariant(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()));
    if (delta.NewValue(QStringLiteral("DIYType")).IsNull())
        delta.SetNewValue(QStringLiteral("DIYType"), TVariant(int64_t(SystemDIY::DIYType_Script)));
    if (delta.NewValue(QStringLiteral("DataVer")).IsNull())
        delta.SetNewValue(QStringLiteral("DataVer"), TVariant(1));
    // Added to the options already set, not put in their place. TDIYScripts::Create depends on it,
    // as it reads the GUID from its own row after the save.
    options |= kDSPPropagateChanges;
}

TDSPRule_DIY_Script_DeleteObjects::TDSPRule_DIY_Script_DeleteObjects()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

// Runs before the script's row is deleted, so an exception from the filings' rules stops that
// delete as well.
void TDSPRule_DIY_Script_DeleteObjects::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    const TVariant guid = delta.OldValue(QStringLiteral("GUID"));
    // Taken from the factory by name, so the module comes with whatever rules are registered for
    // it.
    const TDSPModulePtr objects = TDSPModuleFactory::New(SystemDIY::ObjectDSM);
    if (!objects)
        throw EUserError(QStringLiteral("%1 is not served").arg(SystemDIY::ObjectDSM));
    // The apply's session, unowned: it outlives this nested apply.
    const TDataSnapSessionPtr session(const_cast<TDataSnapSession*>(delta.Session()), [](TDataSnapSession*) {});
    // Built on the apply's own connection, which keeps the nested deletes in the same transaction,
    // and on its session, so rights are checked for the same user.
    const IDataSnapBrokerPtr nested = TDataSnapBroker::New(broker, session);
    TDBParams params;
    params.Set(QStringLiteral("GUID"), guid);
    const IMemDataSetPtr rows = objects->GetRecords(*nested, params);
    if (rows->RecordCount() == 0)
        return;
    // The nested delta takes its field definitions from the rows just read, so each value fits its
    // column.
    auto deletes = TDSPDelta::New(QString(), rows->FieldDefs());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        deletes->Append(TUpdateKind::Delete);
        // Every field is copied as an old value because rules on a delete read them; the object
        // right rule, for one, needs ObjectID.
        for (const auto& f : rows->FieldDefs())
            deletes->SetOldValue(f.Name, rows->FieldByName(f.Name)->AsVariant());
    }
    objects->ApplyUpdates(*nested, *deletes);
}
