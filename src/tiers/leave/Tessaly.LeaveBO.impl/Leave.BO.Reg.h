#pragma once
// The leave business objects, by key, in registration order.

#include <QtCore/QString>
#include <utility>
#include <vector>

#include "BO.Catalog.h"

using TLeaveBOClasses = std::vector<std::pair<QString, TBOClass>>;

// The keys of the leave business objects, in registration order; the
// package registers those it has a class for.
const std::vector<QString>& LeaveBOKeys();
// The classes of the setup records, the balance, the entitlement rows and
// the deletion of a year.
TLeaveBOClasses LeaveSetupBOClasses();
// The classes of the leave applications, one employee's and a batch's.
TLeaveBOClasses LeaveAppBOClasses();
