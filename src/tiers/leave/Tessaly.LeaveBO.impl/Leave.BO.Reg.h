#pragma once
// The leave business objects, by key, in registration order.

#include <QtCore/QString>
#include <vector>

// The keys of the leave business objects, in registration order.
const std::vector<QString>& LeaveBOKeys();
