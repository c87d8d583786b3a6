#pragma once
// The keys of the leave report data processors, in registration order, as
// this package registers them with their classes.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& LeaveDataProcessorKeys();
