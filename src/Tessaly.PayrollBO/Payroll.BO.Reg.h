#pragma once
// The business objects of payroll master data, by key, in registration order.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& PayrollMasterBOKeys();
// The keys of the pay-run request and the documents of runs and the year end.
const std::vector<QString>& PayrollPayRunBOKeys();
// The keys of the overtime and leave items.
const std::vector<QString>& PayrollTimeItemBOKeys();
