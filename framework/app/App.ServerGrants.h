#pragma once
// What the database itself lets each user of a company on a Firebird server
// do (one that keeps its users, TFBServerUsers): his grants follow his
// rights and his groups'.
//
// - A user holding the right to maintain users is the company's
//   administrator on the server (its admin role: every table, the schema,
//   the users) and needs no grant of his own.
// - Anybody else is granted what the areas of the rights he holds name
//   (RegisterArea: a group of the rights tree and the tables its work reads
//   and writes), and the tables every signed-in user's work needs
//   (RegisterCommon: read, or read and written), what a group's runs over
//   the whole company need, with the employee's whole record, when he may
//   work with every employee (RegisterCompanyWide: the cloud's
//   synchronisation), and what a screen shows all it does not bar
//   (RegisterUnlessDenied: the dashboards); a user of no right gets the
//   common ones and the shown ones only. Every key series is his to draw
//   from.
// - A user who reads the employee's record without the rights to all of
//   it reads it through his own view, which withholds the rest
//   (RegisterRecord).
// - A user restricted to some employees holds nothing on the tables his
//   views stand for: he is granted his views (SY_VIEW), and each view the
//   table it reads, so the database hands him his employees' rows only.
//   His grants on his views are those his rights give on their tables
//   (his views of the employee's record and its details, HR_EMP*, he
//   reads in any case). He writes
//   through them too (TDataSnapSession::WritesThroughViews); a
//   view that selects by a subquery takes no check option, so a trigger on
//   each table of employees' rows (and HR_EMP) refuses the write of a row
//   whose employee, before or after, the signed-in user's view of HR_EMP
//   (SY_VIEW, keyed on CURRENT_USER) lacks, run with his own rights.
//   The triggers are made on a served company only (an embedded company's
//   runs pay nothing for them), by KeepRestrictingTriggers, and the open's
//   check keeps them there as long as they are exactly what it makes
//   (TDBOwnObjects).
// - Every user but an administrator makes the work tables of his runs
//   (CREATE TABLE; their maker owns them).
//
// Follow brings one user's grants into step (grants what is missing,
// revokes what is more, and ends his open connections when it took any
// away, since the server holds a connection to the grants it opened with),
// FollowAll every user's: each time the users,
// groups, rights or restrictions change (TDataSnapSession::MarkUsersChanged
// calls it, by the administrator, in his transaction) and at an
// administrator's sign-in. Check, at anybody else's sign-in, refuses a user
// holding more than his rights give.

#include <QtCore/QStringList>
#include <set>
#include <tuple>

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

    // Tables are names or prefixes ending in '*' ("PT_*"), without case; a
    // group, or the common lists, registered again are replaced.
    static void RegisterArea(const QString& rightGroup, const QStringList& tables);
    // Tables one right reads and writes beside its group's (a screen that
    // saves its own kind of script).
    static void RegisterRight(const QString& right, const QStringList& tables);
    static void RegisterCommon(const QStringList& read, const QStringList& written);
    // Tables the runs of a right group over the whole company read and
    // write (the cloud's synchronisation), granted, with the employee's
    // whole record, to a holder who may work with every employee.
    static void RegisterCompanyWide(const QString& rightGroup, const QStringList& tables);
    // Tables every user reads who does not hold the denial (a screen shown
    // to all but those it bars).
    static void RegisterUnlessDenied(const QString& denial, const QStringList& read);
    // Columns of a table every signed-in user may change (his own row's
    // setting), beside what he reads.
    static void RegisterCommonColumns(const QString& table, const QStringList& columns);
    // The columns of the employee's record (HR_EMP) that only a holder of a
    // right of the groups reads: a user of other rights reads the record
    // through his own view of it, which withholds them
    // (TUserEmployeeRestriction, over every employee unless he is
    // restricted), since a database grants no column's SELECT alone.
    static void RegisterRecord(const QStringList& columns, const QStringList& rightGroups);

    // What the user (a code of SY_USER) is to hold now.
    static TGrants Wanted(const IDBConnectionPtr& connection, const QString& user);
    // What he holds, as the database keeps it.
    static TGrants Held(const IDBConnectionPtr& connection, const QString& user);
    // Whether he is to be the company's administrator on the server.
    static bool IsAdministrator(const IDBConnectionPtr& connection, const QString& user);

    // In the caller's transaction, by an administrator; nothing for a
    // company that does not keep its users on the server.
    static void Follow(const IDBConnectionPtr& connection, const QString& user);
    static void FollowAll(const IDBConnectionPtr& connection);
    // EUserError when the user holds a grant his rights do not give.
    static void Check(const IDBConnectionPtr& connection, const QString& user);

    // Makes what is missing of the restricting triggers and their
    // exception, in the caller's transaction, by an administrator; nothing
    // for a company that does not keep its users on the server.
    static void KeepRestrictingTriggers(const IDBConnectionPtr& connection);
    // The restricting trigger of a table, and whether a trigger of the
    // company is one (of its name, on its table, a table of employees'
    // rows).
    static QString RestrictingTrigger(const QString& table);
    static bool IsRestrictingTrigger(const QString& name, const QString& table);
};
