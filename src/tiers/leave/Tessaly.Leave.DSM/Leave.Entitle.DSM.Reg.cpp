// The server modules of the entitlement grid ("LV.LeaveEntitle.DSM") and of
// the deletion of a year's entitlements ("LV.Delete.LeaveEntitle.DSM"), which
// the package registers in their places among the leave server modules.

#include "Leave.DSM.Entitle.h"
#include "Leave.DSM.Reg.h"

TLeaveDSMClasses LeaveEntitleDSMClasses()
{
    return {
        { "LV.LeaveEntitle.DSM", &NewDSPModuleOf<TDSM_LeaveEntitle> },
        { "LV.Delete.LeaveEntitle.DSM", &NewDSPModuleOf<TDSM_Delete_LeaveEntitle> },
    };
}
