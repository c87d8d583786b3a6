// Registers the leave server modules under their keys in the package's
// catalog, and removes the same keys at unload.

#include "DataSnap.Catalog.h"
#include "Leave.DSM.Entitle.h"
#include "Leave.DSM.h"

namespace {
const std::vector<QString> kLeaveDSMKeys { "LV.LeaveGroup.DSM", "LV.Calendar.DSM" };
const TRegistrationUnit kLeaveDSMUnit(
    [] { TDSPModuleCatalog::Register(kLeaveDSMKeys, { &NewDSPModuleOf<TDSM_LV_Group>, &NewDSPModuleOf<TDSM_LV_Calendar> }); },
    [] { TDSPModuleCatalog::UnRegister(kLeaveDSMKeys); });

// The entitlement grid of a year and the deletion of a year.
const std::vector<QString> kLeaveEntitleDSMKeys { "LV.LeaveEntitle.DSM", "LV.Delete.LeaveEntitle.DSM" };
const TRegistrationUnit kLeaveEntitleDSMUnit(
    [] { TDSPModuleCatalog::Register(kLeaveEntitleDSMKeys, { &NewDSPModuleOf<TDSM_LeaveEntitle>, &NewDSPModuleOf<TDSM_Delete_LeaveEntitle> }); },
    [] { TDSPModuleCatalog::UnRegister(kLeaveEntitleDSMKeys); });
} // namespace
