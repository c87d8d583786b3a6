// Registers the leave data items under their keys in the package's own
// data-item catalog, in the one order of the key list, and removes the same
// keys at unload.

#include "Leave.DA.Reg.h"

#include "Leave.DA.App.h"
#include "Leave.DA.h"

const std::vector<QString>& LeaveDataItemNames()
{
    static const std::vector<QString> names {
        "LV.LeaveType.DI",
        "LV.LeaveApp.DI",
        "LV.LeaveEntitle.DI",
        "LV.LeaveBalance.DI",
        "LV.LeaveGroup.DI",
        "LV.Calendar.DI",
        "LV.Delete.LeaveEntitle.DI",
        "LV.LeaveApp.Batch.DI",
    };
    return names;
}

TLeaveDataItems LeaveSetupDataItems()
{
    return {
        { "LV.LeaveType.DI", std::make_shared<TDI_LeaveType>() },
        { "LV.LeaveApp.DI", std::make_shared<TDI_LeaveApp>() },
        { "LV.LeaveBalance.DI", std::make_shared<TDI_LeaveBalance>() },
        { "LV.LeaveGroup.DI", std::make_shared<TDI_LeaveGroup>() },
        { "LV.Calendar.DI", std::make_shared<TDI_LeaveCalendar>() },
        { "LV.Delete.LeaveEntitle.DI", std::make_shared<TDI_Delete_LeaveEntitle>() },
        { "LV.LeaveApp.Batch.DI", std::make_shared<TDI_LeaveApp_Batch>() },
    };
}

namespace {

const TOrderedKeysUnit<IDataItemFactoryPtr> kLeaveDataItemsUnit(LeaveDataItemNames, { LeaveSetupDataItems, LeaveEntitleDataItems },
    &TDataItemFactoryCatalog::Register, &TDataItemFactoryCatalog::UnRegister);

} // namespace
