#pragma once
// The keys the payroll client-module package registers.

#include <QtCore/QString>
#include <vector>

// The master client modules, in registration order.
const std::vector<QString>& PayrollMasterDSCKeys();
// The server modules they name, served by Tessaly.Payroll.DSM.
const std::vector<QString>& PayrollMasterDSMServiceNames();
