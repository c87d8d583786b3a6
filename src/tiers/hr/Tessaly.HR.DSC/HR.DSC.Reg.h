#pragma once
// The keys the HR client-module package registers.

#include <QtCore/QString>
#include <vector>

#include "DataSnap.Catalog.h"

// The client modules (HR.DSC.Names.inc), in registration order.
const std::vector<QString>& HRDSCKeys();
// The server modules Tessaly.HR.DSM serves (HR.DSM.Names.inc).
const std::vector<QString>& HRDSMServiceNames();
