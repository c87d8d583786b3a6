// Registers the leave client modules in the package's catalog, and names the
// leave server package for the server keys they use, so the first module
// opened loads it; both removed at unload.

#include "Leave.DSC.Reg.h"

#include "DataSnap.Catalog.h"
#include "Leave.DSC.h"

const std::vector<QString>& LeaveDSCKeys()
{
    static const std::vector<QString> keys {
        "LV.LeaveType.DSC",
        "LV.LeaveApp.DSC",
        "LV.LeaveEntitle.DSC",
        "LV.LeaveBalance.DSC",
        "LV.LeaveGroup.DSC",
        "LV.Calendar.DSC",
        "LV.Delete.LeaveEntitle.DSC",
        "LV.LeaveApp.Batch.DSC",
    };
    return keys;
}

const std::vector<QString>& LeaveDSCServerKeys()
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

namespace {
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kLeaveServerUnit([] { TDSPModuleFactory::Register(LeaveDSCServerKeys(), QStringLiteral("Tessaly.Leave.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(LeaveDSCServerKeys()); });
const TRegistrationUnit kLeaveDSCUnit(
    [] {
        TDataSnapClientCatalog::Register(LeaveDSCKeys(),
            { &NewDataSnapClientOf<TDSC_LeaveType>, &NewDataSnapClientOf<TDSC_LeaveApp>, &NewDataSnapClientOf<TDSC_LeaveEntitle>,
                &NewDataSnapClientOf<TDSC_LeaveBalance>, &NewDataSnapClientOf<TDSC_LeaveGroup>, &NewDataSnapClientOf<TDSC_LeaveCalendar>,
                &NewDataSnapClientOf<TDSC_Delete_LeaveEntitle>, &NewDataSnapClientOf<TDSC_LeaveApp_Batch> });
    },
    [] { TDataSnapClientCatalog::UnRegister(LeaveDSCKeys()); });
} // namespace
