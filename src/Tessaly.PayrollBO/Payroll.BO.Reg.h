#pragma once
// The business objects of payroll master data, by key, in registration order.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& PayrollMasterBOKeys();
