#pragma once
// The keys the HR client-module package registers.

#include <QtCore/QString>
#include <vector>

#include "DataSnap.Catalog.h"

// The fourteen client modules, in registration order.
const std::vector<QString>& HRDSCKeys();
// The fifteen server modules they name, served by Tessaly.HR.DSM.
const std::vector<QString>& HRDSMServiceNames();
