#include "App.ServerGrants.h"

#include <QtCore/QCryptographicHash>

#include <map>
#include <optional>
#include <set>

#include "App.EmployeeViews.h"
#include "App.ServerGuards.h"
#include "App.ServerWork.h"
#include "App.Shell.ResStr.h"
#include "App.UserEmployeeRestriction.h"
#include "App.Users.h"
#include "DB.Registry.h"
#include "DB.ServerUsers.h"
#include "DB.WorkTables.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Session.h"

namespace {

QString ServerGrantQuoted(const QString& name)
{
    return TFBServerUsers::QuotedName(name);
}

// The object of a privilege as a grant or a revoke names it: "TABLE
// \"HR_EMP\""; for the right to make objects of a kind, "TABLE".
QString ServerGrantObject(const TAppServerGrants::TGrant& g)
{
    return TFBServerUsers::GrantObject(g.Privilege, g.Type, g.Object);
}

// "UPDATE ON TABLE \"SY_USER\""; a role's membership names the role.
QString ServerGrantClause(const TAppServerGrants::TGrant& g)
{
    if (g.Privilege == u'M')
        return ServerGrantQuoted(g.Object);
    if (TFBServerUsers::IsDDLPrivilege(g.Privilege))
        return TFBServerUsers::PrivilegeWord(g.Privilege) + u' ' + ServerGrantObject(g);
    const QString field = g.Field.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(ServerGrantQuoted(g.Field));
    return QStringLiteral("%1%2 ON %3").arg(TFBServerUsers::PrivilegeWord(g.Privilege), field, ServerGrantObject(g));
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

// Every privilege the user holds with who granted it, role memberships and
// the rights to make objects included; what he holds as the owner of an
// object (none of the program's) is that object's and goes with it.
std::map<TAppServerGrants::TGrant, QString> ServerGrantsHeld(const IDBConnectionPtr& c, const QString& user)
{
    std::map<TAppServerGrants::TGrant, QString> held;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$PRIVILEGE), RDB$OBJECT_TYPE, TRIM(RDB$FIELD_NAME), TRIM(RDB$GRANTOR) "
                                            "FROM RDB$USER_PRIVILEGES P WHERE RDB$USER = ? AND RDB$USER_TYPE = 8 "
                                            "AND (RDB$PRIVILEGE = 'M' OR (RDB$RELATION_NAME NOT STARTING WITH 'RDB$' AND RDB$RELATION_NAME NOT STARTING WITH 'MON$' "
                                            "AND RDB$RELATION_NAME NOT STARTING WITH 'SEC$' AND RDB$RELATION_NAME NOT STARTING WITH 'PLG$')) "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER) "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$PROCEDURES R WHERE R.RDB$PROCEDURE_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER) "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$GENERATORS R WHERE R.RDB$GENERATOR_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER) "
                                            "AND NOT EXISTS (SELECT 1 FROM RDB$EXCEPTIONS R WHERE R.RDB$EXCEPTION_NAME = P.RDB$RELATION_NAME AND R.RDB$OWNER_NAME = P.RDB$USER)"),
             { TVariant(TFBServerUsers::UserName(user)) });
         !ds->Eof(); ds->Next()) {
        const QString privilege = ds->Field(1)->AsString();
        if (privilege.isEmpty())
            continue;
        const TAppServerGrants::TGrant g { ds->Field(0)->AsString(), privilege.at(0), ds->Field(2)->AsInteger(),
            ds->Field(3)->IsNull() ? QString() : ds->Field(3)->AsString() };
        held.emplace(g, ds->Field(4)->AsString());
    }
    return held;
}

// What the following of some users reads once: the program's work, the
// columns it withholds, the company's relations, the tables of employees'
// rows, the server's users.
struct TServerWork {
    std::vector<TAppWorkUnit> Units;
    std::map<QString, QStringList> Withheld;
    std::map<QString, QStringList> KeyedWithheld;
    QStringList Relations;
    std::set<QString> EmployeeTables;
    std::map<QString, std::pair<bool, bool>> ServerUsers; // name -> (administrator, active)
};

TServerWork ServerWorkNow(const IDBConnectionPtr& connection, bool users = false)
{
    TServerWork work;
    work.Units = TAppServerWork::Units(connection);
    work.Withheld = TAppServerWork::Withheld(work.Units);
    work.KeyedWithheld = TAppServerWork::KeyedWithheld();
    work.Relations = ServerGrantRelations(connection);
    for (const TEmployeeRowsTable& t : TEmployeeViews::Tables())
        work.EmployeeTables.insert(t.Table.toUpper());
    if (users)
        for (const TFBServerUsers::TUser& u : TFBServerUsers::Users(connection))
            work.ServerUsers[u.Name] = { u.Administrator, u.Active };
    return work;
}

// What a user is to hold.
struct TServerWanted {
    bool Exists = false;
    bool Active = false;
    bool Administrator = false;
    bool Restricted = false;
    TDataSnapSessionPtr Session;
    QStringList Rights; // every item he holds, upper case
    TDBReach Reach;
    std::map<QString, QStringList> Withheld; // table -> columns kept from him
};

// Whether the user has his row in the company, and whether it is active.
std::pair<bool, bool> ServerUserActive(const IDBConnectionPtr& connection, const QString& user)
{
    const auto active = connection->Open(QStringLiteral("SELECT IsActive FROM SY_USER WHERE UPPER(Code) = UPPER(?)"), { TVariant(user.trimmed()) });
    if (active->Eof())
        return { false, false };
    return { true, active->Field(0)->IsNull() || active->Field(0)->AsInteger() != 0 };
}

bool ServerUnitUsed(const TAppWorkUnit& unit, const TServerWanted& w)
{
    if (unit.EveryEmployee && w.Restricted)
        return false;
    if (!unit.Unless.isEmpty() && w.Session->HasRight(unit.Unless))
        return false;
    const TAccessRight access(w.Session);
    for (const QStringList& any : unit.Needs)
        if (std::none_of(any.begin(), any.end(), [&](const QString& right) { return access.HasRight(right); }))
            return false;
    return true;
}

TServerWanted ServerWantedOf(const IDBConnectionPtr& connection, const QString& user, const TServerWork& work)
{
    TServerWanted w;
    std::tie(w.Exists, w.Active) = ServerUserActive(connection, user);
    if (!w.Active)
        return w;
    w.Administrator = TAppServerGrants::IsAdministrator(connection, user);
    if (w.Administrator)
        return w;
    w.Session = TDataSnapSession::Open(connection, user);
    w.Restricted = !TAppUsers::Setting(connection, user).Employees.isEmpty();
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items())
        if (item.Rights != 0 && w.Session->HasRight(item.ID))
            w.Rights << item.ID.toUpper();
    for (const TAppWorkUnit& unit : work.Units)
        if (ServerUnitUsed(unit, w))
            w.Reach.Add(unit.Reach);
    for (const auto& [table, columns] : work.Withheld) {
        const TDBReach::TTable* reached = w.Reach.Find(table);
        if (!reached)
            continue;
        QStringList kept;
        for (const QString& c : columns)
            if (!reached->Columns.contains(c.toUpper()))
                kept << c;
        if (!kept.isEmpty())
            w.Withheld[table] = kept;
    }
    for (const auto& [table, columns] : work.KeyedWithheld)
        if (const TDBReach::TTable* reached = w.Reach.Find(table); reached && reached->KeysOnly)
            for (const QString& c : columns)
                if (!w.Withheld[table].contains(c, Qt::CaseInsensitive))
                    w.Withheld[table] << c;
    return w;
}

// The relation he reaches the table through: the program's view of his
// shape where he is restricted (a table of employees' rows) or kept from
// some of its columns; the table itself otherwise.
QString ServerGrantRelationOf(const TServerWanted& w, const TServerWork& work, const QString& table)
{
    const auto kept = w.Withheld.find(table);
    const bool restricted = w.Restricted && work.EmployeeTables.contains(table);
    if (!restricted && kept == w.Withheld.end())
        return table;
    return TEmployeeViews::Name(table, kept == w.Withheld.end() ? QStringList() : kept->second).toUpper();
}

// What the user is to hold: whole tables' privileges (a column's would
// stop the server honouring every other user's on the table once taken
// back), the program's procedures, nothing of the key series.
TAppServerGrants::TGrants ServerGrantsWanted(const TServerWanted& w, const TServerWork& work)
{
    using TGrants = TAppServerGrants::TGrants;
    TGrants grants;
    if (!w.Active || w.Administrator)
        return grants;
    for (const auto& [table, t] : w.Reach.Tables()) {
        if (!work.Relations.contains(table, Qt::CaseInsensitive))
            continue;
        const QString relation = ServerGrantRelationOf(w, work, table);
        for (const QChar p : t.Privileges)
            grants.insert({ relation, p == u'L' ? QChar(u'U') : p, 0, QString() });
        if (!t.Updates.isEmpty())
            grants.insert({ relation, u'U', 0, QString() });
    }
    for (const QString& procedure : TAppServerGuards::UsersProcedures())
        grants.insert({ procedure, u'X', 5, QString() });
    return grants;
}

// The digest of a set of grants, as the user's row of kind 'G' keeps it.
QString ServerGrantsDigest(const TAppServerGrants::TGrants& grants)
{
    QStringList text;
    for (const TAppServerGrants::TGrant& g : grants)
        text << g.Text();
    return QString::fromLatin1(QCryptographicHash::hash(text.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The rows the guards read of what the user is held to, but his
// restriction's: his rights, the registry rows he writes, the tables he
// only holds or changes some columns of, his grants' digest.
void ServerGrantFollowHeld(const IDBConnectionPtr& connection, const QString& user, const TServerWanted& w, const TAppServerGrants::TGrants& grants)
{
    const QString name = TFBServerUsers::UserName(user);
    std::set<std::pair<QString, QString>> wanted;
    if (w.Active && !w.Administrator) {
        for (const QString& right : w.Rights)
            wanted.emplace(QStringLiteral("R"), right);
        for (const auto& [table, t] : w.Reach.Tables()) {
            for (QString row : t.Rows)
                wanted.emplace(QStringLiteral("N"), row.replace(QLatin1String("<user>"), name).left(40));
            const bool whole = t.Privileges.contains(u'U');
            if (!whole && (t.Privileges.contains(u'L') || !t.Updates.isEmpty())) {
                wanted.emplace(QStringLiteral("C"), table + u'.');
                for (const QString& column : t.Updates)
                    wanted.emplace(QStringLiteral("C"), (table + u'.' + column).left(40));
            }
        }
        wanted.emplace(QStringLiteral("G"), ServerGrantsDigest(grants));
    }
    std::map<std::pair<QString, QString>, int64_t> held;
    for (IDSPtr ds = connection->Open(QStringLiteral("SELECT AutoKey, TRIM(Kind), TRIM(Item) FROM SY_USER_HELD WHERE UserName = ? AND Kind IN ('R', 'N', 'C', 'G')"),
             { TVariant(name) });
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
void ServerGrantFollow(const IDBConnectionPtr& connection, const QString& user, TServerWork& work)
{
    const QString name = TFBServerUsers::UserName(user);
    const QString to = TFBServerUsers::Quoted(user);
    const TServerWanted w = ServerWantedOf(connection, user, work);
    bool narrowed = false;
    // His views: of his shape where his work keeps columns from him, none
    // when he holds nothing or everything.
    if (w.Active && !w.Administrator)
        TUserEmployeeRestriction::Withhold(connection, user, w.Withheld);
    else if (w.Exists && !w.Active)
        TUserEmployeeRestriction::Forget(connection, user);
    else if (w.Exists)
        TUserEmployeeRestriction::Withhold(connection, user, {});
    const TAppServerGrants::TGrants wanted = ServerGrantsWanted(w, work);
    // A view of a shape met for the first time is made by the pointing
    // above: the relations are read again when one is missing.
    for (const TAppServerGrants::TGrant& g : wanted)
        if (g.Type == 0 && !work.Relations.contains(g.Object, Qt::CaseInsensitive)) {
            work.Relations = ServerGrantRelations(connection);
            break;
        }
    ServerGrantFollowHeld(connection, user, w, wanted);
    const auto held = ServerGrantsHeld(connection, user);
    // Whatever is more goes, whoever granted it; but the administrator's
    // membership of the server's administrator role, which makes him it.
    const bool administrator = w.Active && w.Administrator;
    for (const auto& [g, grantor] : held)
        if (!wanted.contains(g) && !(administrator && g.Privilege == u'M' && g.Object == TFBServerUsers::AdminRole())) {
            connection->Execute(QStringLiteral("REVOKE %1 FROM USER %2 GRANTED BY %3").arg(ServerGrantClause(g), to, ServerGrantQuoted(grantor)));
            // An administrator works through his role: a grant of his own
            // taken back takes nothing from his open connections.
            narrowed = narrowed || !(w.Active && w.Administrator);
        }
    for (const TAppServerGrants::TGrant& g : wanted)
        if (!held.contains(g) && (g.Type != 0 || work.Relations.contains(g.Object, Qt::CaseInsensitive)))
            connection->Execute(QStringLiteral("GRANT %1 TO USER %2").arg(ServerGrantClause(g), to));
    // The administrator's role on the server goes with the right to
    // maintain users; an inactive user's login is inactive. A user made in
    // this transaction is not yet among the server's users: his login is
    // made as the save commits, as the following sets it now.
    if (!w.Exists)
        return;
    const auto found = work.ServerUsers.find(name);
    const bool made = found == work.ServerUsers.end() && TFBServerUsers::MadeNow(connection, user);
    if (found != work.ServerUsers.end() || made) {
        const auto [wasAdministrator, wasActive] = found != work.ServerUsers.end() ? found->second : std::pair { false, true };
        if (wasAdministrator != administrator) {
            TFBServerUsers::SetAdministrator(connection, user, administrator);
            narrowed = narrowed || !administrator;
        }
        if (wasActive != w.Active) {
            TFBServerUsers::SetActive(connection, user, w.Active);
            narrowed = narrowed || !w.Active;
        }
        work.ServerUsers[name] = { administrator, w.Active };
    }
    // What was taken away binds his open connections too.
    if (narrowed)
        TFBServerUsers::EndConnections(connection, user);
}

// Whatever is granted to PUBLIC or to a role, and any role but the
// server's own: none of the program's making. What the server grants every
// user of its own objects (its users' view, through which each changes his
// own password) stays, and so does every user's share of the runs' work
// tables.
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
    const QString own = QStringLiteral(" AND P.RDB$RELATION_NAME NOT STARTING WITH 'RDB$' AND P.RDB$RELATION_NAME NOT STARTING WITH 'PLG$' "
                                       "AND P.RDB$RELATION_NAME NOT STARTING WITH 'MON$' AND P.RDB$RELATION_NAME NOT STARTING WITH 'SEC$'");
    for (IDSPtr ds = connection->Open(columns + QStringLiteral("RDB$USER_PRIVILEGES P WHERE P.RDB$USER = 'PUBLIC'") + own + QStringLiteral(" UNION ALL ") + columns
             + QStringLiteral("RDB$ROLES R JOIN RDB$USER_PRIVILEGES P ON P.RDB$USER = R.RDB$ROLE_NAME WHERE P.RDB$USER_TYPE = 13") + own);
         !ds->Eof(); ds->Next())
        grants.push_back({ ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->IsNull() ? QString() : ds->Field(3)->AsString(),
            ds->Field(4)->AsString(), ds->Field(5)->AsInteger(), ds->Field(6)->AsInteger() });
    for (const TAllGrant& g : grants) {
        if (g.UserType != 13 && g.Type == 0 && g.Field.isEmpty() && !g.Privilege.isEmpty() && TWorkTables::IsShareGrant(g.Object, g.Privilege.at(0)))
            continue;
        const QString to = g.UserType == 13 ? QStringLiteral("ROLE %1").arg(ServerGrantQuoted(g.User)) : QStringLiteral("PUBLIC");
        const TAppServerGrants::TGrant grant { g.Object, g.Privilege.isEmpty() ? QChar() : g.Privilege.at(0), g.Type, g.Field };
        try {
            connection->Execute(QStringLiteral("REVOKE %1 FROM %2 GRANTED BY %3").arg(ServerGrantClause(grant), to, ServerGrantQuoted(g.Grantor)));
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

// The record of the last following of every user: of which work, guards
// and views, over which relations (the withheld tables' columns among
// them). A change of users is followed in its own transaction, so only
// another program's work or an upgraded schema put the users out of step.

QString ServerGrantsStanding(const IDBConnectionPtr& connection, const TServerWork& work)
{
    QStringList text;
    for (const TAppWorkUnit& u : work.Units) {
        QStringList needs;
        for (const QStringList& any : u.Needs)
            needs << any.join(u'|');
        text << QStringLiteral("unit %1 needs %2 unless %3 every %4").arg(u.Name, needs.join(u'&'), u.Unless).arg(u.EveryEmployee) << u.Reach.Text();
    }
    for (const auto& [table, columns] : work.Withheld)
        text << QStringLiteral("withheld %1 %2").arg(table, columns.join(u','));
    for (const auto& [table, columns] : work.KeyedWithheld)
        text << QStringLiteral("keyed %1 %2").arg(table, columns.join(u','));
    for (const TAppServerGuards::TObject& o : TAppServerGuards::Objects(connection))
        text << o.Name << o.Source;
    for (const QString& r : work.Relations)
        if (!TEmployeeViews::IsViewName(r))
            text << r;
    for (const auto* withheld : { &work.Withheld, &work.KeyedWithheld })
        for (const auto& [table, columns] : *withheld)
            for (const TFieldDef& f : connection->GetFieldDefs(table))
                text << table + u'.' + f.Name;
    return QString::fromLatin1(QCryptographicHash::hash(text.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

void ServerGrantsFollowUsers(const IDBConnectionPtr& connection, const QStringList& users, TServerWork& work)
{
    QStringList done;
    for (const QString& user : users) {
        const QString code = user.trimmed();
        if (code.isEmpty() || done.contains(code, Qt::CaseInsensitive))
            continue;
        done << code;
        ServerGrantFollow(connection, code, work);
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

QString TAppServerGrants::TGrant::Text() const
{
    if (Privilege == u'M')
        return QStringLiteral("role %1").arg(Object);
    return ServerGrantClause(*this);
}

bool TAppServerGrants::IsAdministrator(const IDBConnectionPtr& connection, const QString& user)
{
    return TAppUsers::Maintainers(connection).contains(user.trimmed(), Qt::CaseInsensitive);
}

std::map<QString, QStringList> TAppServerGrants::WithheldFrom(const IDBConnectionPtr& connection, const QString& user)
{
    return ServerWantedOf(connection, user, ServerWorkNow(connection)).Withheld;
}

TAppServerGrants::TGrants TAppServerGrants::Wanted(const IDBConnectionPtr& connection, const QString& user)
{
    const TServerWork work = ServerWorkNow(connection);
    TServerWanted w = ServerWantedOf(connection, user, work);
    return ServerGrantsWanted(w, work);
}

TAppServerGrants::TGrants TAppServerGrants::Held(const IDBConnectionPtr& connection, const QString& user)
{
    TGrants grants;
    for (const auto& [g, grantor] : ServerGrantsHeld(connection, user))
        grants.insert(g);
    return grants;
}

void TAppServerGrants::Follow(const IDBConnectionPtr& connection, const QStringList& users)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    TAppServerGuards::Keep(connection);
    TServerWork work = ServerWorkNow(connection, true);
    ServerGrantsFollowUsers(connection, users, work);
}

void TAppServerGrants::FollowAll(const IDBConnectionPtr& connection)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    TAppServerGuards::Keep(connection);
    TEmployeeViews::Keep(connection);
    ServerGrantNoneToAll(connection);
    TServerWork work = ServerWorkNow(connection, true);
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
    ServerGrantsFollowUsers(connection, users + stray, work);
    TDBRegistry(connection).Set(TFBServerUsers::FollowedRecord(), ServerGrantsStanding(connection, work));
}

bool TAppServerGrants::KeepInStep(const IDBConnectionPtr& connection)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return false;
    // The guards and the views stand as the program makes them whatever
    // happened to them (a restored copy, an open that removed what was not
    // the program's).
    TAppServerGuards::Keep(connection);
    TEmployeeViews::Keep(connection);
    TServerWork work = ServerWorkNow(connection, true);
    const IDSPtr row = connection->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { TVariant(TFBServerUsers::FollowedRecord()) });
    const QString recorded = row->Eof() ? QString() : row->Field(0)->AsString();
    row->Close();
    if (recorded.isEmpty() || recorded != ServerGrantsStanding(connection, work)) {
        FollowAll(connection);
        return true;
    }
    // What no program of the company's can grant (its users make nothing)
    // stands as the last following left it: a user's own sign-in checks his
    // grants against it, and the administrator's save of him follows him
    // again.
    ServerGrantNoneToAll(connection);
    return false;
}

void TAppServerGrants::Check(const IDBConnectionPtr& connection, const QString& user)
{
    if (!TFBServerUsers::OwnUsers(connection))
        return;
    const TGrants held = Held(connection, user);
    // His own digest, through the program's procedure: he reads nothing
    // of what the database holds others to; the administrator reads it.
    QString wanted;
    if (TFBServerUsers::CurrentUser(connection) != TFBServerUsers::UserName(user)) {
        const IDSPtr row = connection->Open(QStringLiteral("SELECT TRIM(Item) FROM SY_USER_HELD WHERE UserName = ? AND Kind = 'G'"),
            { TVariant(TFBServerUsers::UserName(user)) });
        wanted = row->Eof() ? QString() : row->Field(0)->AsString();
    } else
        try {
        const IDSPtr row = connection->Open(QStringLiteral("SELECT DIGEST FROM %1").arg(ServerGrantQuoted(TAppServerGuards::GrantsDigestProcedure())));
        wanted = row->Eof() || row->Field(0)->IsNull() ? QString() : row->Field(0)->AsString();
        row->Close();
    } catch (const EDBError& e) {
        // Not given the procedure: the program gave him nothing yet.
        if (!e.IsNoPermission())
            throw;
    }
    if (wanted == ServerGrantsDigest(held))
        return;
    QStringList named;
    for (const TGrant& g : held)
        if (g.Privilege == u'M' || g.Type != 0 || g.Privilege == u'C')
            named << g.Text();
    RaiseResString(rc_SignInGrantsAhead, { user, QString::number(held.size()), named.mid(0, 3).join(QStringLiteral(", ")) });
}

namespace {

// Every change of users, groups, rights and restrictions brings the
// grants of the users it names into step, in its transaction, when an
// administrator made it.
bool gServerGrantsFollowing = false;

const bool kServerGrantsHook = [] {
    TDataSnapSession::SetUsersChangedFollower([](const IDBConnectionPtr& connection, const QStringList* users) {
        // A change the following makes marks the users again: what
        // follows from it is already under way.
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
