#include "App.ServerGrants.h"

#include <QtCore/QCryptographicHash>

#include <map>
#include <optional>
#include <set>

#include "App.AutoCreateView.h"
#include "App.ServerGuards.h"
#include "App.Shell.ResStr.h"
#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "DB.Registry.h"
#include "DB.ServerUsers.h"
#include "DB.WorkTables.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"
#include "SQL.Clauses.h"

namespace {

struct TServerGrantDeclarations {
    std::map<QString, std::vector<TAppServerGrants::TWork>> Work; // right (upper; empty: everyone) -> work
    std::map<QString, std::vector<TAppServerGrants::TWork>> CompanyWide;
    std::map<QString, std::vector<TAppServerGrants::TWork>> UnlessDenied;
    std::map<QString, std::pair<QStringList, QString>> Withheld; // table -> columns, shared view
    std::map<QString, QString> LockColumns;                       // table -> column
};

TServerGrantDeclarations& ServerGrantDeclarations()
{
    static TServerGrantDeclarations d;
    return d;
}

QString ServerGrantQuoted(const QString& name)
{
    return TFBServerUsers::QuotedName(name);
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

// The company's tables and views, as the catalogue names them (upper
// case), the server's own aside.
QStringList ServerGrantRelations(const IDBConnectionPtr& c)
{
    QStringList relations;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                            "AND RDB$RELATION_NAME NOT STARTING WITH 'PLG$' ORDER BY 1"));
         !ds->Eof(); ds->Next())
        relations << ds->Field(0)->AsString();
    return relations;
}

// The user's held grants with who granted each; what he holds as the maker
// of an object (an administrator's views and the guards' procedure) is the
// object's own and not his rights' to follow.
std::map<TAppServerGrants::TGrant, QString> ServerGrantsHeld(const IDBConnectionPtr& c, const QString& user)
{
    std::map<TAppServerGrants::TGrant, QString> held;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE), RDB$OBJECT_TYPE, TRIM(RDB$FIELD_NAME), TRIM(RDB$GRANTOR) "
                                            "FROM RDB$USER_PRIVILEGES P WHERE RDB$USER = ? AND RDB$USER_TYPE = 8 AND RDB$OBJECT_TYPE IN (0, 5, 14) "
                                            "AND RDB$PRIVILEGE IN ('S', 'I', 'U', 'D', 'X', 'G') "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER) "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$PROCEDURES R WHERE R.RDB$PROCEDURE_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER) "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$GENERATORS R WHERE R.RDB$GENERATOR_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER)"),
             { TVariant(TFBServerUsers::UserName(user)) });
         !ds->Eof(); ds->Next()) {
        const TAppServerGrants::TGrant g { ds->Field(0)->AsString(), ds->Field(1)->AsString().at(0), ds->Field(2)->AsInteger(),
            ds->Field(3)->IsNull() ? QString() : ds->Field(3)->AsString() };
        held.emplace(g, ds->Field(4)->AsString());
    }
    return held;
}

// What a user is to hold, by table: privileges and the withheld columns his
// work names.
struct TServerWanted {
    bool Exists = false;
    bool Active = false;
    bool Administrator = false;
    TDataSnapSessionPtr Session;
    std::map<QString, QString> Privileges; // table (upper) -> letters
    std::map<QString, QSet<QString>> Columns;
    std::map<QString, QSet<QString>> Updates;
    QStringList Rights; // every item he holds, upper case
};

void ServerWantedAdd(TServerWanted& w, const std::vector<TAppServerGrants::TWork>& work)
{
    for (const TAppServerGrants::TWork& item : work) {
        QString& letters = w.Privileges[item.Table.toUpper()];
        for (const QChar p : item.Privileges)
            if (!letters.contains(p))
                letters += p;
        for (const QString& c : item.Columns)
            w.Columns[item.Table.toUpper()].insert(c.toUpper());
        for (const QString& c : item.Updates)
            w.Updates[item.Table.toUpper()].insert(c.toUpper());
    }
}

// Whether the user has his row in the company, and whether it is active.
std::pair<bool, bool> ServerUserActive(const IDBConnectionPtr& connection, const QString& user)
{
    const auto active = connection->Open(QStringLiteral("SELECT IsActive FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(user.trimmed()) });
    if (active->Eof())
        return { false, false };
    return { true, active->Field(0)->IsNull() || active->Field(0)->AsInteger() != 0 };
}

TServerWanted ServerWantedOf(const IDBConnectionPtr& connection, const QString& user)
{
    TServerWanted w;
    std::tie(w.Exists, w.Active) = ServerUserActive(connection, user);
    if (!w.Active)
        return w;
    w.Administrator = TAppServerGrants::IsAdministrator(connection, user);
    w.Session = TDataSnapSession::Open(connection, user);
    const TServerGrantDeclarations& d = ServerGrantDeclarations();
    if (const auto all = d.Work.find(QString()); all != d.Work.end())
        ServerWantedAdd(w, all->second);
    const bool restricted = !TAppUsers::Setting(connection, user).Employees.isEmpty();
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items()) {
        if (item.Rights == 0 || !w.Session->HasRight(item.ID))
            continue;
        const QString id = item.ID.toUpper();
        w.Rights << id;
        if (item.Denial)
            continue;
        if (const auto found = d.Work.find(id); found != d.Work.end())
            ServerWantedAdd(w, found->second);
        if (const auto found = d.CompanyWide.find(id); found != d.CompanyWide.end() && !restricted)
            ServerWantedAdd(w, found->second);
    }
    for (const auto& [denial, work] : d.UnlessDenied)
        if (!w.Session->HasRight(denial))
            ServerWantedAdd(w, work);
    return w;
}

// The columns of the table his work does not name of those withheld.
QStringList ServerWithheldFrom(const TServerWanted& w, const QString& table)
{
    QStringList out;
    const auto& d = ServerGrantDeclarations().Withheld;
    const auto found = d.find(table.toUpper());
    if (found == d.end())
        return out;
    const auto named = w.Columns.find(table.toUpper());
    for (const QString& c : found->second.first)
        if (named == w.Columns.end() || !named->second.contains(c.toUpper()))
            out << c;
    return out;
}

void ServerGrantPrivileges(TAppServerGrants::TGrants& grants, const QString& object, const QString& table, const QString& letters, const QSet<QString>& updates)
{
    for (const QString& c : updates)
        grants.insert({ object.toUpper(), u'U', 0, c });
    for (const QChar p : letters) {
        if (p == u'L') {
            grants.insert({ object.toUpper(), u'U', 0, TAppServerGrants::LockColumn(table).toUpper() });
            continue;
        }
        grants.insert({ object.toUpper(), p, 0, QString() });
    }
    // A whole update covers the lock's column.
    if (letters.contains(u'U'))
        std::erase_if(grants, [&](const TAppServerGrants::TGrant& g) { return g.Object == object.toUpper() && g.Privilege == u'U' && !g.Field.isEmpty(); });
}

// What the user is to hold among the company's relations as read.
TAppServerGrants::TGrants ServerGrantsWanted(const TServerWanted& w, const QStringList& relations)
{
    using TGrants = TAppServerGrants::TGrants;
    TGrants grants;
    if (!w.Active || w.Administrator)
        return grants;
    const TSQLRelationMap& views = w.Session->Views();
    for (const auto& [table, letters] : w.Privileges) {
        if (!relations.contains(table, Qt::CaseInsensitive))
            continue;
        const auto found = w.Updates.find(table);
        const QSet<QString> updates = found == w.Updates.end() ? QSet<QString>() : found->second;
        const QString view = views.Find(table);
        if (!view.isEmpty()) {
            // He reaches it through his view only (restricted, or withheld
            // from).
            if (relations.contains(view, Qt::CaseInsensitive))
                ServerGrantPrivileges(grants, view, table, letters, updates);
            continue;
        }
        // A table that withholds from him and that he has no view of yet
        // (the following makes it) he does not reach at all.
        if (!ServerWithheldFrom(w, table).isEmpty())
            continue;
        ServerGrantPrivileges(grants, table, table, letters, updates);
    }
    grants.insert({ TAppServerGuards::KeysProcedure(), u'X', 5, QString() });
    grants.insert({ TAppServerGuards::CodeUsesProcedure(), u'X', 5, QString() });
    // The runs' work tables: every user's runs write and read their own rows.
    for (const QString& relation : relations)
        if (TWorkTableList::Declares(relation))
            for (const QChar p : QStringLiteral("SIUD"))
                grants.insert({ relation.toUpper(), p, 0, QString() });
    return grants;
}

} // namespace

QString TAppServerGrants::TGrant::Text() const
{
    return ServerGrantClause(*this);
}

void TAppServerGrants::RegisterWork(const QString& right, const std::vector<TWork>& work)
{
    ServerGrantDeclarations().Work[right.toUpper()] = work;
}

void TAppServerGrants::RegisterCompanyWide(const QString& right, const std::vector<TWork>& work)
{
    ServerGrantDeclarations().CompanyWide[right.toUpper()] = work;
}

void TAppServerGrants::RegisterUnlessDenied(const QString& denial, const std::vector<TWork>& work)
{
    ServerGrantDeclarations().UnlessDenied[denial.toUpper()] = work;
}

void TAppServerGrants::RegisterWithheld(const QString& table, const QStringList& columns, const QString& view)
{
    ServerGrantDeclarations().Withheld[table.toUpper()] = { columns, view.toUpper() };
}

void TAppServerGrants::RegisterLockColumn(const QString& table, const QString& column)
{
    ServerGrantDeclarations().LockColumns[table.toUpper()] = column;
}

void TAppServerGrants::UnRegisterAll()
{
    ServerGrantDeclarations() = TServerGrantDeclarations();
}

QStringList TAppServerGrants::DeclaredRights()
{
    QStringList rights;
    const TServerGrantDeclarations& d = ServerGrantDeclarations();
    for (const auto* side : { &d.Work, &d.CompanyWide })
        for (const auto& [right, work] : *side)
            if (!right.isEmpty() && !rights.contains(right))
                rights << right;
    return rights;
}

std::vector<TAppServerGrants::TWork> TAppServerGrants::WorkOf(const QString& right)
{
    const auto& work = ServerGrantDeclarations().Work;
    const auto found = work.find(right.toUpper());
    return found == work.end() ? std::vector<TWork>() : found->second;
}

QStringList TAppServerGrants::WritersOf(const QString& table)
{
    QStringList writers;
    const TServerGrantDeclarations& d = ServerGrantDeclarations();
    for (const auto* side : { &d.Work, &d.CompanyWide })
        for (const auto& [right, work] : *side)
            for (const TWork& item : work)
                if (item.Table.compare(table, Qt::CaseInsensitive) == 0
                    && (item.Privileges.contains(u'I') || item.Privileges.contains(u'U') || item.Privileges.contains(u'D')) && !writers.contains(right))
                    writers << right;
    return writers;
}

QStringList TAppServerGrants::ReadersOfWithheld(const QString& table, const QString& column)
{
    QStringList readers;
    const TServerGrantDeclarations& d = ServerGrantDeclarations();
    for (const auto* side : { &d.Work, &d.CompanyWide, &d.UnlessDenied })
        for (const auto& [right, work] : *side)
            for (const TWork& item : work)
                if (item.Table.compare(table, Qt::CaseInsensitive) == 0 && item.Columns.contains(column, Qt::CaseInsensitive) && !readers.contains(right))
                    readers << right;
    return readers;
}

QStringList TAppServerGrants::Withheld(const QString& table)
{
    const auto& d = ServerGrantDeclarations().Withheld;
    const auto found = d.find(table.toUpper());
    return found == d.end() ? QStringList() : found->second.first;
}

QString TAppServerGrants::WithholdingView(const QString& table)
{
    const auto& d = ServerGrantDeclarations().Withheld;
    const auto found = d.find(table.toUpper());
    return found == d.end() ? QString() : found->second.second;
}

QString TAppServerGrants::LockColumn(const QString& table)
{
    const auto& d = ServerGrantDeclarations().LockColumns;
    const auto found = d.find(table.toUpper());
    return found == d.end() ? QString() : found->second;
}

QString TAppServerGrants::Fingerprint()
{
    QStringList text;
    const TServerGrantDeclarations& d = ServerGrantDeclarations();
    const auto works = [&](const char* kind, const std::map<QString, std::vector<TWork>>& side) {
        for (const auto& [right, work] : side)
            for (const TWork& item : work)
                text << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(QLatin1String(kind), right, item.Table.toUpper(), item.Privileges, item.Columns.join(u','), item.Updates.join(u','));
    };
    works("work", d.Work);
    works("wide", d.CompanyWide);
    works("unless", d.UnlessDenied);
    for (const auto& [table, withheld] : d.Withheld)
        text << QStringLiteral("withheld %1 %2 %3").arg(table, withheld.first.join(u','), withheld.second);
    for (const auto& [table, column] : d.LockColumns)
        text << QStringLiteral("lock %1 %2").arg(table, column);
    return QString::fromLatin1(QCryptographicHash::hash(text.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool TAppServerGrants::IsAdministrator(const IDBConnectionPtr& connection, const QString& user)
{
    return TAppUsers::Maintainers(connection).contains(user.trimmed(), Qt::CaseInsensitive);
}

QStringList TAppServerGrants::WithheldFrom(const IDBConnectionPtr& connection, const QString& user, const QString& table)
{
    const TServerWanted w = ServerWantedOf(connection, user);
    if (!w.Active || w.Administrator)
        return {};
    return ServerWithheldFrom(w, table);
}

TAppServerGrants::TGrants TAppServerGrants::Wanted(const IDBConnectionPtr& connection, const QString& user)
{
    return ServerGrantsWanted(ServerWantedOf(connection, user), ServerGrantRelations(connection));
}

TAppServerGrants::TGrants TAppServerGrants::Held(const IDBConnectionPtr& connection, const QString& user)
{
    TGrants grants;
    for (const auto& [g, grantor] : ServerGrantsHeld(connection, user))
        grants.insert(g);
    return grants;
}

namespace {

// What the following of some users reads once: the company's relations
// (read again once a user's views were made), what the views hold, kept up
// to date with what the following grants them, and the server's users.
struct TServerFollowing {
    std::optional<QStringList> Relations;
    // What each of the users' views met holds whole, read once a view.
    std::map<QString, std::set<QString>> ViewsHold;
    std::map<QString, std::pair<bool, bool>> ServerUsers; // name -> (administrator, active)
    bool Narrowed = false;
};

// The tables the view holds every privilege on (what a user's view of
// employees' rows is granted to read and write its tables).
std::set<QString>& ServerGrantsOfView(const IDBConnectionPtr& c, TServerFollowing& following, const QString& view)
{
    const auto [at, fresh] = following.ViewsHold.try_emplace(view.toUpper());
    if (fresh)
        for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? AND RDB$USER_TYPE = 1 "
                                                "AND RDB$PRIVILEGE IN ('S', 'I', 'U', 'D') GROUP BY 1 HAVING COUNT(DISTINCT RDB$PRIVILEGE) = 4"),
                 { TVariant(view.toUpper()) });
             !ds->Eof(); ds->Next())
            at->second.insert(ds->Field(0)->AsString().toUpper());
    return at->second;
}

// The user's views of the employee's record and of the tables of
// employees' rows as his restriction and his rights' withheld columns
// want them: made again when they are not (an upgrade's columns, a right
// given or taken); answers whether it made any.
bool ServerGrantFollowEmployees(const IDBConnectionPtr& connection, const QString& user, const TServerWanted& w)
{
    const QStringList employees = TAppUsers::Setting(connection, user).Employees;
    const QStringList withheld = w.Active && !w.Administrator ? ServerWithheldFrom(w, QStringLiteral("HR_EMP")) : QStringList();
    const QString view = TUserEmployeeRestriction::EmployeeView(connection, user);
    if (!w.Active) {
        if (view.isEmpty())
            return false;
        TUserEmployeeRestriction::Clear(connection, user);
        return true;
    }
    if (employees.isEmpty() && withheld.isEmpty()) {
        if (view.isEmpty())
            return false;
        TUserEmployeeRestriction::Clear(connection, user);
        return true;
    }
    const ISQLClausePtr condition = employees.isEmpty() ? ISQLClausePtr() : ISQLClausePtr(std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), employees));
    if (!view.isEmpty() && TUserEmployeeRestriction::Stands(connection, user, condition, withheld))
        return false;
    if (condition)
        TUserEmployeeRestriction::Set(connection, user, condition, withheld);
    else
        TUserEmployeeRestriction::Withhold(connection, user, withheld);
    return true;
}

// His view of each table withheld from him through a view of the schema's
// (the profile's), recorded as his restricted views are.
void ServerGrantFollowShared(const IDBConnectionPtr& connection, const QString& code, const TServerWanted& w)
{
    for (const auto& [table, withheld] : ServerGrantDeclarations().Withheld) {
        if (withheld.second.isEmpty())
            continue;
        const bool wanted = w.Active && !w.Administrator && !ServerWithheldFrom(w, table).isEmpty();
        const IDSPtr row = connection->Open(QStringLiteral("SELECT AutoKey, ViewName FROM SY_VIEW WHERE Code = ? AND FilterKey = 0 AND ObjectID = ?"),
            { TVariant(code), TVariant(table) });
        const bool stands = !row->Eof() && row->Field(1)->AsString().trimmed().compare(withheld.second, Qt::CaseInsensitive) == 0;
        const int64_t key = row->Eof() ? 0 : row->Field(0)->AsInt64();
        row->Close();
        if (wanted == stands && (wanted || key == 0))
            continue;
        if (key != 0)
            connection->Execute(QStringLiteral("DELETE FROM SY_VIEW WHERE AutoKey = ?"), { TVariant(key) });
        if (wanted)
            connection->Execute(QStringLiteral("INSERT INTO SY_VIEW (AutoKey, Code, FilterKey, ViewName, ObjectID, StateSet, RowVer) VALUES (?, ?, 0, ?, ?, 1, 0)"),
                { TVariant(connection->NextValue(QStringLiteral("SY_VIEW"))), TVariant(code), TVariant(withheld.second), TVariant(table) });
    }
}

// The rows the guards read of what the user is held to.
void ServerGrantFollowHeld(const IDBConnectionPtr& connection, const QString& user, const TServerWanted& w)
{
    const QString name = TFBServerUsers::UserName(user);
    std::set<std::pair<QString, QString>> wanted;
    if (w.Active && !w.Administrator) {
        for (const QString& right : w.Rights)
            wanted.emplace(QStringLiteral("R"), right);
        if (const QStringList employees = TAppUsers::Setting(connection, user).Employees; !employees.isEmpty()) {
            wanted.emplace(QStringLiteral("X"), QString());
            for (const QString& e : employees)
                wanted.emplace(QStringLiteral("E"), e.trimmed());
        }
    }
    std::map<std::pair<QString, QString>, int64_t> held;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT AutoKey, TRIM(Kind), TRIM(Item) FROM SY_USER_HELD WHERE UserName = ?"), { TVariant(name) });
         !ds->Eof(); ds->Next())
        held.emplace(std::pair { ds->Field(1)->AsString(), ds->Field(2)->AsString() }, ds->Field(0)->AsInt64());
    for (const auto& [row, key] : held)
        if (!wanted.contains(row))
            connection->Execute(QStringLiteral("DELETE FROM SY_USER_HELD WHERE AutoKey = ?"), { TVariant(key) });
    for (const auto& row : wanted)
        if (!held.contains(row))
            connection->Execute(QStringLiteral("INSERT INTO SY_USER_HELD (AutoKey, UserName, Kind, Item) VALUES (?, ?, ?, ?)"),
                { TVariant(connection->NextValue(QStringLiteral("SY_USER_HELD"))), TVariant(name), TVariant(row.first), TVariant(row.second) });
}

// One user's grants brought into step.
void ServerGrantFollow(const IDBConnectionPtr& connection, const QString& user, TServerFollowing& following)
{
    const QString name = TFBServerUsers::UserName(user);
    const QString to = TFBServerUsers::Quoted(user);
    TServerWanted w = ServerWantedOf(connection, user);
    bool narrowed = false;
    if (ServerGrantFollowEmployees(connection, user, w)) {
        following.Relations.reset();
        w = ServerWantedOf(connection, user);
        narrowed = true;
    }
    ServerGrantFollowShared(connection, user.trimmed(), w);
    if (w.Active)
        w.Session = TDataSnapSession::Open(connection, user);
    ServerGrantFollowHeld(connection, user, w);
    if (!following.Relations)
        following.Relations = ServerGrantRelations(connection);
    const TAppServerGrants::TGrants wanted = ServerGrantsWanted(w, *following.Relations);
    const auto held = ServerGrantsHeld(connection, user);
    for (const auto& [g, grantor] : held)
        if (!wanted.contains(g)) {
            connection->Execute(QStringLiteral("REVOKE %1 FROM USER %2 GRANTED BY %3").arg(ServerGrantClause(g), to, ServerGrantQuoted(grantor)));
            // An administrator works through his role: a grant of his own
            // taken back takes nothing from his open connections.
            narrowed = narrowed || !(w.Active && w.Administrator);
        }
    for (const TAppServerGrants::TGrant& g : wanted)
        if (!held.contains(g))
            connection->Execute(QStringLiteral("GRANT %1 TO USER %2").arg(ServerGrantClause(g), to));
    // A view reads its table with its own grants, whoever made it; a view
    // of employees' rows selects them by the employees' table (and lines by
    // their master's). Every view of his holds the same on HR_EMP as his
    // view of the record: the server keeps, for the rest of his connection,
    // the first check of a table reached through any of his views. A view
    // writes only its own table, so this gives no view more than it can use.
    if (w.Active && w.Session) {
        const auto grantToView = [&](const QString& table, const QString& view) {
            if (ServerGrantsOfView(connection, following, view).insert(table.toUpper()).second)
                connection->Execute(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE %1 TO VIEW %2")
                                        .arg(ServerGrantQuoted(table.toUpper()), ServerGrantQuoted(view.toUpper())));
        };
        const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New();
        const std::vector<TEmployeeRowsTable> lines = maker ? maker->EmployeeTables() : std::vector<TEmployeeRowsTable>();
        for (const QString& table : w.Session->Views().Tables()) {
            const QString view = w.Session->Views().Find(table);
            if (!TUniqueName::IsUnique(view, QStringLiteral("V_")))
                continue;
            grantToView(table, view);
            grantToView(QStringLiteral("HR_EMP"), view);
            for (const TEmployeeRowsTable& t : lines)
                if (t.IsLines() && t.Table.compare(table, Qt::CaseInsensitive) == 0)
                    grantToView(t.MasterTable, view);
        }
    }
    // The administrator's role on the server goes with the right to
    // maintain users; an inactive user's login is inactive.
    const bool administrator = w.Active && w.Administrator;
    const bool makes = w.Active && !administrator;
    const bool mayCreate = connection
                               ->Open(QStringLiteral("SELECT COUNT(*) FROM RDB$USER_PRIVILEGES WHERE RDB$USER = ? AND RDB$USER_TYPE = 8 AND RDB$PRIVILEGE = 'C' "
                                                     "AND RDB$RELATION_NAME = 'SQL$TABLES'"),
                                   { TVariant(name) })
                               ->Field(0)
                               ->AsInteger()
        > 0;
    // His runs' work tables are his to make (TS$WORK_TABLES keeps him to them).
    if (makes && !mayCreate)
        connection->Execute(QStringLiteral("GRANT CREATE TABLE TO USER %1").arg(to));
    else if (!makes && mayCreate) {
        connection->Execute(QStringLiteral("REVOKE CREATE TABLE FROM USER %1").arg(to));
        narrowed = true;
    }
    // A user removed has his login dropped by the same save (the server
    // drops it as the save commits, after whatever else the save asked of
    // it, so it is not to be changed here).
    if (const auto found = following.ServerUsers.find(name); w.Exists && found != following.ServerUsers.end()) {
        const auto [wasAdministrator, wasActive] = found->second;
        if (wasAdministrator != administrator) {
            TFBServerUsers::SetAdministrator(connection, user, administrator);
            narrowed = narrowed || !administrator;
        }
        if (wasActive != w.Active) {
            TFBServerUsers::SetActive(connection, user, w.Active);
            narrowed = narrowed || !w.Active;
        }
        found->second = { administrator, w.Active };
    }
    // What was taken away binds his open connections too.
    if (narrowed)
        TFBServerUsers::EndConnections(connection, user);
}

// Whatever is granted to PUBLIC or to a role, and any role but the
// server's own: none of the program's making. What the server grants every
// user of its own objects (its users' view, through which each changes his
// own password) stays.
void ServerGrantNoneToAll(const IDBConnectionPtr& connection)
{
    struct TAllGrant {
        QString Object, Privilege, Grantor, Field, User;
        int Type, UserType;
    };
    std::vector<TAllGrant> grants;
    // PUBLIC's and each role's by the index of grantees, not a scan of
    // every user's grants.
    const QString columns = QStringLiteral("SELECT TRIM(P.RDB$RELATION_NAME), TRIM(P.RDB$PRIVILEGE), TRIM(P.RDB$GRANTOR), TRIM(P.RDB$FIELD_NAME), TRIM(P.RDB$USER), "
                                           "P.RDB$OBJECT_TYPE, P.RDB$USER_TYPE FROM ");
    const QString own = QStringLiteral(" AND P.RDB$RELATION_NAME NOT STARTING WITH 'RDB$' AND P.RDB$RELATION_NAME NOT STARTING WITH 'PLG$'");
    for (IDSPtr ds = connection->Open(columns + QStringLiteral("RDB$USER_PRIVILEGES P WHERE P.RDB$USER = 'PUBLIC'") + own + QStringLiteral(" UNION ALL ") + columns
             + QStringLiteral("RDB$ROLES R JOIN RDB$USER_PRIVILEGES P ON P.RDB$USER = R.RDB$ROLE_NAME WHERE P.RDB$USER_TYPE = 13") + own);
         !ds->Eof(); ds->Next())
        grants.push_back({ ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->IsNull() ? QString() : ds->Field(3)->AsString(),
            ds->Field(4)->AsString(), ds->Field(5)->AsInteger(), ds->Field(6)->AsInteger() });
    for (const TAllGrant& g : grants) {
        const QString to = g.UserType == 13 ? QStringLiteral("ROLE %1").arg(ServerGrantQuoted(g.User)) : QStringLiteral("PUBLIC");
        const QString kind = g.Type == 5 ? QStringLiteral("PROCEDURE") : g.Type == 14 ? QStringLiteral("GENERATOR") : g.Type == 7 ? QStringLiteral("EXCEPTION")
            : g.Type == 15 ? QStringLiteral("FUNCTION") : g.Type == 18 ? QStringLiteral("PACKAGE") : QStringLiteral("TABLE");
        const QString field = g.Field.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ServerGrantQuoted(g.Field));
        const QChar p = g.Privilege.isEmpty() ? QChar() : g.Privilege.at(0);
        const QString word = p == u'S' ? QStringLiteral("SELECT") : p == u'I' ? QStringLiteral("INSERT") : p == u'U' ? QStringLiteral("UPDATE")
            : p == u'D' ? QStringLiteral("DELETE") : p == u'R' ? QStringLiteral("REFERENCES") : p == u'X' ? QStringLiteral("EXECUTE") : QStringLiteral("USAGE");
        try {
            connection->Execute(QStringLiteral("REVOKE %1%2 ON %3 %4 FROM %5 GRANTED BY %6").arg(word, field, kind, ServerGrantQuoted(g.Object), to, ServerGrantQuoted(g.Grantor)));
        } catch (const EDBError&) {
            // A privilege of a kind a revoke cannot name this way is left to
            // the open's judgement of the company.
        }
    }
    QStringList roles;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(RDB$ROLE_NAME) FROM RDB$ROLES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
         !ds->Eof(); ds->Next())
        roles << ds->Field(0)->AsString();
    for (const QString& role : roles)
        connection->Execute(QStringLiteral("DROP ROLE %1").arg(ServerGrantQuoted(role)));
}

// The record of the last following of every user: of which declarations
// and guards, over which relations (and the withheld tables' columns). A
// change of users is followed in its own transaction, so only another
// program's declarations or an upgraded schema put the users out of step.
constexpr char kServerGrantsFollowed[] = "Users.Followed";

QString ServerGrantsStanding(const IDBConnectionPtr& connection)
{
    QStringList text { TAppServerGrants::Fingerprint() };
    for (const TAppServerGuards::TObject& o : TAppServerGuards::Objects(connection))
        text << o.Name << o.Source;
    // The users' own views come and go with the users, whose changes are
    // followed as they are made.
    for (const QString& r : ServerGrantRelations(connection))
        if (!TUniqueName::IsUnique(r, QStringLiteral("V_")))
            text << r;
    for (const auto& [table, withheld] : ServerGrantDeclarations().Withheld)
        for (const TFieldDef& f : connection->GetFieldDefs(table))
            text << table + u'.' + f.Name;
    return QString::fromLatin1(QCryptographicHash::hash(text.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

void ServerGrantsFollowUsers(const IDBConnectionPtr& connection, const QStringList& users)
{
    TServerFollowing following;
    for (const TFBServerUsers::TUser& u : TFBServerUsers::Users(connection))
        following.ServerUsers[u.Name] = { u.Administrator, u.Active };
    QStringList done;
    for (const QString& user : users) {
        const QString code = user.trimmed();
        if (code.isEmpty() || done.contains(code, Qt::CaseInsensitive))
            continue;
        done << code;
        ServerGrantFollow(connection, code, following);
    }
}

// The codes of SY_USER.
QStringList ServerGrantsEveryUser(const IDBConnectionPtr& connection)
{
    QStringList users;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT Code FROM SY_USER ORDER BY Code")); !ds->Eof(); ds->Next())
        users << ds->Field(0)->AsString().trimmed();
    return users;
}

} // namespace

void TAppServerGrants::Follow(const IDBConnectionPtr& connection, const QStringList& users)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    TAppServerGuards::Keep(connection);
    ServerGrantsFollowUsers(connection, users);
}

void TAppServerGrants::FollowAll(const IDBConnectionPtr& connection)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    TAppServerGuards::Keep(connection);
    ServerGrantNoneToAll(connection);
    // Rows of what a user is held to that no user of SY_USER has any more.
    const QStringList users = ServerGrantsEveryUser(connection);
    QStringList names;
    for (const QString& u : users)
        names << TFBServerUsers::UserName(u);
    QStringList gone;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT TRIM(UserName) FROM SY_USER_HELD")); !ds->Eof(); ds->Next())
        if (!names.contains(ds->Field(0)->AsString()))
            gone << ds->Field(0)->AsString();
    for (const QString& g : gone)
        connection->Execute(QStringLiteral("DELETE FROM SY_USER_HELD WHERE UserName = ?"), { TVariant(g) });
    // A user of the server whose row the company no longer has (removed
    // otherwise than by a save of the Users screen, which drops his login)
    // holds nothing either: his grants go and his login is made inactive.
    QStringList stray;
    for (const TFBServerUsers::TUser& u : TFBServerUsers::Users(connection))
        if (!u.Administrator && !names.contains(u.Name)) {
            stray << u.Name;
            if (u.Active) {
                TFBServerUsers::SetActive(connection, u.Name, false);
                TFBServerUsers::EndConnections(connection, u.Name);
            }
        }
    ServerGrantsFollowUsers(connection, users + stray);
    TDBRegistry(connection).Set(QString::fromLatin1(kServerGrantsFollowed), ServerGrantsStanding(connection));
}

bool TAppServerGrants::KeepInStep(const IDBConnectionPtr& connection)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return false;
    // The guards stand as the program makes them whatever happened to them
    // (a restored copy, an open that removed what was not the program's).
    TAppServerGuards::Keep(connection);
    const IDSPtr row = connection->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { TVariant(QString::fromLatin1(kServerGrantsFollowed)) });
    const QString recorded = row->Eof() ? QString() : row->Field(0)->AsString();
    row->Close();
    if (!recorded.isEmpty() && recorded == ServerGrantsStanding(connection))
        return false;
    FollowAll(connection);
    return true;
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

// Every change of users, groups, rights and restrictions brings the
// grants of the users it names into step, in its transaction, when an
// administrator made it.
bool gServerGrantsFollowing = false;

const bool kServerGrantsHook = [] {
    TDataSnapSession::SetUsersChangedFollower([](const IDBConnectionPtr& connection, const QStringList* users) {
        // A view of a user's that the following makes marks the change
        // again: what follows from it is already under way.
        if (gServerGrantsFollowing || !TFBServerUsers::OwnUsers(connection) || !TFBServerUsers::IsAdministrator(connection))
            return;
        gServerGrantsFollowing = true;
        const std::shared_ptr<void> done(nullptr, [](void*) { gServerGrantsFollowing = false; });
        if (users)
            TAppServerGrants::Follow(connection, *users);
        else
            TAppServerGrants::FollowAll(connection);
    });
    return true;
}();

} // namespace
