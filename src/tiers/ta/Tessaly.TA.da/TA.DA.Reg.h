#pragma once
// The data items of the attendance records, by key.

#include <QtCore/QString>
#include <vector>

// The six keys, in registration order.
const std::vector<QString>& TADataItemNames();
