// Registers the leave server modules under their keys in the package's
// catalog, in the one order of the key list, and removes the same keys at
// unload.

#include "Leave.DSM.Reg.h"

#include "Leave.DSM.h"

const std::vector<QString>& LeaveDSMKeys()
{
    static const std::vector<QString> keys {
        "LV.LeaveType.DSM",
        "LV.LeaveApp.DSM",
        "LV.LeaveEntitle.DSM",
        "LV.LeaveBalance.DSM",
        "LV.LeaveGroup.DSM",
        "LV.Calendar.DSM",
        "LV.Delete.LeaveEntitle.DSM",
        "LV.LeaveApp.Batch.DSM",
    };
    return keys;
}

TLeaveDSMClasses LeaveSetupDSMClasses()
{
    return {
        { "LV.LeaveType.DSM", &NewDSPModuleOf<TDSM_LeaveType> },
        { "LV.LeaveBalance.DSM", &NewDSPModuleOf<TDSM_LeaveBalance> },
        { "LV.LeaveGroup.DSM", &NewDSPModuleOf<TDSM_LeaveGroup> },
        { "LV.Calendar.DSM", &NewDSPModuleOf<TDSM_LeaveCalendar> },
    };
}

namespace {

const TOrderedKeysUnit<TDSPModuleClass> kLeaveDSMRegUnit(LeaveDSMKeys, { LeaveSetupDSMClasses, LeaveEntitleDSMClasses, LeaveAppDSMClasses },
    &TDSPModuleCatalog::Register, &TDSPModuleCatalog::UnRegister);

} // namespace
