#pragma once
// What the leave screens read of the leave years on the user's behalf: the
// leave days applied in a year, the other years that hold entitlements or
// applications, and the leave navigator's employees of a year. Each read goes through the user's views
// (DataSnapReadConnection), so a user restricted to some employees counts
// and finds only theirs.

#include <QtCore/QList>

#include "Bcd.h"
#include "DB.FieldDefs.h"
#include "DataSnap.Session.h"
#include "SQL.Intf.h"

// The days of the leave applied within the year (a row of an application is
// one day of it); zero when none.
TBcd LeaveDaysOfYear(const IDataSnapBroker& broker, int year);
// The years other than the one given that hold entitlements, then those
// holding applications, each once, each part in ascending order.
QList<int> LeaveOtherYears(const IDataSnapBroker& broker, int year);
// The leave navigator's rows of a year: the active employees who had not
// resigned before it began, by code, with Code, Name, the mark Attr ("1"
// for an employee with a leave application dated in the year, else "0")
// and the further fields asked for that the employee table has (its
// columns as the database lists them, never a field as asked). A statement
// of the builder: read through the user's views, a restricted user's
// navigator lists only his employees.
ISQLClausePtr LeaveNavigatorSelect(int year, const QStringList& fields = {}, const TFieldDefs& employeeColumns = {});
