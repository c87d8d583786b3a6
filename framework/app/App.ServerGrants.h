#pragma once
// What the database itself lets each user of a company on a Firebird server
// do (one that keeps its users, TFBServerUsers): his grants are his rights'
// own work, and every row users share is guarded by who may change it.
//
// - A user holding the right to maintain users is the company's
//   administrator on the server (its admin role: every table, the schema,
//   the users, the key series) and needs no grant of his own.
// - Anybody else, while he is active, is granted the work of each right he
//   holds (RegisterWork: the tables and schema views that right's screens,
//   reports, runs and commands read and write, each with its privileges),
//   the work of every signed-in user (RegisterWork with no right), what a
//   screen shows all it does not bar (RegisterUnlessDenied), and, while he
//   may work with every employee, what a right's runs over the whole company
//   need (RegisterCompanyWide: the cloud's synchronisation).
// - Columns a table withholds (RegisterWithheld: an employee's wages,
//   identity numbers and bank account; the profile's secrets) only a user
//   whose rights' work names them reads or writes: anybody else reads the
//   table through a view that hands him nothing of them (his own view of
//   the employee's record, TUserEmployeeRestriction; the schema's view of
//   the profile), recorded for him in SY_VIEW as his restricted views are.
// - A user restricted to some employees holds nothing on the tables his
//   views stand for: he is granted on each view what his rights give on its
//   table, and each view the tables it reads, so the database hands him his
//   employees' rows only.
// - He draws keys only through the program's own procedure
//   (TAppServerGuards::KeysProcedure), a key at least at a time; no key
//   series is his to step back or set.
// - He makes the work tables of his runs (temporary tables of the program's
//   naming, TTempTable) and no other.
// - An inactive or removed user holds nothing: no grant, no view, no row of
//   what he is held to, his server login made inactive (or dropped).
// - Nothing is granted to PUBLIC or to a role; what a company holds of the
//   kind (a backup's) is taken away.
//
// What each user is held to is also kept as rows the guards read
// (SY_USER_HELD: his rights, his restriction and its employees), written
// here and by nobody else; the guards (TAppServerGuards) refuse, row by row,
// what the grants alone cannot (another's script kind, registry row, user
// row, employee, or a run of another's).
//
// Follow brings the named users into step (grants what is missing, revokes
// what is more, makes or drops their views and their rows, and ends their
// open connections when it took anything away, since the server holds a
// connection to the grants it opened with): each time users, groups, rights
// or restrictions change (TDataSnapSession::MarkUsersChanged names whom, by
// the administrator, in his transaction). FollowAll follows every user; at an
// administrator's sign-in, KeepInStep makes the guards stand as the program
// makes them and follows every user only when the company's record of the
// last following is not of this program's declarations and schema (the
// users' own views aside, whose changes are followed as they are made), so
// that it reads about as much at two hundred users as at ten. Check, at anybody else's sign-in, refuses a user
// holding more than his rights give.

#include <QtCore/QStringList>
#include <set>
#include <tuple>
#include <vector>

#include "DB.Intf.h"

class TAppServerGrants {
public:
    // One privilege: S, I, U, D on a table or view (type 0), X on a
    // procedure (5), G on a key series (14); Field for a column's UPDATE.
    struct TGrant {
        QString Object;
        QChar Privilege;
        int Type = 0;
        QString Field;
        bool operator<(const TGrant& o) const
        {
            return std::tie(Object, Type, Field) < std::tie(o.Object, o.Type, o.Field) || (std::tie(Object, Type, Field) == std::tie(o.Object, o.Type, o.Field) && Privilege < o.Privilege);
        }
        bool operator==(const TGrant&) const = default;
        // "SELECT on HR_EMP".
        QString Text() const;
    };
    using TGrants = std::set<TGrant>;

    // A table's (or schema view's) part in a right's work: its privileges,
    // any of S (reads), I, U, D (inserts, changes, removes rows), L (holds
    // its rows while it writes others: an update of its lock column that
    // changes nothing, RegisterLockColumn), and of its withheld columns those
    // the work reads and writes.
    struct TWork {
        QString Table;
        QString Privileges;
        QStringList Columns = {};
        // Columns the work changes where it changes no other (a column's
        // UPDATE alone).
        QStringList Updates = {};
    };

    // The work of a right (an item id); an empty right: of every signed-in
    // user. Registered again, a right's work is replaced.
    static void RegisterWork(const QString& right, const std::vector<TWork>& work);
    // Work granted with the right to a holder who may work with every
    // employee only (its runs over the whole company).
    static void RegisterCompanyWide(const QString& right, const std::vector<TWork>& work);
    // Work of every user who does not hold the denial (a screen shown to all
    // but those it bars).
    static void RegisterUnlessDenied(const QString& denial, const std::vector<TWork>& work);
    // Columns of the table only a work that names them reads and writes;
    // a user without them reads the table through the view (empty: his own
    // view of it, which TUserEmployeeRestriction makes for HR_EMP).
    static void RegisterWithheld(const QString& table, const QStringList& columns, const QString& view = QString());
    // The column a lock of the table's rows updates to itself (its key by
    // default).
    static void RegisterLockColumn(const QString& table, const QString& column);
    // Forgets every declaration (a program unloading its rights).
    static void UnRegisterAll();

    // The rights whose work the declarations name, each once.
    static QStringList DeclaredRights();
    // The declared work of a right, an empty right's of every user.
    static std::vector<TWork> WorkOf(const QString& right);
    // The rights whose work writes the table (I, U or D), of the right's own
    // work or company-wide; and those that name the withheld column.
    static QStringList WritersOf(const QString& table);
    static QStringList ReadersOfWithheld(const QString& table, const QString& column);
    // Every column of the table some declaration withholds, and the view of
    // the schema's it is read through by whom it withholds them from (empty:
    // his own view).
    static QStringList Withheld(const QString& table);
    static QString WithholdingView(const QString& table);
    static QString LockColumn(const QString& table);
    // A text that changes whenever a declaration does.
    static QString Fingerprint();

    // What the user (a code of SY_USER) is to hold now.
    static TGrants Wanted(const IDBConnectionPtr& connection, const QString& user);
    // What he holds, as the database keeps it.
    static TGrants Held(const IDBConnectionPtr& connection, const QString& user);
    // Whether he is to be the company's administrator on the server.
    static bool IsAdministrator(const IDBConnectionPtr& connection, const QString& user);
    // The columns of the table the user's rights keep from him.
    static QStringList WithheldFrom(const IDBConnectionPtr& connection, const QString& user, const QString& table);

    // In the caller's transaction, by an administrator; nothing for a
    // company that does not keep its users on the server. Users no longer
    // in SY_USER lose what they held.
    static void Follow(const IDBConnectionPtr& connection, const QStringList& users);
    static void FollowAll(const IDBConnectionPtr& connection);
    // At an administrator's sign-in: the guards kept, every user followed
    // unless the last following was of these declarations and schema.
    // Answers whether it followed them.
    static bool KeepInStep(const IDBConnectionPtr& connection);
    // EUserError when the user holds a grant his rights do not give.
    static void Check(const IDBConnectionPtr& connection, const QString& user);
};
