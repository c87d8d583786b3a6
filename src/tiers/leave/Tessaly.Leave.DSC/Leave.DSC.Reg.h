#pragma once
// The keys the leave client-module package registers.

#include <QtCore/QString>
#include <vector>

// The eight client-module keys and the eight server-module keys they name,
// in registration order.
const std::vector<QString>& LeaveDSCKeys();
const std::vector<QString>& LeaveDSCServerKeys();
