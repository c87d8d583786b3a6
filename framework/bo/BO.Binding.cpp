#include "BO.Binding.h"

#include <QtCore/QMutex>
#include <chrono>
#include <map>

#include "BO.Catalog.h"
#include "DataSnap.Client.h"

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

namespace {

// A new record asks for a dozen default codes, each a read of a code table
// through its binding. The answer is kept per connection, session and
// binding while none of the tables the binding read has changed through
// the connection (IDBConnection::ChangeCount). Another user's change cannot
// be seen that way: an answer is kept for a short while only, no longer
// than a record begun a moment earlier would carry the default it read.
struct TKeptDefaultCode {
    std::weak_ptr<IDBConnection> Connection;
    std::weak_ptr<TDataSnapSession> Session;
    QString Code;
    QStringList Tables;
    std::vector<uint64_t> Counts;
    std::chrono::steady_clock::time_point Read;
};

constexpr auto kDefaultCodeKept = std::chrono::seconds(2);

using TKeptDefaultCodeKey = std::tuple<const void*, const void*, QString>;

QMutex& KeptDefaultCodesLock()
{
    static QMutex lock;
    return lock;
}

std::map<TKeptDefaultCodeKey, TKeptDefaultCode>& KeptDefaultCodes()
{
    static std::map<TKeptDefaultCodeKey, TKeptDefaultCode> kept;
    return kept;
}

// The counts of the tables, or nothing when one of them is not counted.
std::optional<std::vector<uint64_t>> DefaultCodeCounts(IDBConnection& connection, const QStringList& tables)
{
    std::vector<uint64_t> counts;
    counts.reserve(size_t(tables.size()));
    for (const QString& table : tables) {
        const auto count = connection.ChangeCount(table);
        if (!count)
            return std::nullopt;
        counts.push_back(*count);
    }
    return counts;
}

QString ReadDefaultCode(const IDataSnapBrokerPtr& broker, const QString& bindingKey, std::optional<QStringList>* tables)
{
    const auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Default, broker, bindingKey);
    if (!pf)
        return QString();
    pf->Open();
    if (const auto client = std::dynamic_pointer_cast<TDataSnapClient>(pf->Client()); client && tables)
        *tables = client->ReadTables();
    const auto rows = pf->Records();
    return rows && !rows->Eof() ? rows->FieldByName(QStringLiteral("Code"))->AsString() : QString();
}

} // namespace

QString DefaultCodeOf(IBO& bo, const QString& bindingKey)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return QString();
    const IDBConnectionPtr connection = broker->GetConnection();
    const TDataSnapSessionPtr session = broker->GetSession();
    if (!connection)
        return ReadDefaultCode(broker, bindingKey, nullptr);
    const TKeptDefaultCodeKey key { connection.get(), session.get(), bindingKey };
    const auto now = std::chrono::steady_clock::now();
    {
        QMutexLocker locker(&KeptDefaultCodesLock());
        auto& kept = KeptDefaultCodes();
        const auto it = kept.find(key);
        if (it != kept.end()) {
            const TKeptDefaultCode& k = it->second;
            if (k.Connection.lock() == connection && k.Session.lock() == session && now - k.Read < kDefaultCodeKept
                && DefaultCodeCounts(*connection, k.Tables) == k.Counts)
                return k.Code;
            kept.erase(it);
        }
    }
    // Counted once the rows are read: reading writes nothing.
    std::optional<QStringList> tables;
    std::optional<std::vector<uint64_t>> before;
    const QString code = ReadDefaultCode(broker, bindingKey, &tables);
    if (tables)
        before = DefaultCodeCounts(*connection, *tables);
    if (before) {
        QMutexLocker locker(&KeptDefaultCodesLock());
        auto& kept = KeptDefaultCodes();
        std::erase_if(kept, [](const auto& e) { return e.second.Connection.expired(); });
        kept[key] = TKeptDefaultCode { connection, session, code, *tables, *before, now };
    }
    return code;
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
