#pragma once
// The keys the HR binding package registers.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

using THRBindings = std::vector<std::pair<QString, IDataSnapOPFPtr>>;

// The binding keys, in registration order.
const std::vector<QString>& HROPFKeys();
// The bindings behind the keys, by the unit that makes them: the employee
// (HR.Employee.OPF.Reg.cpp), the code tables, loans and document numbers.
THRBindings HREmployeeBindings();
THRBindings HRCodeTableBindings();
