#pragma once
// The business objects of the HR records, by key, in registration order.

#include <QtCore/QString>
#include <vector>

// The twenty keys the package serves, in registration order.
const std::vector<QString>& HRBOKeys();
