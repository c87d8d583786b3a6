#pragma once
// The keys the HR binding package registers.

#include <QtCore/QString>
#include <vector>

#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"

// The binding keys, in registration order.
const std::vector<QString>& HROPFKeys();
