#include "DIY.Store.h"

#include <QtCore/QUuid>

#include "DataSnap.StdRules.h"

IDataItemPtr TDSM_System_DIY_Script::NewDataItem()
{
    return std::make_shared<TDataTable>(QString(), QStringLiteral("SY_DIY"), QStringLiteral("GUID"), QStringLiteral("GUID"), TFieldType::String);
}

void TDSM_System_DIY_Script::DoCreateServices(IDSPRules& rules)
{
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
    table->SetFilterFields({ QStringLiteral("GUID"), QStringLiteral("ObjectID") });
    return table;
}

void TDSM_System_DIY_Object::DoCreateServices(IDSPRules& rules)
{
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
    if (delta.NewValue(QStringLiteral("GUID")).AsString().trimmed().isEmpty())
        delta.SetNewValue(QStringLiteral("GUID"), TVariant(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()));
    if (delta.NewValue(QStringLiteral("DIYType")).IsNull())
        delta.SetNewValue(QStringLiteral("DIYType"), TVariant(int64_t(SystemDIY::DIYType_Script)));
    if (delta.NewValue(QStringLiteral("DataVer")).IsNull())
        delta.SetNewValue(QStringLiteral("DataVer"), TVariant(1));
    options |= kDSPPropagateChanges;
}

TDSPRule_DIY_Script_DeleteObjects::TDSPRule_DIY_Script_DeleteObjects()
    : TDSPRule(QString())
    , TDSPRule_Write(QString())
{
}

void TDSPRule_DIY_Script_DeleteObjects::DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    const TVariant guid = delta.OldValue(QStringLiteral("GUID"));
    const TDSPModulePtr objects = TDSPModuleFactory::New(SystemDIY::ObjectDSM);
    if (!objects)
        throw EUserError(QStringLiteral("%1 is not served").arg(SystemDIY::ObjectDSM));
    // The apply's session, unowned: it outlives this nested apply.
    const TDataSnapSessionPtr session(const_cast<TDataSnapSession*>(delta.Session()), [](TDataSnapSession*) {});
    const IDataSnapBrokerPtr nested = TDataSnapBroker::New(broker, session);
    TDBParams params;
    params.Set(QStringLiteral("GUID"), guid);
    const IMemDataSetPtr rows = objects->GetRecords(*nested, params);
    if (rows->RecordCount() == 0)
        return;
    auto deletes = TDSPDelta::New(QString(), rows->FieldDefs());
    for (rows->First(); !rows->Eof(); rows->Next()) {
        deletes->Append(TUpdateKind::Delete);
        for (const auto& f : rows->FieldDefs())
            deletes->SetOldValue(f.Name, rows->FieldByName(f.Name)->AsVariant());
    }
    objects->ApplyUpdates(*nested, *deletes);
}
