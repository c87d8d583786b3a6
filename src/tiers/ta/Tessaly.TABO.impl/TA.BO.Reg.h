#pragma once
// The keys the attendance business-object package registers.

#include <QtCore/QString>
#include <vector>

// The seven keys, in registration order.
const std::vector<QString>& TABOKeys();
