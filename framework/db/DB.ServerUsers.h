#pragma once
// The users of a company on a Firebird server that keeps them itself: the
// company is its own security database (the server's databases.conf names
// it so), so its users are Firebird's own (SRP) and nobody else's, and the
// server checks each one's password as he connects. A user holding the
// users' administrator role there (SEC$ADMIN, which also makes him RDB$ADMIN
// in the company when he connects with that role) makes, changes and
// removes the others in the caller's transaction.
//
// A user's server name is his code in capitals, always quoted: a code may
// hold '.', '-', or be a word of the language ("ADMIN"). User statements take
// no parameters, so a password goes into the text as a literal with its
// quotes doubled.
//
// Before the server reads the company as its own security database (its
// lines not yet in databases.conf), its first users are put into it through
// the server's services by one who may (the server's administrator, or the
// company's owner): AddThroughService.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "DB.Settings.h"

class TFBServerUsers {
public:
    // The role an administrator connects with; a user not granted it
    // connects without one.
    static QString AdminRole() { return QStringLiteral("RDB$ADMIN"); }

    // The view over its users (and the table under it) that the server
    // makes in a company that keeps them: the server's, not the schema's.
    static QString UsersView() { return QStringLiteral("PLG$SRP_VIEW"); }
    static QString UsersTable() { return QStringLiteral("PLG$SRP"); }
    // The exception the database raises at a user's write of the row of an
    // employee his view does not hold, with the employee's code.
    static QString OutsideException() { return QStringLiteral("TS$EMPLOYEE_OUTSIDE"); }
    // The exception the database raises at a write (or a count) its guards
    // refuse.
    static QString RefusedException() { return QStringLiteral("TS$REFUSED"); }
    // The procedure a user who is not the company's administrator draws
    // keys through (SERIES, N: the last of the N keys it drew).
    static QString KeysProcedure() { return QStringLiteral("TS$KEYS"); }
    // The procedure that counts the rows holding a code removed from its
    // master table (MASTER, HOLDER, FIELD, CODE: N), whichever user's grants
    // reach the holder; it refuses a code the master still holds.
    static QString CodeUsesProcedure() { return QStringLiteral("TS$CODE_USES"); }
    // The procedure that removes the rows of a master's code its master no
    // longer holds (an employee removed: his fixed allowances), whichever
    // user's grants reach them (TABLE_NAME, FIELD, CODE); it refuses a code
    // the master still holds and a table it does not know.
    static QString GoneRowsProcedure() { return QStringLiteral("TS$GONE_ROWS"); }
    // The registry row (SY_REGISTRY) recording the last following of every
    // user's grants (TAppServerGrants), which spares the administrator's
    // sign-in a following of them all: a company whose users are made anew
    // (a restored copy, an account making) keeps none.
    static QString FollowedRecord() { return QStringLiteral("Users.Followed"); }

    // "ADMIN" of "admin": the name the server knows the user by.
    static QString UserName(const QString& code);
    // "\"ADMIN\"", the name as statements write it.
    static QString Quoted(const QString& code);
    // "'a''b'".
    static QString Literal(const QString& text);
    // "\"TS$G_HR_EMP\"": a name of the database's as statements write it,
    // its case kept.
    static QString QuotedName(const QString& name);
    // A privilege of the catalogue (RDB$PRIVILEGE) as a grant or a revoke
    // writes it: 'S' "SELECT", 'C' "CREATE", 'L' "ALTER ANY" ...
    static QString PrivilegeWord(QChar privilege);
    // The object a grant or a revoke names, of the catalogue's object type:
    // "TABLE \"HR_EMP\"", "PROCEDURE \"TS$KEYS\""; for the right to make
    // objects of a kind ('C', 'L', 'O' on "SQL$TABLES"), the kind: "TABLE".
    static QString GrantObject(QChar privilege, int objectType, const QString& object);
    // Whether the privilege is a right to make, alter or drop objects.
    static bool IsDDLPrivilege(QChar privilege) { return privilege == u'C' || privilege == u'L' || privilege == u'O'; }

    // Whether the connection's database keeps its own users (it is its own
    // security database). An embedded company, or one the server signs into
    // from its own security database, does not.
    static bool OwnUsers(const IDBConnectionPtr& connection);
    // Whether the connection holds the administrator role now.
    static bool IsAdministrator(const IDBConnectionPtr& connection);
    // The name the connection signed in with (CURRENT_USER).
    static QString CurrentUser(const IDBConnectionPtr& connection);

    // In the caller's transaction, by an administrator.
    static void Create(const IDBConnectionPtr& connection, const QString& code, const QString& password, bool administrator);
    static void SetPassword(const IDBConnectionPtr& connection, const QString& code, const QString& password);
    static void SetAdministrator(const IDBConnectionPtr& connection, const QString& code, bool administrator);
    static void Drop(const IDBConnectionPtr& connection, const QString& code);
    // An inactive user's login is refused by the server itself.
    static void SetActive(const IDBConnectionPtr& connection, const QString& code, bool active);
    // Ends the user's connections but the caller's: a server keeps a
    // connection to the grants it held as it opened, so one whose grants
    // were taken away signs in again to the ones he holds now.
    static void EndConnections(const IDBConnectionPtr& connection, const QString& code);
    // The server users of the company, names in capitals; with whether each
    // is an administrator.
    struct TUser {
        QString Name;
        bool Administrator = false;
        bool Active = true;
    };
    static std::vector<TUser> Users(const IDBConnectionPtr& connection);
    static bool Exists(const IDBConnectionPtr& connection, const QString& code);
    // Whether Create made the user in the connection's open transaction: the
    // server lists him only once it commits.
    static bool MadeNow(const IDBConnectionPtr& connection, const QString& code);
    // The signed-in user's own password, in the caller's transaction.
    static void ChangeOwnPassword(const IDBConnectionPtr& connection, const QString& password);

    // Puts the user into the company's own users through the server's
    // services, signed in as `as` (its Database: the company, "host:/path").
    static void AddThroughService(const TDBConnectionParams& as, const QString& code, const QString& password, bool administrator);
    // Whether the server's own list of users signs `as` in (to its
    // services, whatever database its Database names).
    static bool ServerSignsIn(const TDBConnectionParams& as);

    // Whether the server refused the sign-in itself (an unknown user or a
    // wrong password).
    static bool IsSignInRefusal(const EDBError& e);

    // The lines of the server's databases.conf that make the company (its
    // path on the server) its own security database, under an alias made of
    // its file's name and path.
    static QString ConfLines(const QString& path);
    static QString Alias(const QString& path);
};
