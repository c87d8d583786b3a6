/*
 * Reads rows through a persistence object, stands a business object on them and sends the edits
 * back on save. Open builds that object and keeps it in FBO, which Append, Save and Delete then
 * work on. The free functions start from a business object, find its broker and answer questions
 * about its company. Repeated reads pass through KeptRead, whose process-wide map is guarded by
 * one mutex; each kind of question has its own prefix, so answers of different kinds cannot be
 * mixed up.
 */
#include "BO.Binding.h"

#include <QtCore/QMutex>
#include <chrono>
#include <functional>
#include <map>

#include "App.Clock.h"
#include "BO.Catalog.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "DataSnap.Client.h"
#include "DataSnap.Session.h"

// Gives null, not an exception, when the factory has no persistence object for the key.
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
    // Dropped first, so a read that fails leaves the binding without an object instead of with one
    // on the old rows.
    FBO.reset();
    FPersistence->Open(FParams);
    auto store = TDataStore::New(FPersistence->Records());
    // The store gets its broker and its detail keys before the business object is made on it, so
    // they are in place from the object's first use.
    if (auto client = FPersistence->Client())
        store->SetBroker(client->GetBroker());
    for (const auto& [dataSet, boKey] : FPersistence->Details())
        store->SetDetailBOKey(dataSet, boKey);
    // A binding that names no business object puts a plain one on the rows.
    auto bo = FPersistence->BOKey().isEmpty() ? std::make_shared<TBO>(store) : TBOFactory::New(FPersistence->BOKey(), store);
    if (!bo)
        throw EUserError(QStringLiteral("Business object %1 not found").arg(FPersistence->BOKey()));
    // This is the property BrokerOf looks for first.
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
    // An object already open is reused, so several calls add their records to the same rows and
    // one Save sends them together.
    auto bo = FBO ? FBO : Open();
    IntfCast<IDataStoreController>(bo)->Append();
    return bo;
}

void TBOBinding::Save()
{
    // BeforeApplyUpdates stands inside the try so that its refusal, like a failed save, is
    // answered by AfterApplyUpdates(false) before the exception goes on.
    try {
        if (FBO)
            FBO->BeforeApplyUpdates();
        FPersistence->Save();
    } catch (...) {
        if (FBO)
            FBO->AfterApplyUpdates(false);
        throw;
    }
    // Outside the try on purpose: an exception from here must not bring a second call with false
    // for rows that are already saved.
    if (FBO)
        FBO->AfterApplyUpdates(true);
}

void TBOBinding::Delete()
{
    // Without an open object there is no current record, and the call does nothing.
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

TDateTime WorkingDayOf(IBO& bo)
{
    const auto broker = BrokerOf(bo);
    const auto session = broker ? broker->GetSession() : nullptr;
    // DateOnly is applied to either source, so the result never carries a time of day.
    return (session ? session->WorkingDate() : TAppClock::Today()).DateOnly();
}

TVariant DataSetPropertyOf(IBO& bo, const QString& name)
{
    // A name the client knows ends the search even if its value is null; the rows' parameters are
    // asked only when the client has no such name.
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

// A new record asks for a dozen default codes and each of its item lines
// for its master record, each a read through a binding. What they read is
// kept per connection, session and question while none of the tables the
// binding read has changed through the connection (IDBConnection::
// ChangeCount). Another user's change cannot be seen that way: an answer is
// kept for a short while only, no longer than a record begun a moment
// earlier would carry what it read.
struct TKeptRead {
    // Weak, so a kept answer does not hold a closed connection or session alive. They also guard
    // the key, which is made of bare addresses: a new object at a reused address fails the
    // comparison with lock().
    std::weak_ptr<IDBConnection> Connection;
    std::weak_ptr<TDataSnapSession> Session;
    // Empty is an answer too: "no such record" is kept and not read again.
    std::optional<std::vector<TVariant>> Values;
    QStringList Tables;
    std::vector<uint64_t> Counts;
    // Taken before the read began, so a read lasting 1.5 seconds leaves its answer only half a
    // second of the two.
    std::chrono::steady_clock::time_point Read;
};

constexpr auto kKeptReadAge = std::chrono::seconds(2);

using TKeptReadKey = std::tuple<const void*, const void*, QString>;

QMutex& KeptReadsLock()
{
    static QMutex lock;
    return lock;
}

// Touched only while KeptReadsLock is held.
std::map<TKeptReadKey, TKeptRead>& KeptReads()
{
    static std::map<TKeptReadKey, TKeptRead> kept;
    return kept;
}

// The counts of the tables, or nothing when one of them is not counted.
std::optional<std::vector<uint64_t>> KeptReadCounts(IDBConnection& connection, const QStringList& tables)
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

// What read answers (it names the tables it read, or nothing when it cannot
// tell), kept under the question.
using TKeptReader = std::function<std::optional<std::vector<TVariant>>(std::optional<QStringList>& tables)>;

// Looks for a fresh answer under the lock, reads without it, then takes it again to store. Two
// threads asking the same question at once may both read; the later store stands.
std::optional<std::vector<TVariant>> KeptRead(const IDataSnapBrokerPtr& broker, const QString& question, const TKeptReader& read)
{
    std::optional<QStringList> tables;
    const IDBConnectionPtr connection = TDataSnapConnections::Of(*broker);
    // With no connection there are no change counts to compare, so the answer is read each time
    // and not kept.
    if (!connection)
        return read(tables);
    const TDataSnapSessionPtr session = broker->GetSession();
    const TKeptReadKey key { connection.get(), session.get(), question };
    const auto now = std::chrono::steady_clock::now();
    {
        QMutexLocker locker(&KeptReadsLock());
        auto& kept = KeptReads();
        const auto it = kept.find(key);
        if (it != kept.end()) {
            const TKeptRead& k = it->second;
            // Any write to a table read shows in its count: counts kept as {4, 9} no longer match
            // once the second table stands at 10. A table that is no longer counted gives nothing,
            // which also differs.
            if (k.Connection.lock() == connection && k.Session.lock() == session && now - k.Read < kKeptReadAge
                && KeptReadCounts(*connection, k.Tables) == k.Counts)
                return k.Values;
            kept.erase(it);
        }
    }
    // The lock is free here: a slow read does not hold up other threads, and a read that itself
    // asks a kept question would otherwise deadlock on the non-recursive mutex.
    const auto values = read(tables);
    // Counted once the rows are read: reading writes nothing.
    const auto counts = tables ? KeptReadCounts(*connection, *tables) : std::nullopt;
    if (counts) {
        QMutexLocker locker(&KeptReadsLock());
        auto& kept = KeptReads();
        // Entries of connections that are gone can never match again; removing them here keeps the
        // map from growing with each closed connection.
        std::erase_if(kept, [](const auto& e) { return e.second.Connection.expired(); });
        kept[key] = TKeptRead { connection, session, values, *tables, *counts, now };
    }
    return values;
}

std::optional<QStringList> ReadTablesOf(const IBOPFPtr& pf)
{
    // Only a TDataSnapClient can name its tables; for another client the answer is used but not
    // kept.
    const auto client = std::dynamic_pointer_cast<TDataSnapClient>(pf->Client());
    return client ? client->ReadTables() : std::nullopt;
}

} // namespace

QString DefaultCodeOf(IBO& bo, const QString& bindingKey)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return QString();
    const auto values = KeptRead(broker, QStringLiteral("default\n") + bindingKey, [&](std::optional<QStringList>& tables) -> std::optional<std::vector<TVariant>> {
        const auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Default, broker, bindingKey);
        if (!pf)
            return std::nullopt;
        pf->Open();
        // Set before the rows are examined, so that finding no default is kept as well. When no
        // persistence object exists, tables stays empty and nothing is kept.
        tables = ReadTablesOf(pf);
        const auto rows = pf->Records();
        if (!rows || rows->Eof())
            return std::nullopt;
        return std::vector<TVariant> { TVariant(rows->FieldByName(QStringLiteral("Code"))->AsString()) };
    });
    return values ? values->front().AsString() : QString();
}

std::optional<std::vector<TVariant>> RecordValuesOf(IBO& bo, const QString& bindingKey, const QString& code, const QStringList& fields)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    if (!broker)
        return std::nullopt;
    // The field order belongs to the question because the values come back in that order:
    // "Name,Rate" and "Rate,Name" are kept apart. One arg call fills all three places, so a "%3"
    // inside a code is not expanded.
    const QString question = QStringLiteral("record\n%1\n%2\n%3").arg(bindingKey, code, fields.join(u','));
    return KeptRead(broker, question, [&](std::optional<QStringList>& tables) -> std::optional<std::vector<TVariant>> {
        const auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, bindingKey);
        if (!pf)
            return std::nullopt;
        const auto binding = std::make_shared<TBOBinding>(pf);
        binding->Params().Set(QStringLiteral("Code"), TVariant(code));
        const auto item = binding->Load();
        tables = ReadTablesOf(pf);
        const auto rows = Supports<IDataStoreController>(item);
        if (!rows)
            return std::nullopt;
        // The rows read may hold other records besides the one asked for, so the code is compared
        // again, exactly and with regard to case.
        for (rows->First(); !rows->Eof(); rows->Next())
            if (item->GetFieldValue(QStringLiteral("Code")).AsString() == code) {
                std::vector<TVariant> values;
                values.reserve(size_t(fields.size()));
                for (const QString& f : fields)
                    values.push_back(item->GetFieldValue(f));
                return values;
            }
        return std::nullopt;
    });
}

std::optional<std::vector<TVariant>> KeptValuesOf(IBO& bo, const QString& question, const QStringList& tables, const TKeptValuesReader& read)
{
    const IDataSnapBrokerPtr broker = BrokerOf(bo);
    // Tested here because KeptRead would still call read without a connection, and read is to be
    // given one.
    if (!broker || !TDataSnapConnections::Of(*broker))
        return std::nullopt;
    return KeptRead(broker, QStringLiteral("values\n") + question, [&](std::optional<QStringList>& readTables) {
        // The caller's list is taken as given: a change to a table left out of it goes unnoticed
        // until the answer ages out.
        readTables = tables;
        return read(DataSnapReadConnection(*broker));
    });
}

// Reads afresh on every call, unlike DefaultCodeOf, because it hands out a live object on its own
// rows and not a copied value.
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
    if (!broker || !TDataSnapConnections::Of(*broker))
        return nullptr;
    return DataSnapReadConnection(*broker)->Open(select);
}
