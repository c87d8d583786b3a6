#include "BO.Binding.h"

#include "BO.Catalog.h"

IBOBindingPtr TBOBinding::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& key)
{
    auto pf = TDataSnapOPFFactory::New(cls, broker, key);
    return pf ? std::make_shared<TBOBinding>(pf) : nullptr;
}

TBOBinding::TBOBinding(IBOPFPtr persistence)
    : FPersistence(std::move(persistence))
{
}

IBOPtr TBOBinding::Open()
{
    FBO.reset();
    FPersistence->Open(FParams);
    auto store = TDataStore::New(FPersistence->Records());
    if (auto client = FPersistence->Client())
        store->SetBroker(client->GetBroker());
    for (const auto& [dataSet, boKey] : FPersistence->Details())
        store->SetDetailBOKey(dataSet, boKey);
    // A binding that names no business object puts a plain one on the rows.
    auto bo = FPersistence->BOKey().isEmpty() ? std::make_shared<TBO>(store) : TBOFactory::New(FPersistence->BOKey(), store);
    if (!bo)
        throw EUserError(QStringLiteral("Business object %1 not found").arg(FPersistence->BOKey()));
    if (auto broker = FPersistence->Client() ? FPersistence->Client()->GetBroker() : nullptr)
        bo->AddProperty(broker);
    // The rules read what the server handed out with the rows (a dataset's
    // properties) through the client module.
    if (auto client = FPersistence->Client())
        bo->AddProperty(client);
    FBO = bo;
    bo->AfterOpen();
    return bo;
}

IBOPtr TBOBinding::Load()
{
    auto bo = Open();
    // A default binding stands on the default record (or after the last).
    if (FPersistence->GetPersistenceClass() != TPersistenceClass::Default)
        IntfCast<IDataStoreController>(bo)->First();
    return bo;
}

IBOPtr TBOBinding::Append()
{
    auto bo = FBO ? FBO : Open();
    IntfCast<IDataStoreController>(bo)->Append();
    return bo;
}

void TBOBinding::Save()
{
    try {
        if (FBO)
            FBO->BeforeApplyUpdates();
        FPersistence->Save();
    } catch (...) {
        if (FBO)
            FBO->AfterApplyUpdates(false);
        throw;
    }
    if (FBO)
        FBO->AfterApplyUpdates(true);
}

void TBOBinding::Delete()
{
    if (FBO)
        IntfCast<IDataStoreController>(FBO)->Delete();
}

IDataSnapBrokerPtr BrokerOf(IBO& bo)
{
    if (auto broker = FindBOProperty<IDataSnapBroker>(bo))
        return broker;
    const auto store = bo.DataStore();
    return store ? store->Broker() : nullptr;
}

TVariant DataSetPropertyOf(IBO& bo, const QString& name)
{
    if (const auto client = FindBOProperty<IDataSnapClient>(bo))
        for (const auto& p : client->Properties())
            if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
                return p.Value;
    const auto store = bo.DataStore();
    const auto rows = store ? store->Rows() : nullptr;
    if (!rows)
        return TVariant();
    const TVariant* v = rows->Params().Find(name);
    return v ? *v : TVariant();
}

QString DefaultCodeOf(IBO& bo, const QString& bindingKey)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return QString();
    const auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Default, broker, bindingKey);
    if (!pf)
        return QString();
    pf->Open();
    const auto rows = pf->Records();
    return rows && !rows->Eof() ? rows->FieldByName(QStringLiteral("Code"))->AsString() : QString();
}

IBOPtr TDataSnapOPFDefaultKeyFactory::New(IBO& bo, const QString& bindingKey)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return nullptr;
    const IBOBindingPtr binding = TBOBinding::New(TPersistenceClass::Default, broker, bindingKey);
    return binding ? binding->Load() : nullptr;
}

IDSPtr TDataSnapClient_BO::Open(IBO& bo, const ISQLClausePtr& select)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker || !broker->GetConnection())
        return nullptr;
    return broker->GetConnection()->Open(select);
}
