#include "DB.TempTable.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace {

// The tables taken per live connection. A connection is known by its
// address while it lives; the weak reference tells an address reused by a
// later connection from the one that had it.
struct TTaken {
    std::weak_ptr<IDBConnection> Connection;
    std::set<QString> Names; // upper case
};

std::mutex& TakenLock()
{
    static std::mutex m;
    return m;
}

std::map<const IDBConnection*, TTaken>& TakenTables()
{
    static std::map<const IDBConnection*, TTaken> taken;
    return taken;
}

// The first instance of the kind nobody holds on the connection, now held.
QString TakeInstance(const IDBConnectionPtr& c, const TWorkTableKind& kind)
{
    std::lock_guard lock(TakenLock());
    std::erase_if(TakenTables(), [](const auto& e) { return e.second.Connection.expired(); });
    TTaken& t = TakenTables()[c.get()];
    t.Connection = c;
    for (int i = 1; i <= kind.Instances(); ++i) {
        const QString name = kind.Table(i);
        if (t.Names.insert(name.toUpper()).second)
            return name;
    }
    TESSALY_ASSERT(false, "Every work table of a kind is taken on the connection");
    return QString();
}

void HandBack(const IDBConnectionPtr& c, const QString& name)
{
    std::lock_guard lock(TakenLock());
    const auto it = TakenTables().find(c.get());
    if (it != TakenTables().end() && it->second.Connection.lock() == c)
        it->second.Names.erase(name.toUpper());
}

// The table's rows of this connection go (the name is a work table's, made
// here).
void EmptyWorkTable(const IDBConnectionPtr& c, const QString& name)
{
    c->Execute(QStringLiteral("DELETE FROM ") + name);
}

} // namespace

struct TTempTable::State {
    // Copies of a run's TTempTable may take its tables from several threads.
    std::mutex Lock;
    QString Name;
    // The tables taken and the connection each was taken on.
    std::vector<std::pair<QString, std::weak_ptr<IDBConnection>>> Tables;

    // What the last copy still holds goes back with it.
    ~State()
    {
        for (const auto& [table, connection] : Tables)
            if (const IDBConnectionPtr c = connection.lock()) {
                try {
                    if (c->Connected())
                        EmptyWorkTable(c, table);
                } catch (...) {
                    // The next run empties it as it takes it.
                }
                HandBack(c, table);
            }
    }
};

TTempTable::TTempTable(const QString& name)
    : FState(std::make_shared<State>())
{
    FState->Name = name;
}

const QString& TTempTable::Name() const
{
    return FState->Name;
}

QString TTempTable::Take(const IDBConnectionPtr& connection, const TWorkTableKind& kind)
{
    TESSALY_ASSERT(connection, "A work table is taken on a connection");
    const QString table = TakeInstance(connection, kind);
    try {
        EmptyWorkTable(connection, table);
    } catch (...) {
        HandBack(connection, table);
        throw;
    }
    std::lock_guard lock(FState->Lock);
    FState->Tables.emplace_back(table, connection);
    return table;
}

QStringList TTempTable::Names() const
{
    std::lock_guard lock(FState->Lock);
    QStringList names;
    for (const auto& t : FState->Tables)
        names << t.first;
    return names;
}

void TTempTable::ReleaseAll()
{
    std::optional<EDBError> first;
    for (;;) {
        std::pair<QString, std::weak_ptr<IDBConnection>> t;
        {
            std::lock_guard lock(FState->Lock);
            if (FState->Tables.empty())
                break;
            t = FState->Tables.back();
            FState->Tables.pop_back();
        }
        const IDBConnectionPtr c = t.second.lock();
        if (!c)
            continue;
        try {
            if (c->Connected())
                EmptyWorkTable(c, t.first);
        } catch (const EDBError& e) {
            if (!first)
                first = e;
        }
        HandBack(c, t.first);
    }
    if (first)
        throw *first;
}

bool TTempTable::IsIssued(const IDBConnectionPtr& connection, const QString& name)
{
    if (!connection)
        return false;
    std::lock_guard lock(TakenLock());
    const auto it = TakenTables().find(connection.get());
    return it != TakenTables().end() && it->second.Connection.lock() == connection && it->second.Names.count(name.trimmed().toUpper()) > 0;
}
