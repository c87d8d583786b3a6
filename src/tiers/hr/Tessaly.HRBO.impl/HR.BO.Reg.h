#pragma once
// The business objects of the HR records, by key, in registration order.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "BO.Catalog.h"

using THRBOClasses = std::vector<std::pair<QString, TBOClass>>;

// The twenty keys the package serves, in registration order.
const std::vector<QString>& HRBOKeys();
// The classes behind the keys, by the unit that makes them: the employee and
// its details (HR.Employee.BO.Reg.cpp), the code tables and loans.
THRBOClasses HREmployeeBOClasses();
THRBOClasses HRCodeTableBOClasses();
