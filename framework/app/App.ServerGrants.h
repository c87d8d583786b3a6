#pragma once
// What the database itself lets each user of a company on a Firebird server
// do (one that keeps its users, TFBServerUsers): exactly what the program's
// work lets him, made from the program's one account of its work
// (TAppServerWork: every server module's reads and applies, every data
// processor, the program's own parts, each with who may use it and what it
// reaches), never from a list kept beside it.
//
// - A user holding the right to maintain users is the company's
//   administrator on the server (its admin role: every table, the schema,
//   the users, the key series) and needs no grant of his own.
// - Anybody else, while he is active, is granted on each table the
//   privileges of the units his rights let him use (a whole table's, never a
//   column's: the server stops honouring every user's column grants on a
//   table once one user's is taken back). Where a unit only holds a table's
//   rows or changes some of its columns, the table's guard keeps him to that
//   (his rows of kind 'C').
// - Columns a unit keeps to holders of some rights (an employee's wages,
//   identity numbers and bank account; the profile's secrets) a user whose
//   units do not reach them reads through the program's view of the table
//   of his shape (TEmployeeViews), as a user restricted to some employees
//   reads every table of employees' rows; he holds nothing on the table.
// - He draws keys only through the program's own procedure, as many as a
//   save takes, and marks his own password chosen through another
//   (TAppServerGuards); he makes nothing of the database's (no DDL right).
// - An inactive or removed user holds nothing: no grant, no role, no row of
//   what he is held to, his server login made inactive (or dropped).
// - Nothing is granted to PUBLIC, to a role, or by anyone but the program:
//   what a company holds of the kind (a backup's, a tool's) is taken away,
//   and no user is a member of a role.
//
// What each user is held to is also kept as rows the guards read
// (SY_USER_HELD, which only the administrator's following writes, keyed on
// CURRENT_USER): his rights ('R'), the registry rows his units write ('N':
// names, prefixes ending in '*'), the tables he only holds or changes some
// columns of ('C': "TABLE." and "TABLE.COLUMN"), the grants he is to hold
// ('G': their digest, which his sign-in checks), besides his restriction
// (TUserEmployeeRestriction: 'X', 'E').
//
// Follow brings the named users into step (grants what is missing, revokes
// what is more, whoever granted it, points his views and rows, and ends his
// open connections when it took anything away, since the server holds a
// connection to the grants it opened with): each time users, groups, rights
// or restrictions change (TDataSnapSession::MarkUsersChanged names whom, by
// the administrator, in his transaction). FollowAll follows every user; at
// an administrator's sign-in, KeepInStep makes the guards and the views
// stand as the program makes them and follows every user when the company's
// record of the last following is not of this program's work and schema
// (reading about as much at two hundred users as at ten). Check, at anybody
// else's sign-in, refuses a user whose grants or roles are not those the
// program gave him (the digest his rows keep): the administrator's save of
// him follows him again.

#include <QtCore/QStringList>
#include <set>
#include <tuple>
#include <vector>

#include "DB.Intf.h"

class TAppServerGrants {
public:
    // One privilege: S, I, U, D on a table or view (type 0), X on a
    // procedure (5), G on a key series (14), M: a role membership (13);
    // Field for a column's.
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

    // What the user (a code of SY_USER) is to hold now.
    static TGrants Wanted(const IDBConnectionPtr& connection, const QString& user);
    // What he holds, as the database keeps it (role memberships included).
    static TGrants Held(const IDBConnectionPtr& connection, const QString& user);
    // Whether he is to be the company's administrator on the server.
    static bool IsAdministrator(const IDBConnectionPtr& connection, const QString& user);
    // The columns of each table the user's work keeps from him.
    static std::map<QString, QStringList> WithheldFrom(const IDBConnectionPtr& connection, const QString& user);

    // In the caller's transaction, by an administrator; nothing for a
    // company that does not keep its users on the server. Users no longer
    // in SY_USER lose what they held.
    static void Follow(const IDBConnectionPtr& connection, const QStringList& users);
    static void FollowAll(const IDBConnectionPtr& connection);
    // At an administrator's sign-in (see above). Answers whether it
    // followed every user.
    static bool KeepInStep(const IDBConnectionPtr& connection);
    // EUserError when the user holds a grant or a role the program did not
    // give him (or lacks one it did).
    static void Check(const IDBConnectionPtr& connection, const QString& user);
};
