#pragma once
// The keys the leave server-module package registers.

#include <QtCore/QString>
#include <vector>

#include "DataSnap.Catalog.h"

// The server-module keys (Leave.DSM.Names.inc), in registration order.
const std::vector<QString>& LeaveDSMKeys();
// The data items Tessaly.Leave.da serves (Leave.DA.Names.inc), which the
// modules read.
const std::vector<QString>& LeaveDSMDataItemKeys();
