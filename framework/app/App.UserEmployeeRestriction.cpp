#include "App.UserEmployeeRestriction.h"

#include "App.AutoCreateView.h"
#include "App.Shell.ResStr.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Session.h"
#include "SQL.Clauses.h"

namespace {

const QString kRestrictedTable = QStringLiteral("HR_EMP");

// The user's code as SY_USER spells it; a name nobody has is kept as given
// when allowMissing (the rows of a user deleted since are still his).
QString RestrictionUserCode(const IDBConnectionPtr& connection, const QString& user, bool allowMissing)
{
    const auto found = connection->Open(QStringLiteral("SELECT Code FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(user.trimmed()) });
    if (!found->Eof())
        return found->Field(0)->AsString().trimmed();
    if (!allowMissing)
        RaiseResString(rc_UserNotFound, { user });
    return user.trimmed();
}

struct TRestrictionRow {
    int64_t Key = 0;
    QString View;
};

std::vector<TRestrictionRow> RestrictionRows(const IDBConnectionPtr& connection, const QString& code, const QString& objectId = QString())
{
    std::vector<TRestrictionRow> rows;
    QString sql = QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE Code = ? AND FilterKey = 0");
    TDBParams params { TVariant(code) };
    if (!objectId.isEmpty()) {
        sql += QStringLiteral(" AND ObjectID = ?");
        params = TDBParams { TVariant(code), TVariant(objectId) };
    }
    const IDSPtr ds = connection->Open(sql + QStringLiteral(" ORDER BY AutoKey"), params);
    for (; !ds->Eof(); ds->Next())
        rows.push_back({ ds->Field(0)->AsInt64(), ds->Field(1)->AsString().trimmed() });
    ds->Close();
    return rows;
}

// A view the user's own program reads now cannot be dropped: it is retired
// (DropUserView), and should the database refuse even that, said so, the
// restriction as it was.
void RestrictionInUseSaid(const IDBConnectionPtr& connection, const QString& code, const std::function<void()>& change)
{
    const bool own = !connection->InTransaction();
    try {
        change();
    } catch (const EDBError& e) {
        if (e.IsObjectInUse())
            RaiseResString(rc_RestrictionInUse, { code });
        throw;
    }
    // The views it retired go now, unless the user still reads through
    // them; inside a caller's transaction the caller sees to it.
    if (own)
        DropRetiredViews(connection);
}

} // namespace

void TUserEmployeeRestriction::Set(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition)
{
    Set(connection, user, condition, {});
}

namespace {

// The view of HR_EMP the condition and the withheld columns make, over the
// record's columns as they stand.
QString RestrictionEmployeeSelect(const IDBConnectionPtr& connection, const QString& permitted, const QStringList& withheld)
{
    // A column withheld keeps its name and type, and never a value.
    QString columns = QStringLiteral("*");
    if (!withheld.isEmpty()) {
        QStringList shown;
        for (const TFieldDef& f : connection->GetFieldDefs(kRestrictedTable)) {
            const QString name = CheckSQLIdentifier(f.Name);
            shown << (withheld.contains(f.Name, Qt::CaseInsensitive) ? QStringLiteral("CASE WHEN 1 = 0 THEN %1 END AS %1").arg(name) : name);
        }
        columns = shown.join(QStringLiteral(", "));
    }
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, kRestrictedTable, permitted);
}

const QString kEveryEmployeeCondition = QStringLiteral("1 = 1");

void RestrictionSet(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition, const QStringList& withheld, bool every)
{
    TESSALY_ASSERT(condition, "A restriction needs the condition of the employees the user may see");
    const QString code = RestrictionUserCode(connection, user, false);
    const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New();
    if (!maker)
        RaiseResString(rc_RestrictionWithoutViewMaker, { code });
    const QString permitted = SQLWithLiterals(condition);
    RestrictionInUseSaid(connection, code, [&] {
        auto tx = connection->StartTransaction();
        // Over every employee he reads only the record through his view:
        // the tables of employees' rows he reaches as they stand.
        if (every)
            maker->DropViews(connection, kRestrictedTable, code);
        const std::vector<TRestrictionRow> earlier = RestrictionRows(connection, code, kRestrictedTable);
        for (const auto& row : earlier)
            DropUserView(connection, row.View);
        const QString view = TUniqueName::New(QStringLiteral("V_"));
        const int state = (withheld.isEmpty() ? 0 : TUserEmployeeRestriction::kWithholds) | (every ? TUserEmployeeRestriction::kEveryEmployee : 0);
        connection->Execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(CheckSQLIdentifier(view), RestrictionEmployeeSelect(connection, permitted, withheld)));
        if (earlier.empty())
            connection->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, ?, 0, ?, ?, ?, 0)"),
                { connection->NextValue(QStringLiteral("SY_VIEW")), code, view, kRestrictedTable, state });
        else
            connection->Execute(QStringLiteral("UPDATE SY_VIEW SET ViewName = ?, StateSet = ? WHERE AutoKey = ?"), { view, state, earlier.front().Key });
        for (size_t i = 1; i < earlier.size(); ++i)
            connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { earlier[i].Key });
        if (!every)
            maker->CreateViews(connection, kRestrictedTable, code, condition);
        TDataSnapSession::MarkUsersChanged(connection, { code });
        tx->Commit();
    });
}

} // namespace

void TUserEmployeeRestriction::Set(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition, const QStringList& withheld)
{
    RestrictionSet(connection, user, condition, withheld, false);
}

void TUserEmployeeRestriction::Withhold(const IDBConnectionPtr& connection, const QString& user, const QStringList& withheld)
{
    RestrictionSet(connection, user, std::make_shared<TSQLTextClause>(kEveryEmployeeCondition), withheld, true);
}

bool TUserEmployeeRestriction::Stands(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition, const QStringList& withheld)
{
    const QString code = RestrictionUserCode(connection, user, true);
    const std::vector<TRestrictionRow> rows = RestrictionRows(connection, code, kRestrictedTable);
    if (rows.size() != 1)
        return false;
    const IDSPtr state = connection->Open(QStringLiteral("SELECT StateSet FROM SY_VIEW WHERE AutoKey = ?"), { TVariant(rows.front().Key) });
    const int stored = state->Eof() || state->Field(0)->IsNull() ? 0 : state->Field(0)->AsInteger();
    state->Close();
    const bool every = !condition;
    if (stored != ((withheld.isEmpty() ? 0 : kWithholds) | (every ? kEveryEmployee : 0)))
        return false;
    const QString permitted = every ? kEveryEmployeeCondition : SQLWithLiterals(condition);
    const IDSPtr source = connection->Open(QStringLiteral("SELECT RDB$VIEW_SOURCE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), { TVariant(rows.front().View.toUpper()) });
    const bool same = !source->Eof() && source->Field(0)->AsString().trimmed() == RestrictionEmployeeSelect(connection, permitted, withheld);
    source->Close();
    if (!same)
        return false;
    // A view of every table of employees' rows over its columns as they
    // stand; none over every employee.
    const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New();
    if (!maker)
        return true;
    for (const TEmployeeRowsTable& t : maker->EmployeeTables()) {
        const std::vector<TRestrictionRow> views = RestrictionRows(connection, code, t.Table);
        if (every) {
            if (!views.empty())
                return false;
            continue;
        }
        if (connection->GetFieldDefs(t.Table).empty())
            continue;
        if (views.size() != 1 || connection->GetFieldDefs(views.front().View).size() != connection->GetFieldDefs(t.Table).size())
            return false;
    }
    return true;
}

void TUserEmployeeRestriction::Clear(const IDBConnectionPtr& connection, const QString& user)
{
    const QString code = RestrictionUserCode(connection, user, true);
    RestrictionInUseSaid(connection, code, [&] {
        auto tx = connection->StartTransaction();
        if (const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New())
            maker->DropViews(connection, kRestrictedTable, code);
        // What the maker left: the view of HR_EMP, and every row when the
        // program has no maker.
        for (const auto& row : RestrictionRows(connection, code)) {
            DropUserView(connection, row.View);
            connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { row.Key });
        }
        TDataSnapSession::MarkUsersChanged(connection, { code });
        tx->Commit();
    });
}

QString TUserEmployeeRestriction::EmployeeView(const IDBConnectionPtr& connection, const QString& user)
{
    const std::vector<TRestrictionRow> rows = RestrictionRows(connection, RestrictionUserCode(connection, user, true), kRestrictedTable);
    return rows.empty() ? QString() : rows.front().View;
}

int TUserEmployeeRestriction::FollowSchema(const IDBConnectionPtr& connection)
{
    // A company of an earlier build keeps no views of this kind yet.
    bool kept = false, filtered = false;
    for (const TFieldDef& f : connection->GetFieldDefs(QStringLiteral("SY_VIEW"))) {
        kept = kept || f.Name.compare(QStringLiteral("ObjectID"), Qt::CaseInsensitive) == 0;
        filtered = filtered || f.Name.compare(QStringLiteral("FilterKey"), Qt::CaseInsensitive) == 0;
    }
    if (!kept || !filtered)
        return 0;
    const auto names = [&](const QString& relation) {
        QStringList out;
        for (const TFieldDef& f : connection->GetFieldDefs(relation))
            out << f.Name.toUpper();
        return out;
    };
    const bool own = !connection->InTransaction();
    auto tx = connection->StartTransaction();
    struct TRow {
        int64_t Key;
        QString Table, View;
    };
    std::vector<TRow> rows;
    for (IDSPtr r = connection->Open(QStringLiteral("SELECT AutoKey, ObjectID, ViewName FROM SY_VIEW WHERE FilterKey = 0 ORDER BY AutoKey")); !r->Eof(); r->Next())
        rows.push_back({ r->Field(0)->AsInt64(), r->Field(1)->AsString().trimmed(), r->Field(2)->AsString().trimmed() });
    int made = 0;
    for (const TRow& row : rows) {
        if (!TUniqueName::IsUnique(row.View, QStringLiteral("V_")) || row.Table.isEmpty())
            continue;
        const QStringList shown = names(row.View);
        if (shown.isEmpty() || shown == names(row.Table))
            continue;
        const IDSPtr source = connection->Open(
            QStringLiteral("SELECT CAST(RDB$VIEW_SOURCE AS VARCHAR(8000)) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), { TVariant(row.View.toUpper()) });
        if (source->Eof() || source->Field(0)->IsNull())
            continue;
        const QString select = source->Field(0)->AsString().trimmed();
        source->Close();
        // The view's own text, made again: its "*" now reads every column.
        const QString view = TUniqueName::New(QStringLiteral("V_"));
        connection->Execute(QStringLiteral("CREATE VIEW %1 AS %2").arg(CheckSQLIdentifier(view), select));
        connection->Execute(QStringLiteral("UPDATE SY_VIEW SET ViewName = ? WHERE AutoKey = ?"), { TVariant(view), TVariant(row.Key) });
        DropUserView(connection, row.View);
        ++made;
    }
    if (made > 0)
        TDataSnapSession::MarkUsersChanged(connection);
    tx->Commit();
    if (own && made > 0)
        DropRetiredViews(connection);
    return made;
}
