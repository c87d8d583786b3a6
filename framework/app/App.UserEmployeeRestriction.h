#pragma once
// Restricting a user to some employees. The company holds him to them as
// rows (SY_USER_HELD: one of kind 'X' while he is restricted, one of kind
// 'E' an employee, found by their unique index), and he reads every table of
// employees' rows through the program's view of it (TEmployeeViews), which
// holds the rows of the employees his rows name: his SY_VIEW rows (FilterKey
// 0, ObjectID the table) name the view of each table, and his session reads
// them as he signs in (TDataSnapSession). A change of his employees changes
// his rows, never a view, whatever their number.
//
// On a served company the columns his rights keep from him (an employee's
// pay, the profile's secrets) are read through the view of the same table
// of that shape (Withhold), his SY_VIEW row saying so (StateSet 1); a user
// kept from some columns who works with every employee reads only those
// tables through views (StateSet 3 for the record: every employee).
//
// Each change is one transaction (a savepoint in the caller's).

#include <QtCore/QStringList>
#include <map>

#include "DB.Intf.h"
#include "SQL.Intf.h"

class TUserEmployeeRestriction {
public:
    // Restricts the user (a SY_USER code, matched without regard to case) to
    // the employees named (codes as HR_EMP holds them), in place of any
    // earlier restriction, keeping what his views withhold. An unknown user
    // raises EUserError. An empty list is Clear.
    static void Set(const IDBConnectionPtr& connection, const QString& user, const QStringList& employees);
    // The same for the employees the condition on HR_EMP selects now.
    static void Set(const IDBConnectionPtr& connection, const QString& user, const ISQLClausePtr& condition);
    // The columns of each table kept from him, read through the views of
    // their shapes, his restriction as it stands; none: he reads the tables.
    static void Withhold(const IDBConnectionPtr& connection, const QString& user, const std::map<QString, QStringList>& withheld);
    // The StateSet bits of a user's SY_VIEW row of HR_EMP: it withholds
    // columns; it holds every employee.
    static constexpr int kWithholds = 1;
    static constexpr int kEveryEmployee = 2;
    // Lets the user see every employee again: his rows go and so do his
    // views but those that withhold columns from him.
    static void Clear(const IDBConnectionPtr& connection, const QString& user);
    // Removes everything he is held to: rows and views (a user removed or
    // made inactive).
    static void Forget(const IDBConnectionPtr& connection, const QString& user);
    // The user's view of HR_EMP; empty when he reads the table itself.
    static QString EmployeeView(const IDBConnectionPtr& connection, const QString& user);
    // The employees the company holds him to, as his rows name them; none
    // when he is not restricted.
    static QStringList Employees(const IDBConnectionPtr& connection, const QString& user);
    // Makes again, over the tables as they stand now, every view of the
    // program's whose columns are no longer its table's, and points the
    // rows of users whose views are of an earlier build's making at the
    // views of their shapes. Answers how many views it made again and users
    // it pointed anew.
    static int FollowSchema(const IDBConnectionPtr& connection);
};
