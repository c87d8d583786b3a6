#pragma once
// The keys the HR server-module package registers.

#include <QtCore/QString>
#include <vector>

#include "DataSnap.Catalog.h"

// The server-module keys (HR.DSM.Names.inc), in registration order.
const std::vector<QString>& HRDSMKeys();
// The data items Tessaly.HR.da serves (HR.DA.Names.inc), which the modules read.
const std::vector<QString>& HRDSMDataItemKeys();
