#include "DB.RowLock.h"

#include <algorithm>
#include <functional>

namespace {

bool RowLockIsNumber(const TVariant& v)
{
    return v.GetKind() == TVariant::Kind::Integer || v.GetKind() == TVariant::Kind::Int64;
}

// Waited for a holder that committed: the row is free now. Firebird 3 takes
// the committed version by itself; an engine that answers with the conflict
// instead is asked once more. A wait that timed out is not tried again (it
// would wait as long once more).
bool RowLockHolderCommitted(const EDBError& e)
{
    constexpr int64_t kUpdateConflict = 335544451, kLockTimeout = 335544510;
    const auto& codes = e.ErrorCodes();
    return std::find(codes.begin(), codes.end(), kUpdateConflict) != codes.end()
        && std::find(codes.begin(), codes.end(), kLockTimeout) == codes.end();
}

// A row is taken as the cursor reaches it.
void RowLockRun(const std::function<void()>& take)
{
    for (int attempt = 1;; ++attempt) {
        try {
            take();
            return;
        } catch (const EDBError& e) {
            if (attempt > 1 || !RowLockHolderCommitted(e))
                throw;
        }
    }
}

} // namespace

bool TDBRowLock::Before(const TVariant& a, const TVariant& b)
{
    if (RowLockIsNumber(a) && RowLockIsNumber(b))
        return a.AsInt64() < b.AsInt64();
    return a.AsString().toUtf8() < b.AsString().toUtf8();
}

void TDBRowLock::Take(const IDBConnectionPtr& connection, const QString& table, const QString& keyField, std::vector<TVariant> keys)
{
    TESSALY_ASSERT(connection->InTransaction(), "Rows are locked inside a transaction");
    std::erase_if(keys, [](const TVariant& k) { return k.IsNull(); });
    std::sort(keys.begin(), keys.end(), &TDBRowLock::Before);
    keys.erase(std::unique(keys.begin(), keys.end(), [](const TVariant& a, const TVariant& b) { return !Before(a, b) && !Before(b, a); }), keys.end());
    const QString& t = CheckSQLIdentifier(table);
    const QString& k = CheckSQLIdentifier(keyField);
    const bool byUpdate = ByUpdate(connection, table);
    for (size_t from = 0; from < keys.size(); from += BlockSize) {
        const size_t n = std::min(keys.size() - from, size_t(BlockSize));
        const QString marks = QStringList(qsizetype(n), QStringLiteral("?")).join(QStringLiteral(", "));
        const TDBParams params(std::vector<TVariant>(keys.begin() + qsizetype(from), keys.begin() + qsizetype(from + n)));
        if (byUpdate) {
            const QString sql = QStringLiteral("UPDATE %2 SET %1 = %1 WHERE %1 IN (%3) ORDER BY %1").arg(k, t, marks);
            RowLockRun([&] { connection->Execute(sql, params); });
            continue;
        }
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) ORDER BY %1 WITH LOCK").arg(k, t, marks);
        RowLockRun([&] {
            for (const IDSPtr rows = connection->Open(sql, params); !rows->Eof(); rows->Next()) {
            }
        });
    }
}

bool TDBRowLock::ByUpdate(const IDBConnectionPtr& connection, const QString& table)
{
    const auto* locks = dynamic_cast<const IDBLocksByUpdate*>(connection.get());
    return locks && locks->LocksByUpdate(table);
}

bool TDBRowLock::IsHeldElsewhere(const EDBError& e)
{
    // A held row meets a no-wait transaction as "deadlock" followed by the
    // conflict (an update's, or a lock's for WITH LOCK), with no lock timeout
    // among the codes (a wait that timed out has one); a held lock of
    // another kind as "lock conflict on no wait transaction".
    constexpr int64_t kDeadlock = 335544336, kLockTimeout = 335544510, kLockConflict = 335544345;
    const auto& codes = e.ErrorCodes();
    const auto has = [&](int64_t code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    return has(kLockConflict) || (has(kDeadlock) && !has(kLockTimeout));
}

bool TDBRowLock::TryTake(const IDBConnectionPtr& connection, const QString& table, const QString& keyField, std::vector<TVariant> keys)
{
    try {
        Take(connection, table, keyField, std::move(keys));
        return true;
    } catch (const EDBError& e) {
        if (!IsHeldElsewhere(e))
            throw;
        return false;
    }
}

void TDBRowLock::TakeAll(const IDBConnectionPtr& connection, const QString& table, const QString& keyField)
{
    TESSALY_ASSERT(connection->InTransaction(), "Rows are locked inside a transaction");
    const QString& k = CheckSQLIdentifier(keyField);
    if (ByUpdate(connection, table)) {
        const QString sql = QStringLiteral("UPDATE %2 SET %1 = %1 ORDER BY %1").arg(k, CheckSQLIdentifier(table));
        RowLockRun([&] { connection->Execute(sql); });
        return;
    }
    // The engine's own cursor takes the rows: fetched here, each key came
    // through the client, several times the cost of its lock.
    const QString sql = QStringLiteral("EXECUTE BLOCK AS BEGIN FOR SELECT %1 FROM %2 ORDER BY %1 WITH LOCK AS CURSOR C DO BEGIN END END")
                            .arg(k, CheckSQLIdentifier(table));
    RowLockRun([&] { connection->Execute(sql); });
}
