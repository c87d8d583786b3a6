#pragma once
// The keys the attendance server-module package registers and the data
// items its modules read.

#include <QtCore/QString>
#include <vector>

// The server-module keys (TA.DSM.Names.inc), in registration order.
const std::vector<QString>& TADSMKeys();
// The data items Tessaly.TA.da serves (TA.DA.Names.inc), which the modules
// read, in the order of the modules.
const std::vector<QString>& TADSMDataItemKeys();
