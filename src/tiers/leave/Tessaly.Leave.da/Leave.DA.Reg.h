#pragma once
// The data items of the leave records, by name.

#include <QtCore/QString>
#include <vector>

#include "DataAccess.Catalog.h"

// The names the package serves (Leave.DA.Names.inc), in registration order.
const std::vector<QString>& LeaveDataItemNames();
