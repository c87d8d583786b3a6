// Names the leave data-item package for the data items the leave server
// modules read, so the first module that opens loads it; removes the same
// names at unload.

#include "DataAccess.Catalog.h"
#include "Leave.DSM.Reg.h"

const std::vector<QString>& LeaveDSMDataItemKeys()
{
    static const std::vector<QString> keys {
        "LV.LeaveType.DI",
        "LV.LeaveApp.DI",
        "LV.LeaveEntitle.DI",
        "LV.LeaveBalance.DI",
        "LV.LeaveGroup.DI",
        "LV.Calendar.DI",
        "LV.Delete.LeaveEntitle.DI",
        "LV.LeaveApp.Batch.DI",
    };
    return keys;
}

namespace {

// A name the program's own tables already give to a package stays with it:
// only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kLeaveDataAccessUnit(LeaveDSMDataItemKeys, QStringLiteral("Tessaly.Leave.da.bpl"));

} // namespace
