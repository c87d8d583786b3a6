#pragma once
// The keys the attendance binding package registers.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& TAOPFKeys();
