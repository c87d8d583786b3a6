#pragma once
// The keys the attendance client-module package registers, and the server
// keys it names for the attendance server package.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& TADSCKeys();
const std::vector<QString>& TADSCServerKeys();
