#pragma once
// The keys the HR server-module package registers.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "DataSnap.Catalog.h"

using THRDSMClasses = std::vector<std::pair<QString, TDSPModuleClass>>;

// The fifteen server-module keys, in registration order.
const std::vector<QString>& HRDSMKeys();
// The fourteen data items those modules read, served by Tessaly.HR.da.
const std::vector<QString>& HRDSMDataItemKeys();
// The classes behind the keys, by the unit that makes them: the employee
// (HR.Employee.DSM.Reg.cpp), its change-history check
// (HR.Employee.CheckField.Reg.cpp), the code tables, detail tables and loans.
THRDSMClasses HREmployeeDSMClasses();
THRDSMClasses HREmployeeCheckFieldDSMClasses();
THRDSMClasses HRCodeTableDSMClasses();
