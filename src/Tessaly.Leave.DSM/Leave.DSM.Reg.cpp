// Registers the leave server modules under their keys in the package's
// catalog, and removes the same keys at unload.

#include "DataSnap.Catalog.h"
#include "Leave.DSM.h"

namespace {
const std::vector<QString> kLeaveDSMKeys { "LV.LeaveGroup.DSM", "LV.Calendar.DSM" };
const TRegistrationUnit kLeaveDSMUnit(
    [] { TDSPModuleCatalog::Register(kLeaveDSMKeys, { &NewDSPModuleOf<TDSM_LV_Group>, &NewDSPModuleOf<TDSM_LV_Calendar> }); },
    [] { TDSPModuleCatalog::UnRegister(kLeaveDSMKeys); });
} // namespace
