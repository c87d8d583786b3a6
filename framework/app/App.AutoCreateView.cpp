/*
 * Keeps the one registered view factory, makes and recognises generated names, and removes
 * database views in two steps. RetireView leaves the view in place and records it in SY_VIEW under
 * a filter key of -1; DropRetiredViews later drops it and deletes the record. DropUserView lets
 * only generated names into the first step, and the second step tests the name again before it
 * drops anything.
 */
#include "App.AutoCreateView.h"

#include "App.EmployeeViews.h"

#include <QtCore/QUuid>

namespace {
TAutoCreateViewFactory::TClass& AutoCreateViewClass()
{
    // Built at the first call, so Register works even from another file's static initialiser.
    static TAutoCreateViewFactory::TClass viewClass;
    return viewClass;
}

} // namespace

void TAutoCreateViewFactory::Register(TClass viewClass)
{
    AutoCreateViewClass() = std::move(viewClass);
}

void TAutoCreateViewFactory::UnRegister()
{
    AutoCreateViewClass() = nullptr;
}

// Gives null while no class is registered, so callers must check.
TAutoCreateViewPtr TAutoCreateViewFactory::New()
{
    return AutoCreateViewClass() ? AutoCreateViewClass()() : nullptr;
}

// Id128 gives 32 hex digits without braces or dashes, of which the first 16 are kept. The upper
// case matters, as IsUnique refuses a to f.
QString TUniqueName::New(const QString& prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::Id128).toUpper().left(16);
}

// Tests the form only, not whether the name is in use: with "V_", V_0123456789ABCDEF passes and
// V_Staff does not.
bool TUniqueName::IsUnique(const QString& name, const QString& prefix)
{
    if (name.size() != prefix.size() + 16 || !name.startsWith(prefix))
        return false;
    for (int i = int(prefix.size()); i < name.size(); ++i) {
        const QChar c = name[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

namespace {

const int64_t kRetiredViewKey = -1;

bool AutoCreateViewExists(const IDBConnectionPtr& connection, const QString& view)
{
    // RDB$VIEW_BLR is null for tables, so a table of that name does not count.
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NOT NULL"),
        { TVariant(view) });
    const bool exists = ds->Field(0)->AsInt64() > 0;
    ds->Close();
    return exists;
}

} // namespace

void DropUserView(const IDBConnectionPtr& connection, const QString& name)
{
    if (TUniqueName::IsUnique(name.trimmed(), QStringLiteral("V_")))
        RetireView(connection, name);
}

void RetireView(const IDBConnectionPtr& connection, const QString& name)
{
    const QString view = name.trimmed();
    if (!AutoCreateViewExists(connection, view))
        return;
    // Looks for an earlier record, so retiring a view twice adds no second row.
    const IDSPtr retired = connection->Open(QStringLiteral("SELECT COUNT(*) FROM SY_VIEW WHERE Code = '' AND ViewName = ?"), { TVariant(view) });
    const bool known = retired->Field(0)->AsInt64() > 0;
    retired->Close();
    if (!known)
        connection->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, '', ?, ?, NULL, 1, 0)"),
            { TVariant(connection->NextValue(QStringLiteral("SY_VIEW"))), TVariant(kRetiredViewKey), TVariant(view) });
}

QStringList RecordedUserViews(const IDBConnectionPtr& connection)
{
    QStringList views;
    // Without the SY_VIEW table there is nothing to list, and the query below would fail.
    if (connection->GetFieldDefs(QStringLiteral("SY_VIEW")).empty())
        return views;
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT ViewName FROM SY_VIEW WHERE FilterKey IN (0, ?) ORDER BY AutoKey"), { TVariant(kRetiredViewKey) });
    for (; !rows->Eof(); rows->Next()) {
        const QString view = rows->Field(0)->AsString().trimmed();
        if (TUniqueName::IsUnique(view, QStringLiteral("V_")))
            views << view;
    }
    rows->Close();
    return views;
}

int DropRetiredViews(const IDBConnectionPtr& connection)
{
    // Read in full and closed first, so no query is open on SY_VIEW while its rows are deleted.
    std::vector<std::pair<int64_t, QString>> retired;
    {
        const IDSPtr rows = connection->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE FilterKey = ? ORDER BY AutoKey"),
            { TVariant(kRetiredViewKey) });
        for (; !rows->Eof(); rows->Next())
            retired.emplace_back(rows->Field(0)->AsInt64(), rows->Field(1)->AsString().trimmed());
        rows->Close();
    }
    // Inside a caller's transaction nothing is tried, and every retired view counts as left.
    if (connection->InTransaction())
        return int(retired.size());
    int left = 0;
    for (const auto& [key, view] : retired) {
        try {
            // A transaction for each view keeps one failure from holding back the others: with
            // three retired and one still read, two go and 1 is returned.
            auto tx = connection->StartNoWait();
            if ((TUniqueName::IsUnique(view, QStringLiteral("V_")) || TEmployeeViews::IsViewName(view)) && AutoCreateViewExists(connection, view))
                connection->Execute(QStringLiteral("DROP VIEW ") + CheckSQLIdentifier(view));
            // The record goes even when the view no longer exists or its name failed the test.
            connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { TVariant(key) });
            tx->Commit();
        } catch (const EDBError&) {
            // Still read through: it goes at a later try.
            ++left;
        }
    }
    return left;
}
