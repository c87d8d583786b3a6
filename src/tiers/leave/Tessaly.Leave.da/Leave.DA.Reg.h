#pragma once
// The data items of the leave records, by key.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "DataAccess.Catalog.h"

using TLeaveDataItems = std::vector<std::pair<QString, IDataItemFactoryPtr>>;

// The eight keys of the leave data items, in registration order; the
// package registers those it has an item for.
const std::vector<QString>& LeaveDataItemNames();
// The items behind the keys, by the unit that makes them: the setup records,
// the applications and the balance (Leave.DA.Reg.cpp), and the entitlement
// grid (Leave.Entitle.DA.Reg.cpp).
TLeaveDataItems LeaveSetupDataItems();
TLeaveDataItems LeaveEntitleDataItems();
