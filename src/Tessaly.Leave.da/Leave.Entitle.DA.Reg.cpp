// The data item of the entitlement grid ("LV.LeaveEntitle.DI"), which the
// package registers in its place among the leave data items once it is
// built.

#include "Leave.DA.Reg.h"

TLeaveDataItems LeaveEntitleDataItems()
{
    return {};
}
