#pragma once
// The keys the leave server-module package registers.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "DataSnap.Catalog.h"

using TLeaveDSMClasses = std::vector<std::pair<QString, TDSPModuleClass>>;

// The eight server-module keys, in registration order; the package registers
// those it has a class for.
const std::vector<QString>& LeaveDSMKeys();
// The eight data items those modules read, served by Tessaly.Leave.da.
const std::vector<QString>& LeaveDSMDataItemKeys();
// The classes behind the keys, by the unit that makes them: the setups and
// the balance (Leave.DSM.Reg.cpp) and the entitlement grid with the deletion
// of a year (Leave.Entitle.DSM.Reg.cpp).
TLeaveDSMClasses LeaveSetupDSMClasses();
TLeaveDSMClasses LeaveEntitleDSMClasses();
// The application modules, single employee and batch (Leave.DSM.App.cpp).
TLeaveDSMClasses LeaveAppDSMClasses();
