#pragma once
// The data items of the attendance records, by key.

#include <QtCore/QString>
#include <vector>

// The names the package serves (TA.DA.Names.inc), in registration order.
const std::vector<QString>& TADataItemNames();
