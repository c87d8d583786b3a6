#include "App.ServerGrants.h"

#include <map>
#include <optional>
#include <mutex>
#include <set>

#include "App.AutoCreateView.h"
#include "App.Shell.ResStr.h"
#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "DB.OwnObjects.h"
#include "DB.ServerUsers.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "SQL.Clauses.h"

namespace {

struct TServerGrantAreas {
    std::map<QString, QStringList> Areas; // right group -> tables
    std::map<QString, QStringList> Rights; // right -> tables
    std::map<QString, QStringList> UnlessDenied; // denial -> tables read
    std::map<QString, QStringList> CompanyWide; // right group -> tables of its runs over every employee
    QStringList Read, Written;
    std::map<QString, QStringList> Columns; // table -> columns every user changes
    QStringList RecordColumns, RecordGroups;
};

TServerGrantAreas& ServerGrantAreas()
{
    static TServerGrantAreas areas;
    return areas;
}

bool ServerGrantMatches(const QString& pattern, const QString& table)
{
    if (pattern.endsWith(u'*'))
        return table.startsWith(pattern.chopped(1), Qt::CaseInsensitive);
    return table.compare(pattern, Qt::CaseInsensitive) == 0;
}

bool ServerGrantAnyMatches(const QStringList& patterns, const QString& table)
{
    for (const QString& p : patterns)
        if (ServerGrantMatches(p, table))
            return true;
    return false;
}

QString ServerGrantQuoted(const QString& name)
{
    QString n = name;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString ServerGrantWord(QChar privilege)
{
    switch (privilege.unicode()) {
    case u'S':
        return QStringLiteral("SELECT");
    case u'I':
        return QStringLiteral("INSERT");
    case u'U':
        return QStringLiteral("UPDATE");
    case u'D':
        return QStringLiteral("DELETE");
    case u'X':
        return QStringLiteral("EXECUTE");
    default:
        return QStringLiteral("USAGE");
    }
}

// "UPDATE (SETTING) ON TABLE \"SY_USER\"".
QString ServerGrantClause(const TAppServerGrants::TGrant& g)
{
    const QString field = g.Field.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ServerGrantQuoted(g.Field));
    const QString kind = g.Type == 5 ? QStringLiteral("PROCEDURE") : g.Type == 14 ? QStringLiteral("GENERATOR") : QStringLiteral("TABLE");
    return QStringLiteral("%1%2 ON %3 %4").arg(ServerGrantWord(g.Privilege), field, kind, ServerGrantQuoted(g.Object));
}

struct TServerObjects {
    QStringList Tables; // tables and views of the schema's own
    QStringList Generators;
    QStringList Procedures;
};

TServerObjects ServerObjects(const IDBConnectionPtr& c)
{
    TServerObjects o;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                            "AND RDB$RELATION_NAME NOT STARTING WITH 'PLG$' ORDER BY 1"));
         !ds->Eof(); ds->Next())
        o.Tables << ds->Field(0)->AsString();
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
         !ds->Eof(); ds->Next())
        o.Generators << ds->Field(0)->AsString();
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
         !ds->Eof(); ds->Next())
        o.Procedures << ds->Field(0)->AsString();
    return o;
}

void ServerGrantAll(TAppServerGrants::TGrants& grants, const QString& object, const QString& privileges)
{
    for (const QChar p : privileges)
        grants.insert({ object, p, 0, QString() });
}

// The user's held grants with who granted each.
std::map<TAppServerGrants::TGrant, QString> ServerGrantsHeld(const IDBConnectionPtr& c, const QString& user)
{
    std::map<TAppServerGrants::TGrant, QString> held;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE), RDB$OBJECT_TYPE, TRIM(RDB$FIELD_NAME), TRIM(RDB$GRANTOR) "
                                            "FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? AND RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE IN (0, 5, 14) "
                                            "AND RDB$PRIVILEGE IN ('S', 'I', 'U', 'D', 'X', 'G')"),
             { TVariant(TFBServerUsers::UserName(user)) });
         !ds->Eof(); ds->Next()) {
        const TAppServerGrants::TGrant g { ds->Field(0)->AsString(), ds->Field(1)->AsString().at(0), ds->Field(2)->AsInteger(),
            ds->Field(3)->IsNull() ? QString() : ds->Field(3)->AsString() };
        held.emplace(g, ds->Field(4)->AsString());
    }
    return held;
}

// The tables each view holds SELECT, INSERT, UPDATE and DELETE on: (view,
// table), upper case.
std::set<std::pair<QString, QString>> ServerGrantsOfViews(const IDBConnectionPtr& c)
{
    std::set<std::pair<QString, QString>> held;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$USER), TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES WHERE RDB$USER_TYPE = 1 "
                                            "AND RDB$PRIVILEGE IN ('S', 'I', 'U', 'D') GROUP BY 1, 2 HAVING COUNT(DISTINCT RDB$PRIVILEGE) = 4"));
         !ds->Eof(); ds->Next())
        held.emplace(ds->Field(0)->AsString().toUpper(), ds->Field(1)->AsString().toUpper());
    return held;
}

} // namespace

QString TAppServerGrants::TGrant::Text() const
{
    return ServerGrantClause(*this);
}

void TAppServerGrants::RegisterArea(const QString& rightGroup, const QStringList& tables)
{
    ServerGrantAreas().Areas[rightGroup] = tables;
}

void TAppServerGrants::RegisterRight(const QString& right, const QStringList& tables)
{
    ServerGrantAreas().Rights[right] = tables;
}

void TAppServerGrants::RegisterCommon(const QStringList& read, const QStringList& written)
{
    ServerGrantAreas().Read = read;
    ServerGrantAreas().Written = written;
}

void TAppServerGrants::RegisterUnlessDenied(const QString& denial, const QStringList& read)
{
    ServerGrantAreas().UnlessDenied[denial.toUpper()] = read;
}

void TAppServerGrants::RegisterCompanyWide(const QString& rightGroup, const QStringList& tables)
{
    ServerGrantAreas().CompanyWide[rightGroup] = tables;
}

void TAppServerGrants::RegisterCommonColumns(const QString& table, const QStringList& columns)
{
    ServerGrantAreas().Columns[table.toUpper()] = columns;
}

void TAppServerGrants::RegisterRecord(const QStringList& columns, const QStringList& rightGroups)
{
    ServerGrantAreas().RecordColumns = columns;
    ServerGrantAreas().RecordGroups = rightGroups;
}

namespace {

// The user's view of the employee's record withholds what his rights keep
// from him, and nothing when they keep nothing.
bool ServerGrantFollowRecord(const IDBConnectionPtr& connection, const QString& user)
{
    const TServerGrantAreas& areas = ServerGrantAreas();
    if (areas.RecordColumns.isEmpty())
        return false;
    const QStringList employees = TAppUsers::Setting(connection, user).Employees;
    bool whole = false;
    const auto session = TDataSnapSession::Open(connection, user);
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items())
        if (!item.Denial && item.Rights != 0 && session->HasRight(item.ID))
            whole = whole || areas.RecordGroups.contains(item.Group) || (employees.isEmpty() && areas.CompanyWide.contains(item.Group));
    // Every user reads the employees' names and places (the dashboards,
    // the look-ups of employees), a user of no right too.
    const bool needs = !whole && !TAppServerGrants::IsAdministrator(connection, user);
    const bool withholds = TUserEmployeeRestriction::Withholds(connection, user);
    if (needs) {
        // Made again once its table has columns it lacks (an upgrade's).
        const QString view = TUserEmployeeRestriction::EmployeeView(connection, user);
        if (withholds && connection->GetFieldDefs(view).size() == connection->GetFieldDefs(QStringLiteral("HR_EMP")).size())
            return false;
        const ISQLClausePtr condition = employees.isEmpty() ? ISQLClausePtr(std::make_shared<TSQLTextClause>(QStringLiteral("1 = 1")))
                                                            : ISQLClausePtr(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), employees));
        TUserEmployeeRestriction::Set(connection, user, condition, areas.RecordColumns);
        return true;
    }
    if (withholds) {
        TAppUsers::Restrict(connection, user, employees);
        return true;
    }
    return false;
}

bool gServerGrantsFollowing = false;

} // namespace

bool TAppServerGrants::IsAdministrator(const IDBConnectionPtr& connection, const QString& user)
{
    return TAppUsers::Maintainers(connection).contains(user.trimmed(), Qt::CaseInsensitive);
}

namespace {

// What the user is to hold among the company's objects as read.
TAppServerGrants::TGrants ServerGrantsWanted(const IDBConnectionPtr& connection, const QString& user, const TServerObjects& objects)
{
    using TGrants = TAppServerGrants::TGrants;
    TGrants grants;
    if (TAppServerGrants::IsAdministrator(connection, user))
        return grants;
    const auto active = connection->Open(QStringLiteral("SELECT IsActive FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(user.trimmed()) });
    if (active->Eof() || (!active->Field(0)->IsNull() && active->Field(0)->AsInteger() == 0))
        return grants;
    active->Close();
    const auto session = TDataSnapSession::Open(connection, user);
    const TServerGrantAreas& areas = ServerGrantAreas();
    QStringList patterns;
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items())
        if (!item.Denial && item.Rights != 0 && session->HasRight(item.ID)) {
            if (const auto found = areas.Areas.find(item.Group); found != areas.Areas.end())
                patterns << found->second;
            if (const auto found = areas.Rights.find(item.ID); found != areas.Rights.end())
                patterns << found->second;
            if (const auto found = areas.CompanyWide.find(item.Group); found != areas.CompanyWide.end() && !session->IsRestricted())
                patterns << found->second;
        }
    // What a screen shows every user it does not bar (a dashboard).
    QStringList read = areas.Read;
    for (const auto& [denial, tables] : areas.UnlessDenied)
        if (!session->HasRight(denial))
            read << tables;
    // A table, or the user's view of it, is his to write when his rights'
    // areas name it, to read when the common or shown lists do; his views
    // of the employee's record and its details (HR_EMP*) he reads in any
    // case: the employees' module reads them for every right that opens
    // it, and the record's view withholds what his rights keep from him.
    const auto privileges = [&](const QString& table) {
        if (ServerGrantAnyMatches(patterns, table) || ServerGrantAnyMatches(areas.Written, table))
            return QStringLiteral("SIUD");
        if (ServerGrantAnyMatches(read, table))
            return QStringLiteral("S");
        return QString();
    };
    const TSQLRelationMap& views = session->Views();
    for (const QString& table : objects.Tables) {
        // A restricted user reaches the table only through his view.
        if (!views.Find(table).isEmpty())
            continue;
        if (const QString wanted = privileges(table); !wanted.isEmpty())
            ServerGrantAll(grants, table, wanted);
        if (const auto columns = areas.Columns.find(table.toUpper()); columns != areas.Columns.end())
            for (const QString& column : columns->second)
                grants.insert({ table, u'U', 0, column.toUpper() });
    }
    for (const QString& table : views.Tables())
        if (const QString view = views.Find(table); objects.Tables.contains(view, Qt::CaseInsensitive)) {
            QString wanted = privileges(table);
            if (wanted.isEmpty() && table.startsWith(QLatin1String("HR_EMP"), Qt::CaseInsensitive))
                wanted = QStringLiteral("S");
            if (!wanted.isEmpty())
                ServerGrantAll(grants, view.toUpper(), wanted);
            // A write of an employee's rows locks his record by a no-op
            // update of its code through the view (TDBRowLock); the
            // restricting trigger keeps the code to the user's employees.
            if (!wanted.contains(u'U') && table.compare(QLatin1String("HR_EMP"), Qt::CaseInsensitive) == 0)
                grants.insert({ view.toUpper(), u'U', 0, QStringLiteral("CODE") });
        }
    for (const QString& g : objects.Generators)
        grants.insert({ g, u'G', 14, QString() });
    for (const QString& p : objects.Procedures)
        grants.insert({ p, u'X', 5, QString() });
    return grants;
}

} // namespace

TAppServerGrants::TGrants TAppServerGrants::Wanted(const IDBConnectionPtr& connection, const QString& user)
{
    return ServerGrantsWanted(connection, user, ServerObjects(connection));
}

TAppServerGrants::TGrants TAppServerGrants::Held(const IDBConnectionPtr& connection, const QString& user)
{
    TGrants grants;
    for (const auto& [g, grantor] : ServerGrantsHeld(connection, user))
        grants.insert(g);
    return grants;
}

namespace {

// What the following of every user reads once: the company's objects
// (read again once a user's views were made) and what the views hold, kept
// up to date with what the following grants them.
struct TServerFollowing {
    std::optional<TServerObjects> Objects;
    std::set<std::pair<QString, QString>> ViewsHold;
};

// One user's grants brought into step.
void ServerGrantFollow(const IDBConnectionPtr& connection, const QString& user, TServerFollowing& following)
{
    const QString name = TFBServerUsers::UserName(user);
    const QString to = TFBServerUsers::Quoted(user);
    if (ServerGrantFollowRecord(connection, user) || !following.Objects)
        following.Objects = ServerObjects(connection);
    auto& viewsHold = following.ViewsHold;
    const TAppServerGrants::TGrants wanted = ServerGrantsWanted(connection, user, *following.Objects);
    const auto held = ServerGrantsHeld(connection, user);
    bool narrowed = false;
    for (const auto& [g, grantor] : held)
        if (!wanted.contains(g)) {
            connection->Execute(QStringLiteral("REVOKE %1 FROM USER %2 GRANTED BY %3").arg(ServerGrantClause(g), to, ServerGrantQuoted(grantor)));
            narrowed = true;
        }
    for (const TAppServerGrants::TGrant& g : wanted)
        if (!held.contains(g))
            connection->Execute(QStringLiteral("GRANT %1 TO USER %2").arg(ServerGrantClause(g), to));
    // A view reads its table with its own grants, whoever made it (granted
    // once: every save of the users follows every user).
    const auto session = TDataSnapSession::Open(connection, user);
    const auto grantToView = [&](const QString& table, const QString& view) {
        if (viewsHold.insert({ view.toUpper(), table.toUpper() }).second)
            connection->Execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %1 TO VIEW %2").arg(ServerGrantQuoted(table.toUpper()), ServerGrantQuoted(view.toUpper())));
    };
    for (const QString& table : session->Views().Tables()) {
        const QString view = session->Views().Find(table);
        grantToView(table, view);
        // A view of employees' rows selects them by the employees' table.
        // Every view of his holds the same on it as his view of the record:
        // the server keeps, for the rest of his connection, the first check
        // of a table reached through any of his views, so a read of pay
        // rows (whose view could only read HR_EMP) refused the lock of the
        // record through its own view later. A view writes only its own
        // table, so this gives no view more than it can use.
        grantToView(QStringLiteral("HR_EMP"), view);
    }
    // The administrator's role on the server goes with the right to
    // maintain users.
    const bool administrator = TAppServerGrants::IsAdministrator(connection, user);
    // His runs' work tables are his to make.
    if (!administrator
        && connection
               ->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? AND RDB$USER_TYPE = 8 AND RDB$PRIVILEGE = 'C' "
                                     "AND RDB$RELATION_NAME = 'SQL$TABLES'"),
                   { TVariant(name) })
               ->Field(0)
               ->AsInteger()
            == 0)
        connection->Execute(QStringLiteral("GRANT CREATE TABLE TO USER %1").arg(to));
    for (const TFBServerUsers::TUser& u : TFBServerUsers::Users(connection))
        if (u.Name == name && u.Administrator != administrator) {
            TFBServerUsers::SetAdministrator(connection, user, administrator);
            narrowed = narrowed || !administrator;
        }
    // What was taken away binds his open connections too.
    if (narrowed)
        TFBServerUsers::EndConnections(connection, user);
}

} // namespace

void TAppServerGrants::Follow(const IDBConnectionPtr& connection, const QString& user)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    TServerFollowing following { std::nullopt, ServerGrantsOfViews(connection) };
    ServerGrantFollow(connection, user, following);
}

void TAppServerGrants::FollowAll(const IDBConnectionPtr& connection)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    KeepRestrictingTriggers(connection);
    QStringList users;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT Code FROM SY_USER ORDER BY Code")); !ds->Eof(); ds->Next())
        users << ds->Field(0)->AsString().trimmed();
    // A user made in this transaction is the server's only once it commits:
    // his grants are made all the same.
    TServerFollowing following { std::nullopt, ServerGrantsOfViews(connection) };
    for (const QString& user : users)
        ServerGrantFollow(connection, user, following);
}

void TAppServerGrants::Check(const IDBConnectionPtr& connection, const QString& user)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    const TGrants wanted = Wanted(connection, user);
    QStringList more;
    for (const TGrant& g : Held(connection, user))
        if (!wanted.contains(g))
            more << g.Text();
    if (!more.isEmpty())
        RaiseResString(rc_SignInGrantsAhead, { user, QString::number(more.size()), more.mid(0, 3).join(QStringLiteral(", ")) });
}

namespace {

// The tables of employees' rows with their employee's column, HR_EMP first.
std::vector<TEmployeeRowsTable> ServerGrantEmployeeTables()
{
    std::vector<TEmployeeRowsTable> tables { { QStringLiteral("HR_EMP"), QStringLiteral("Code") } };
    if (const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New())
        for (const TEmployeeRowsTable& t : maker->EmployeeTables())
            tables.push_back(t);
    return tables;
}

// The trigger's body: the signed-in user's view of HR_EMP, when he has
// one, must hold the row's employee as it was and as it is to be.
QString ServerGrantTriggerText(const QString& trigger, const QString& table, const QString& column)
{
    const QString c = ServerGrantQuoted(column.toUpper());
    const QString check = QStringLiteral(
        "    EXECUTE STATEMENT ('SELECT COUNT(*) FROM \"' || REPLACE(V, '\"', '\"\"') || '\" WHERE Code = ?') (%1.%2) INTO N;\n"
        "    IF (N = 0) THEN EXCEPTION %3 TRIM(%1.%2);\n");
    const QString exception = ServerGrantQuoted(TFBServerUsers::OutsideException());
    return QStringLiteral("CREATE TRIGGER %1 FOR %2 ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 32000 AS\n"
                          "DECLARE V VARCHAR(63);\n"
                          "DECLARE N INTEGER;\n"
                          "BEGIN\n"
                          "  SELECT FIRST 1 TRIM(ViewName) FROM SY_VIEW WHERE UPPER(Code) = CURRENT_USER AND ObjectID = 'HR_EMP' AND FilterKey = 0 INTO V;\n"
                          "  IF (V IS NULL) THEN EXIT;\n"
                          "  IF (NOT DELETING AND NEW.%3 IS NOT NULL) THEN BEGIN\n%4  END\n"
                          "  IF (NOT INSERTING AND OLD.%3 IS NOT NULL AND (DELETING OR OLD.%3 IS DISTINCT FROM NEW.%3)) THEN BEGIN\n%5  END\n"
                          "END")
        .arg(ServerGrantQuoted(trigger), ServerGrantQuoted(table.toUpper()), c, check.arg(QStringLiteral("NEW"), c, exception),
            check.arg(QStringLiteral("OLD"), c, exception));
}

} // namespace

QString TAppServerGrants::RestrictingTrigger(const QString& table)
{
    return QStringLiteral("TS$R_") + table.trimmed().toUpper();
}

bool TAppServerGrants::IsRestrictingTrigger(const QString& name, const QString& table)
{
    for (const TEmployeeRowsTable& t : ServerGrantEmployeeTables())
        if (t.Table.compare(table.trimmed(), Qt::CaseInsensitive) == 0)
            return name.trimmed() == RestrictingTrigger(t.Table);
    return false;
}

void TAppServerGrants::KeepRestrictingTriggers(const IDBConnectionPtr& connection)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    const QString exception = TFBServerUsers::OutsideException();
    if (connection->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = ?"), { TVariant(exception) })->Field(0)->AsInteger() == 0)
        connection->Execute(QStringLiteral("CREATE EXCEPTION %1 'The row is of an employee the user may not work with'").arg(ServerGrantQuoted(exception)));
    // Raised in the name of whoever writes: each trigger holds it, nobody
    // else (a grant to PUBLIC is no company's, and goes as it opens).
    QStringList raising;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES WHERE RDB$RELATION_NAME = ? AND RDB$USER_TYPE = 2 "
                                                     "AND RDB$PRIVILEGE = 'G'"),
             { TVariant(exception) });
         !ds->Eof(); ds->Next())
        raising << ds->Field(0)->AsString();
    QStringList made, tables;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH 'TS$R_'")); !ds->Eof();
         ds->Next())
        made << ds->Field(0)->AsString();
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$RELATION_TYPE = 0 AND RDB$VIEW_BLR IS NULL "
                                                     "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
         !ds->Eof(); ds->Next())
        tables << ds->Field(0)->AsString();
    for (const TEmployeeRowsTable& t : ServerGrantEmployeeTables()) {
        const QString trigger = RestrictingTrigger(t.Table);
        if (!tables.contains(t.Table, Qt::CaseInsensitive))
            continue;
        if (!made.contains(trigger)) {
            connection->Execute(ServerGrantTriggerText(trigger, t.Table, t.EmployeeColumn));
            // It reads whose view the writer has, whatever he may read himself.
            connection->Execute(QStringLiteral("GRANT SELECT ON TABLE \"SY_VIEW\" TO TRIGGER %1").arg(ServerGrantQuoted(trigger)));
        }
        if (!raising.contains(trigger))
            connection->Execute(QStringLiteral("GRANT USAGE ON EXCEPTION %1 TO TRIGGER %2").arg(ServerGrantQuoted(exception), ServerGrantQuoted(trigger)));
    }
}

namespace {

// Every change of users, groups, rights and restrictions brings the
// grants into step, in its transaction, when an administrator made it. The
// restricting triggers are the program's own objects: a company that keeps
// its users keeps those of exactly this text (TDBOwnObjects).
const bool kServerGrantsHook = [] {
    TDBOwnObjects::Register(QStringLiteral("restricting triggers"), [](const IDBConnectionPtr& connection) {
        const bool kept = TFBServerUsers::OwnUsers(connection);
        std::vector<TDBOwnObject> triggers;
        for (const TEmployeeRowsTable& t : ServerGrantEmployeeTables()) {
            const QString trigger = TAppServerGrants::RestrictingTrigger(t.Table);
            triggers.push_back({ QStringLiteral("trigger"), trigger, t.Table.toUpper(), ServerGrantTriggerText(trigger, t.Table, t.EmployeeColumn), {}, kept });
        }
        return triggers;
    });
    TDataSnapSession::SetUsersChangedFollower([](const IDBConnectionPtr& connection) {
        // A view of a user's that the following makes marks the change
        // again: what follows from it is already under way.
        if (gServerGrantsFollowing || !TFBServerUsers::OwnUsers(connection) || !TFBServerUsers::IsAdministrator(connection))
            return;
        gServerGrantsFollowing = true;
        const std::shared_ptr<void> done(nullptr, [](void*) { gServerGrantsFollowing = false; });
        TAppServerGrants::FollowAll(connection);
    });
    return true;
}();

} // namespace
