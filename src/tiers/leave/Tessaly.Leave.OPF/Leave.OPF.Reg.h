#pragma once
// The keys the leave binding package registers.

#include <QtCore/QString>
#include <vector>

// The seven binding keys, in registration order.
const std::vector<QString>& LeaveOPFKeys();
