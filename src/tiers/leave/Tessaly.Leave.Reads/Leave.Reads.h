#pragma once
// What the leave screens and lookups read beside their records, through the
// user's views (a user restricted to some employees reads only his).

#include "DataSnap.Session.h"

// The leave types of the employee's leave group, active or not: Code,
// Description and IsDefault, by code; none for an employee without a group,
// or one the user does not see.
IDSPtr ReadEmployeeLeaveTypes(const IDataSnapBroker& broker, const QString& employee);
