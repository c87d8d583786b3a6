#pragma once
// The keys the HR client-module package registers.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "DataSnap.Catalog.h"

using THRDSCClasses = std::vector<std::pair<QString, TDataSnapClientClass>>;

// The fourteen client modules, in registration order.
const std::vector<QString>& HRDSCKeys();
// The fifteen server modules they name, served by Tessaly.HR.DSM.
const std::vector<QString>& HRDSMServiceNames();
// The classes behind the keys, by the unit that makes them: the employee
// (HR.Employee.DSC.Reg.cpp), the code tables, detail tables and loans.
THRDSCClasses HREmployeeDSCClasses();
THRDSCClasses HRCodeTableDSCClasses();
