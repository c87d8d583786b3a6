/*
 * Gathers the rows an apply must lock, grouped by table and key field, and checks employee codes
 * against the view of a restricted session. ApplyUpdates first lets the rules add their rows, then
 * refuses employees outside the view, and only then takes the locks, all before any rule writes.
 * EmployeesOutside stands apart from the gathered rows and serves reads as well.
 */
#include "DataSnap.Locks.h"

#include "DB.RowLock.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"

// A null key names no row and is dropped. Repeated keys are kept as they come.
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

// Tables are locked in the order they were first added, so a rule that needs one table locked
// before another must add it first.
void TDSPLocks::Take(const IDBConnectionPtr& connection) const
{
    for (const TTable& t : FTables)
        TDBRowLock::Take(connection, t.Table, t.KeyField, t.Keys);
}

void TDSPLocks::RefuseOutsideRestriction(const IDBConnectionPtr& connection, const TDataSnapSession* session) const
{
    // A view that only withholds columns holds every employee.
    const QString view = session && session->IsRestricted() ? session->EmployeeView() : QString();
    if (view.isEmpty())
        return;
    for (const TTable& t : FTables) {
        if (t.Table.compare(QStringLiteral("HR_EMP"), Qt::CaseInsensitive) != 0 || t.KeyField.compare(QStringLiteral("Code"), Qt::CaseInsensitive) != 0)
            continue;
        std::vector<TVariant> codes = t.Keys;
        // Sorted on a copy, so the code refused first does not depend on the order of the client's
        // rows.
        std::sort(codes.begin(), codes.end(), &TDBRowLock::Before);
        const QString within = QStringLiteral("SELECT COUNT(*) FROM %1 V WHERE V.Code = ?").arg(CheckSQLIdentifier(view));
        // A zero count also covers a code that exists nowhere, so that is refused too.
        for (const TVariant& code : codes)
            if (!code.IsNull() && !code.AsString().trimmed().isEmpty() && connection->Open(within, { code })->Field(0)->AsInteger() == 0)
                RaiseResString(rc_EmployeeOutsideRestriction, { code.AsString().trimmed() });
    }
}

QStringList TDSPLocks::EmployeesOutside(const IDBConnectionPtr& connection, const TDataSnapSession* session, std::vector<TVariant> codes)
{
    const QString view = session && session->IsRestricted() ? session->EmployeeView() : QString();
    if (view.isEmpty())
        return {};
    std::sort(codes.begin(), codes.end(), &TDBRowLock::Before);
    QString outside
        = QStringLiteral("SELECT COUNT(*) FROM HR_EMP E WHERE E.Code = ? AND NOT EXISTS (SELECT 1 FROM %1 V WHERE V.Code = E.Code)").arg(CheckSQLIdentifier(view));
    // Where the database holds the user to his view (a server's), no
    // employee but his is there for him: whoever his view lacks is outside.
    const QString ownOnly
        = QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM %1 V WHERE V.Code = ?) THEN 0 ELSE 1 END FROM RDB$DATABASE").arg(CheckSQLIdentifier(view));
    // Asks HR_EMP first, where an unknown code is not outside. If permission is denied, it
    // switches to the view alone for this and all later codes, so the denied statement runs only
    // once; any other error is passed on.
    const auto isOutside = [&](const TVariant& code) {
        try {
            return connection->Open(outside, { code })->Field(0)->AsInteger() > 0;
        } catch (const EDBError& e) {
            constexpr int64_t kNoPermission = 335544352;
            if (outside == ownOnly || std::find(e.ErrorCodes().begin(), e.ErrorCodes().end(), kNoPermission) == e.ErrorCodes().end())
                throw;
        }
        outside = ownOnly;
        return connection->Open(outside, { code })->Field(0)->AsInteger() > 0;
    };
    QStringList out;
    for (const TVariant& code : codes) {
        const QString text = code.AsString().trimmed();
        // Codes are compared trimmed, so "A1 " and "A1" are reported once.
        if (!code.IsNull() && !out.contains(text) && isOutside(code))
            out << text;
    }
    return out;
}
