#pragma once
// The keys the attendance server-module package registers and the data
// items its modules read.

#include <QtCore/QString>
#include <vector>

// The six server-module keys, in registration order.
const std::vector<QString>& TADSMKeys();
// The six data items those modules read, served by Tessaly.TA.da, in the
// order of the modules.
const std::vector<QString>& TADSMDataItemKeys();
