#pragma once
// The keys the payroll client-module package registers.

#include <QtCore/QString>
#include <vector>

// The master client modules, in registration order.
const std::vector<QString>& PayrollMasterDSCKeys();
// The server modules Tessaly.Payroll.DSM serves (Payroll.DSM.Names.inc).
const std::vector<QString>& PayrollDSMServiceNames();
