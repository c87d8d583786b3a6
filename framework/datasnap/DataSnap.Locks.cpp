#include "DataSnap.Locks.h"

#include "DB.RowLock.h"

void TDSPLocks::Add(const QString& table, const QString& keyField, const TVariant& key)
{
    if (key.IsNull())
        return;
    for (TTable& t : FTables)
        if (t.Table.compare(table, Qt::CaseInsensitive) == 0 && t.KeyField.compare(keyField, Qt::CaseInsensitive) == 0) {
            t.Keys.push_back(key);
            return;
        }
    FTables.push_back({ table, keyField, { key } });
}

void TDSPLocks::Take(const IDBConnectionPtr& connection) const
{
    for (const TTable& t : FTables)
        TDBRowLock::Take(connection, t.Table, t.KeyField, t.Keys);
}
