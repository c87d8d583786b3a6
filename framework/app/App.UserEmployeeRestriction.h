#pragma once
// Restricting a user to some employees. The restriction is a condition on
// HR_EMP: the user's view of HR_EMP holds the employees it selects, and the
// registered view maker (TAutoCreateViewFactory) makes his views of the
// tables of employees' rows; every view is recorded in SY_VIEW (Code = the
// user, FilterKey 0, ObjectID = the table). His session reads them when he
// signs in (TDataSnapSession).
//
// Setting and clearing are one transaction each: a failure leaves the
// earlier restriction in force, views and rows alike. The user's program may
// be reading through his views meanwhile: the earlier views are retired,
// never waited for, and dropped once nobody reads through them
// (DropRetiredViews); his session reads the new ones at its next request.
//
// A view shows the columns its table had when it was made: a column added
// since (an upgrade's) reaches a restricted user only once his views are
// made again over the tables as they stand (FollowSchema).

#include <QtCore/QStringList>

#include "DB.Intf.h"
#include "SQL.Intf.h"

class TUserEmployeeRestriction {
public:
    // Restricts the user (a SY_USER code, matched without regard to case) to
    // the employees the condition on HR_EMP selects, in place of any earlier
    // restriction. The condition's values are written into the definitions
    // as literals. An unknown user raises EUserError; a program without a
    // view maker raises EUserError and writes nothing.
    static void Set(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition);
    // The same, and his view of HR_EMP hands him none of the values of the
    // columns named (each reads as empty, of its type): where the company's
    // database holds each user to his rights, the part of the employee's
    // record his rights keep from him. Its SY_VIEW row says so (StateSet 1).
    // Every employee's rows, and only the record's columns withheld: the
    // user is not restricted (TDataSnapSession::IsRestricted) and reads
    // the record alone through his view, the tables of employees' rows as
    // they stand. Its SY_VIEW row says so (StateSet 3).
    static void Set(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition, const QStringList& withheld);
    static void Withhold(const IDBConnectionPtr& connection, const QString& user, const QStringList& withheld);
    // Whether the user's views stand as Set (the condition; none: Withhold)
    // would make them now: his view of HR_EMP of that text over the
    // record's columns as they stand, and one of every table of employees'
    // rows.
    static bool Stands(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition, const QStringList& withheld);
    // The StateSet bits of a user's SY_VIEW row of HR_EMP: it withholds
    // columns; it holds every employee.
    static constexpr int kWithholds = 1;
    static constexpr int kEveryEmployee = 2;
    // Lets the user see every employee again: his views are dropped and
    // their rows removed. A user without a restriction is left as he is.
    static void Clear(const IDBConnectionPtr& connection, const QString& user);
    // The user's view of HR_EMP; empty when he may see every employee.
    static QString EmployeeView(const IDBConnectionPtr& connection, const QString& user);
    // Makes again, over the tables as they stand now, every user's view
    // whose columns are no longer its table's: the same rows, under a new
    // name recorded in its SY_VIEW row, the earlier view retired. One
    // transaction (a savepoint in the caller's); answers how many views were
    // made again.
    static int FollowSchema(const IDBConnectionPtr& connection);
};
