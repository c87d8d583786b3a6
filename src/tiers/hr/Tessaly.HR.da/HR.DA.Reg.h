#pragma once
// The data items of the HR records, by name.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "DataAccess.Catalog.h"

using THRDataItems = std::vector<std::pair<QString, IDataItemFactoryPtr>>;

// The names the package serves, in registration order.
const std::vector<QString>& HRDataItemNames();
// The items behind the names, by the unit that makes them: the employee
// (HR.Employee.DA.Reg.cpp), the code tables, detail tables and loans.
THRDataItems HREmployeeDataItems();
THRDataItems HRCodeTableDataItems();
