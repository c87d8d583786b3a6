#pragma once
// The keys the master-data server-module package registers.

#include <QtCore/QString>
#include <vector>

// The server-module keys, in registration order.
const std::vector<QString>& PayrollMasterDSMKeys();
// The data items those modules read, served by Tessaly.Payroll.da.
const std::vector<QString>& PayrollMasterDataItemKeys();
// The pay-run modules and the data items they read.
const std::vector<QString>& PayrollPayRunDSMKeys();
const std::vector<QString>& PayrollPayRunDataItemKeys();
