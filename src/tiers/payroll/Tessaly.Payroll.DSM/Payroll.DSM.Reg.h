#pragma once
// The keys the payroll server-module package registers.

#include <QtCore/QString>
#include <vector>

// The server-module keys (Payroll.DSM.Names.inc), in registration order.
const std::vector<QString>& PayrollDSMKeys();
// The data items Tessaly.Payroll.da serves for them (Payroll.DA.Names.inc,
// Payroll.Trans.DA.PaySheet.Names.inc).
const std::vector<QString>& PayrollDSMDataItemKeys();
