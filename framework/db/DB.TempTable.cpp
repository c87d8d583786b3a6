#include "DB.TempTable.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "DB.Firebird.h"
#include "SQL.Clauses.h"

namespace {

// The names issued per live connection. A connection is known by its
// address while it lives; the weak reference tells an address reused by a
// later connection from the one that had it.
struct TIssued {
    std::weak_ptr<IDBConnection> Connection;
    std::set<QString> Names; // upper case
};

std::mutex& IssuedLock()
{
    static std::mutex m;
    return m;
}

std::map<const IDBConnection*, TIssued>& IssuedNames()
{
    static std::map<const IDBConnection*, TIssued> names;
    return names;
}

void ForgetExpired()
{
    std::erase_if(IssuedNames(), [](const auto& e) { return e.second.Connection.expired(); });
}

void NoteIssued(const IDBConnectionPtr& c, const QString& name)
{
    std::lock_guard lock(IssuedLock());
    ForgetExpired();
    TIssued& i = IssuedNames()[c.get()];
    i.Connection = c;
    i.Names.insert(name.toUpper());
}

void NoteDropped(const IDBConnectionPtr& c, const QString& name)
{
    std::lock_guard lock(IssuedLock());
    auto it = IssuedNames().find(c.get());
    if (it != IssuedNames().end())
        it->second.Names.erase(name.toUpper());
}

int64_t AttachmentOf(const IDBConnectionPtr& c)
{
    return c->Open(TFBDatabase::ValueSQL(QStringLiteral("CURRENT_CONNECTION")))->Field(0)->AsInt64();
}

// The numbers of the names, one series for the whole process: two tables
// made on one attachment never share a name, whichever runs made them.
int64_t NextTempNumber()
{
    static std::atomic<int64_t> next { 0 };
    return ++next;
}

// The definitions of this process go one at a time: the connections of one
// program then never conflict with each other over the catalogue.
std::mutex& TempDDLLock()
{
    static std::mutex m;
    return m;
}

// A definition committed while another attachment commits one of its own
// (two users printing at once, each making his tables) may be refused as an
// update conflict over the database's catalogue. What the refused attempt
// may have left of itself under its name is dropped, and the next attempt
// defines the object under a name of its own (make gives the attempt's
// number): an attempt never meets a remnant of an earlier one, which the
// engine may still hold although the commit failed (the same name then
// reads "already exists", or its key as "too few key columns"). The pauses
// grow with a share of chance, so that attachments refused together do not
// meet again; a minute of refusals gives up.
template <class TMake>
void ExecuteTempDDL(const IDBConnectionPtr& connection, const TMake& make)
{
    constexpr int kAttempts = 40;
    QElapsedTimer waited;
    waited.start();
    for (int attempt = 1;; ++attempt) {
        const auto [name, ddl] = make(attempt);
        try {
            std::lock_guard lock(TempDDLLock());
            connection->ExecuteDDL(ddl);
            return;
        } catch (const EDBError& e) {
            if (!e.IsLockConflict() || attempt == kAttempts || waited.elapsed() > 60000)
                throw;
            try {
                std::lock_guard lock(TempDDLLock());
                connection->ExecuteDDL(QStringLiteral("DROP %1").arg(name));
            } catch (const EDBError&) {
                // Nothing was left: the usual case.
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * std::min(attempt, 10) + QRandomGenerator::global()->bounded(50)));
    }
}

// A drop meets the same conflicts as a definition, and is tried again.
void DropTempTable(const IDBConnectionPtr& connection, const QString& table)
{
    constexpr int kAttempts = 40;
    for (int attempt = 1;; ++attempt) {
        try {
            std::lock_guard lock(TempDDLLock());
            connection->ExecuteDDL(QStringLiteral("DROP TABLE ") + table);
            return;
        } catch (const EDBError& e) {
            if (!e.IsLockConflict() || attempt == kAttempts)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * std::min(attempt, 10) + QRandomGenerator::global()->bounded(50)));
    }
}

const QRegularExpression& GeneratedName()
{
    static const QRegularExpression re(QStringLiteral("^T_C([0-9A-Z]{1,13})_[0-9A-F]{6}_[0-9]+$"));
    return re;
}

} // namespace

struct TTempTable::State {
    // Copies of a run's TTempTable may make its tables from several threads.
    std::mutex Lock;
    QString Name;
    QString Random;
    // The stem of the connection the last table was made on.
    std::weak_ptr<IDBConnection> StemOf;
    QString Stem;
    QStringList Tables;
};

TTempTable::TTempTable(const QString& name)
    : FState(std::make_shared<State>())
{
    FState->Name = name;
    // Six hexadecimal digits keep apart the registries of one attachment.
    FState->Random = QUuid::createUuid().toString(QUuid::Id128).left(6).toUpper();
}

const QString& TTempTable::Name() const
{
    return FState->Name;
}

ISQLCreateTableClausePtr TTempTable::NewClause() const
{
    return std::make_shared<TSQLCreateTableClause>();
}

QString TTempTable::Add(const IDBConnectionPtr& connection, const ISQLCreateTableClausePtr& clause, const QStringList& indexFields)
{
    TESSALY_ASSERT(connection && clause, "Temporary table needs a connection and a definition");
    for (const auto& f : indexFields)
        CheckSQLIdentifier(f);
    QString stem;
    {
        std::lock_guard lock(FState->Lock);
        if (FState->StemOf.lock() != connection) {
            FState->Stem = QStringLiteral("T_C") + QString::number(AttachmentOf(connection), 36).toUpper() + u'_' + FState->Random + u'_';
            FState->StemOf = connection;
        }
        stem = FState->Stem;
    }
    clause->SetTemporary(true);
    QString table;
    ExecuteTempDDL(connection, [&](int) {
        table = stem + QString::number(NextTempNumber());
        clause->SetTable(table);
        const TSQLStatement s = RenderSQL(clause);
        TESSALY_ASSERT(s.Params.empty(), "A table definition has no values");
        return std::pair { QStringLiteral("TABLE ") + table, s.Text };
    });
    {
        std::lock_guard lock(FState->Lock);
        FState->Tables << table;
    }
    NoteIssued(connection, table);
    if (!indexFields.isEmpty())
        ExecuteTempDDL(connection, [&](int attempt) {
            const QString index = attempt == 1 ? table + QStringLiteral("_I") : QStringLiteral("%1_I%2").arg(table).arg(attempt);
            return std::pair { QStringLiteral("INDEX ") + index, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(index, table, indexFields.join(QStringLiteral(", "))) };
        });
    return table;
}

QStringList TTempTable::Names() const
{
    std::lock_guard lock(FState->Lock);
    return FState->Tables;
}

void TTempTable::DropAll(const IDBConnectionPtr& connection)
{
    std::optional<EDBError> first;
    for (;;) {
        QString t;
        {
            std::lock_guard lock(FState->Lock);
            if (FState->Tables.isEmpty())
                break;
            t = FState->Tables.takeLast();
        }
        try {
            DropTempTable(connection, t);
            NoteDropped(connection, t);
        } catch (const EDBError& e) {
            if (!first)
                first = e;
        }
    }
    if (first)
        throw *first;
}

bool TTempTable::IsIssued(const IDBConnectionPtr& connection, const QString& name)
{
    if (!connection)
        return false;
    std::lock_guard lock(IssuedLock());
    const auto it = IssuedNames().find(connection.get());
    return it != IssuedNames().end() && it->second.Connection.lock() == connection && it->second.Names.count(name.trimmed().toUpper()) > 0;
}

QStringList TTempTable::DropOrphans(const IDBConnectionPtr& connection)
{
    // A user who is no administrator sees only the attachments of his own
    // account, so only the tables that account owns are judged: another
    // account's live tables are never taken for orphans.
    std::set<int64_t> live;
    for (auto ds = connection->Open(QStringLiteral("SELECT MON$ATTACHMENT_ID FROM MON$ATTACHMENTS")); !ds->Eof(); ds->Next())
        live.insert(ds->Field(0)->AsInt64());
    QStringList candidates;
    for (auto ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_TYPE IN (4, 5) "
                                                   "AND RDB$RELATION_NAME STARTING WITH 'T_C' AND TRIM(RDB$OWNER_NAME) = CURRENT_USER"));
         !ds->Eof(); ds->Next()) {
        const QString name = ds->Field(0)->AsString();
        const auto m = GeneratedName().match(name);
        bool ok = false;
        const int64_t attachment = m.hasMatch() ? m.captured(1).toLongLong(&ok, 36) : 0;
        if (ok && !live.count(attachment))
            candidates << name;
    }
    QStringList dropped;
    for (const auto& t : candidates) {
        try {
            connection->ExecuteDDL(QStringLiteral("DROP TABLE ") + CheckSQLIdentifier(t));
            dropped << t;
        } catch (const EDBError&) {
            // Still in use somewhere: the next sweep tries again.
        }
    }
    return dropped;
}
