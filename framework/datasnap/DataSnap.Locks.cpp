#include "DataSnap.Locks.h"

#include "DB.RowLock.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"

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

void TDSPLocks::RefuseOutsideRestriction(const IDBConnectionPtr& connection, const TDataSnapSession* session) const
{
    const QString view = session ? session->EmployeeView() : QString();
    if (view.isEmpty())
        return;
    for (const TTable& t : FTables) {
        if (t.Table.compare(QStringLiteral("HR_EMP"), Qt::CaseInsensitive) != 0 || t.KeyField.compare(QStringLiteral("Code"), Qt::CaseInsensitive) != 0)
            continue;
        std::vector<TVariant> keys = t.Keys;
        std::sort(keys.begin(), keys.end(), &TDBRowLock::Before);
        const IDBStatementPtr outside = connection->Prepare(
            QStringLiteral("SELECT COUNT(*) FROM HR_EMP E WHERE E.Code = ? AND NOT EXISTS (SELECT 1 FROM %1 V WHERE V.Code = E.Code)").arg(CheckSQLIdentifier(view)));
        for (const TVariant& key : keys)
            if (outside->Open({ key })->Field(0)->AsInteger() > 0)
                RaiseResString(rc_EmployeeOutsideRestriction, { key.AsString().trimmed() });
    }
}
