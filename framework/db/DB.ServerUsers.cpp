/*
 * Builds and runs the statements that make, change, list and remove a Firebird server's SRP users,
 * and answers who a connection is signed in as. A user's code goes through UserName before it
 * reaches the server, then travels quoted in statement text, or bare as a parameter value or
 * service argument. Create also notes the new user in a process-wide set behind a mutex, which
 * MadeNow reads back within the same transaction. AddThroughService and ServerSignsIn use the
 * server's services instead of an open connection, while Alias and ConfLines only build text.
 */
#include "DB.ServerUsers.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <mutex>
#include <set>
#include <tuple>

#include "DB.Firebird.h"
#include "DB.Firebird.Service.h"

// " admin " and "Admin" both give "ADMIN", so the caller's case and outer blanks make no
// difference to a lookup or a statement.
QString TFBServerUsers::UserName(const QString& code)
{
    return code.trimmed().toUpper();
}

QString TFBServerUsers::Quoted(const QString& code)
{
    return QuotedName(UserName(code));
}

QString TFBServerUsers::Literal(const QString& text)
{
    QString t = text;
    // A single quote left as it is would end the literal early and turn the rest of the text into
    // SQL.
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString TFBServerUsers::QuotedName(const QString& name)
{
    QString n = name;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString TFBServerUsers::PrivilegeWord(QChar privilege)
{
    switch (privilege.unicode()) {
    case u'S': return QStringLiteral("SELECT");
    case u'I': return QStringLiteral("INSERT");
    case u'U': return QStringLiteral("UPDATE");
    case u'D': return QStringLiteral("DELETE");
    case u'R': return QStringLiteral("REFERENCES");
    case u'X': return QStringLiteral("EXECUTE");
    case u'C': return QStringLiteral("CREATE");
    case u'L': return QStringLiteral("ALTER ANY");
    case u'O': return QStringLiteral("DROP ANY");
    default: return QStringLiteral("USAGE");
    }
}

QString TFBServerUsers::GrantObject(QChar privilege, int objectType, const QString& object)
{
    if (IsDDLPrivilege(privilege)) {
        // "SQL$TABLES" loses its prefix, then its last S, and gives "TABLE"; "SQL$CHARSETS" comes
        // down to "CHARSET", which a grant writes as two words.
        QString kind = object.startsWith(QLatin1String("SQL$")) ? object.mid(4) : object;
        if (kind.endsWith(u'S'))
            kind.chop(1);
        return kind == u"CHARSET" ? QStringLiteral("CHARACTER SET") : kind;
    }
    // A type not listed here falls to TABLE, the word Firebird also takes for a grant on a view.
    const char* kind = objectType == 5 ? "PROCEDURE"
        : objectType == 7              ? "EXCEPTION"
        : objectType == 14             ? "GENERATOR"
        : objectType == 15             ? "FUNCTION"
        : objectType == 18             ? "PACKAGE"
                                       : "TABLE";
    return QLatin1String(kind) + u' ' + QuotedName(object);
}

bool TFBServerUsers::OwnUsers(const IDBConnectionPtr& connection)
{
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(MON$SEC_DATABASE) FROM MON$DATABASE"));
    return !ds->Eof() && ds->Field(0)->AsString().compare(QLatin1String("Self"), Qt::CaseInsensitive) == 0;
}

bool TFBServerUsers::IsAdministrator(const IDBConnectionPtr& connection)
{
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(CURRENT_ROLE) FROM RDB$DATABASE"));
    // This is the role in force, so a user who was granted it but connected without it gets false.
    return !ds->Eof() && ds->Field(0)->AsString() == AdminRole();
}

QString TFBServerUsers::CurrentUser(const IDBConnectionPtr& connection)
{
    const IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(CURRENT_USER) FROM RDB$DATABASE"));
    return ds->Eof() ? QString() : ds->Field(0)->AsString();
}

namespace {

// The users made in each connection's open transaction: (connection,
// transaction, name).
std::mutex& ServerUsersMadeLock()
{
    static std::mutex m;
    return m;
}

// The transaction number is part of the key, so an entry no longer matches on its connection once
// that transaction has ended and another has begun. Hold ServerUsersMadeLock around each use.
std::set<std::tuple<const IDBConnection*, int64_t, QString>>& ServerUsersMade()
{
    static std::set<std::tuple<const IDBConnection*, int64_t, QString>> made;
    return made;
}

int64_t ServerUsersTransaction(const IDBConnectionPtr& connection)
{
    return connection->Open(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"))->Field(0)->AsInt64();
}

} // namespace

void TFBServerUsers::Create(const IDBConnectionPtr& connection, const QString& code, const QString& password, bool administrator)
{
    // The texts go into one arg call, which fills the places in a single pass: a password holding
    // "%1" or "%3" stays as typed. Chained arg calls would replace it.
    connection->Execute(QStringLiteral("CREATE USER %1 PASSWORD %2%3 USING PLUGIN Srp")
                            .arg(Quoted(code), Literal(password), administrator ? QStringLiteral(" GRANT ADMIN ROLE") : QString()));
    // Asked after the statement has succeeded, so a refused CREATE USER leaves no entry, and
    // before the lock, so no thread waits on another's query.
    const int64_t transaction = ServerUsersTransaction(connection);
    std::lock_guard lock(ServerUsersMadeLock());
    ServerUsersMade().emplace(connection.get(), transaction, UserName(code));
}

bool TFBServerUsers::MadeNow(const IDBConnectionPtr& connection, const QString& code)
{
    // With no transaction open nothing can be pending, and the query for its number is not run.
    if (!connection->InTransaction())
        return false;
    const int64_t transaction = ServerUsersTransaction(connection);
    std::lock_guard lock(ServerUsersMadeLock());
    return ServerUsersMade().contains({ connection.get(), transaction, UserName(code) });
}

void TFBServerUsers::SetPassword(const IDBConnectionPtr& connection, const QString& code, const QString& password)
{
    connection->Execute(QStringLiteral("ALTER USER %1 SET PASSWORD %2 USING PLUGIN Srp").arg(Quoted(code), Literal(password)));
}

void TFBServerUsers::SetAdministrator(const IDBConnectionPtr& connection, const QString& code, bool administrator)
{
    connection->Execute(QStringLiteral("ALTER USER %1 %2 ADMIN ROLE USING PLUGIN Srp").arg(Quoted(code), administrator ? QStringLiteral("GRANT") : QStringLiteral("REVOKE")));
}

void TFBServerUsers::SetActive(const IDBConnectionPtr& connection, const QString& code, bool active)
{
    connection->Execute(QStringLiteral("ALTER USER %1 %2 USING PLUGIN Srp").arg(Quoted(code), active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
}

void TFBServerUsers::Drop(const IDBConnectionPtr& connection, const QString& code)
{
    connection->Execute(QStringLiteral("DROP USER %1 USING PLUGIN Srp").arg(Quoted(code)));
}

void TFBServerUsers::EndConnections(const IDBConnectionPtr& connection, const QString& code)
{
    // Firebird ends an attachment when its row here is deleted. The name is a parameter value, so
    // it goes in without the double quotes Quoted would add.
    connection->Execute(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$USER = ? AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"), { TVariant(UserName(code)) });
}

std::vector<TFBServerUsers::TUser> TFBServerUsers::Users(const IDBConnectionPtr& connection)
{
    std::vector<TUser> users;
    // The two flags read a null in opposite ways: no SEC$ADMIN means not an administrator, no
    // SEC$ACTIVE means active.
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT TRIM(SEC$USER_NAME), SEC$ADMIN, SEC$ACTIVE FROM SEC$USERS WHERE SEC$PLUGIN = 'Srp'"));
         !ds->Eof(); ds->Next())
        users.push_back({ ds->Field(0)->AsString(), !ds->Field(1)->IsNull() && ds->Field(1)->AsBoolean(), ds->Field(2)->IsNull() || ds->Field(2)->AsBoolean() });
    return users;
}

bool TFBServerUsers::Exists(const IDBConnectionPtr& connection, const QString& code)
{
    return !connection->Open(QStringLiteral("SELECT 1 FROM SEC$USERS WHERE SEC$USER_NAME = ? AND SEC$PLUGIN = 'Srp'"), { TVariant(UserName(code)) })->Eof();
}

void TFBServerUsers::ChangeOwnPassword(const IDBConnectionPtr& connection, const QString& password)
{
    connection->Execute(QStringLiteral("ALTER CURRENT USER SET PASSWORD %1 USING PLUGIN Srp").arg(Literal(password)));
}

void TFBServerUsers::AddThroughService(const TDBConnectionParams& as, const QString& code, const QString& password, bool administrator)
{
    // The service takes the name as a plain argument, not as SQL, hence UserName and not Quoted.
    TFBDatabase::AddServiceUser(as, UserName(code), password, administrator);
}

bool TFBServerUsers::ServerSignsIn(const TDBConnectionParams& as)
{
    // The services of no database: the server's own list signs in.
    TDBConnectionParams server = as;
    // Keeps the host with its colon: "server/3051:/data/acme.fdb" gives "server/3051:". Without a
    // colon indexOf answers -1, so left(0) leaves the name empty.
    server.Database = as.Database.left(as.Database.indexOf(u':') + 1);
    server.Role.clear();
    try {
        // Constructing the service is the whole test. Any EDBError counts as no, so false alone
        // does not tell a refused password from another failure; IsSignInRefusal looks at the
        // codes for that.
        fbimpl::TFBService service(server);
    } catch (const EDBError&) {
        return false;
    }
    return true;
}

bool TFBServerUsers::IsSignInRefusal(const EDBError& e)
{
    // The code may stand anywhere in the error's list, so the whole list is searched.
    constexpr int64_t kLogin = 335544472;
    return std::find(e.ErrorCodes().begin(), e.ErrorCodes().end(), kLogin) != e.ErrorCodes().end();
}

QString TFBServerUsers::Alias(const QString& path)
{
    static const QRegularExpression unplain(QStringLiteral("[^A-Za-z0-9_]"));
    // "/data/acme.2024.fdb" gives "acme_2024": only the last suffix goes, and other characters
    // become underscores. The cut at 24 keeps the alias to 41 characters at most.
    const QString stem = QFileInfo(path).completeBaseName().replace(unplain, QStringLiteral("_")).left(24);
    // Two companies of one name in two folders are two aliases.
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return QStringLiteral("tessaly_%1_%2").arg(stem, tag);
}

QString TFBServerUsers::ConfLines(const QString& path)
{
    const QString alias = Alias(path);
    // The alias appears twice, as the entry's name and as its own SecurityDatabase; that reference
    // to itself is what makes the company its own security database.
    return QStringLiteral("%1 = %2\n{\n\tSecurityDatabase = %1\n}\n").arg(alias, path);
}
