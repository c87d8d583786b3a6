#pragma once
// The keys the leave client-module package registers.

#include <QtCore/QString>
#include <vector>

// The client-module keys (Leave.DSC.Names.inc) and the server-module keys
// of Tessaly.Leave.DSM (Leave.DSM.Names.inc), in registration order.
const std::vector<QString>& LeaveDSCKeys();
const std::vector<QString>& LeaveDSCServerKeys();
