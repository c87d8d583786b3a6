#pragma once
// The keys of the master-data bindings, in registration order.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& PayrollMasterOPFKeys();
// The keys of the pay-run bindings, in registration order.
const std::vector<QString>& PayrollPayRunOPFKeys();
