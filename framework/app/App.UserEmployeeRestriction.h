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
// (DropRetiredViews); his next sign-in reads the new ones.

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
    // Lets the user see every employee again: his views are dropped and
    // their rows removed. A user without a restriction is left as he is.
    static void Clear(const IDBConnectionPtr& connection, const QString& user);
    // The user's view of HR_EMP; empty when he may see every employee.
    static QString EmployeeView(const IDBConnectionPtr& connection, const QString& user);
};
