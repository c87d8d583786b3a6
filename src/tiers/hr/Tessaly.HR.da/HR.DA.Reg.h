#pragma once
// The data items of the HR records, by name.

#include <QtCore/QString>
#include <vector>

#include "DataAccess.Catalog.h"

// The names the package serves (HR.DA.Names.inc), in registration order.
const std::vector<QString>& HRDataItemNames();
