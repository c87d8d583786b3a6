#pragma once
// What the leave screens and lookups read beside their records: rows through
// the user's views (a user restricted to some employees reads only his), and
// what the tables are (their columns, how far they changed).

#include <cstdint>
#include <optional>
#include <vector>

#include "DataSnap.Session.h"

// The leave types of the employee's leave group, active or not: Code,
// Description and IsDefault, by code; none for an employee without a group,
// or one the user does not see; nothing for a broker without a company.
IDSPtr ReadEmployeeLeaveTypes(const IDataSnapBroker& broker, const QString& employee);

// The columns the leave navigator's rows carry: every column of HR_EMP as
// the company defines it (its own added fields too), Code and Name spelt so,
// then the mark "Attr" (one character, "1" for an employee with an
// application in the year).
TFieldDefs ReadLeaveNavigatorColumns(const IDataSnapBroker& broker);

// How far the leave applications, the entitlements and the employees may
// have changed through the broker's connection, in that order: the leave
// window reads its lists again when this moves. An entry without a count:
// the connection does not tell, so the lists are read again each time.
std::vector<std::optional<uint64_t>> ReadLeaveChangeCounts(const IDataSnapBroker& broker);
