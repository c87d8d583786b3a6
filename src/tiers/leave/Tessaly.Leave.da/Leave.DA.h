#pragma once
// The data items of the leave records: the leave types, the leave groups with
// their per-type lines ("LeaveGroupDetail"), the holiday calendars with their
// days ("CalendarDays"), and the year of entitlements that a deletion
// removes.

#include "DataAccess.Items.h"

// LV_TYPE, read whole or by any of "Code", "IsUnpaid", "IsActive" and
// "IsDefault" that a request names, in the order the types were made.
class TDI_LeaveType : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

// LV_GROUP, with the detail "LeaveGroupDetail" over LV_GROUP_DTL by Code.
class TDI_LeaveGroup : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

// LV_CALENDAR, with the detail "CalendarDays" over LV_CALENDAR_DAYS by Code,
// each calendar's days in date order.
class TDI_LeaveCalendar : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};

// The year "Year" of LV_ENTITLE as one row (none when the year has no
// entitlement): what a deletion of the year's entitlements stands on.
class TDI_Delete_LeaveEntitle : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override;
};
