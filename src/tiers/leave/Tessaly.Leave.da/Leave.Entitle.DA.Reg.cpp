// The data item of the entitlement grid ("LV.LeaveEntitle.DI"), which the
// package registers in its place among the leave data items.

#include "Leave.DA.Entitle.h"
#include "Leave.DA.Reg.h"

TLeaveDataItems LeaveEntitleDataItems()
{
    return { { "LV.LeaveEntitle.DI", std::make_shared<TDI_LeaveEntitle>() } };
}
