#pragma once
// The business objects of payroll master data, by key, in registration order.

#include <QtCore/QString>
#include <vector>

const std::vector<QString>& PayrollMasterBOKeys();
// The keys of the pay-run request and the documents of runs and the year end.
const std::vector<QString>& PayrollPayRunBOKeys();
// The pay items of the quantity kinds (wages, allowances, commissions,
// deductions), of the payment kinds (claims, fees, bonuses, advances, loans,
// CP38), compensation, and the pending and opened benefits in kind and tax
// reliefs.
const std::vector<QString>& PayrollItemBOKeys();
// The keys of the overtime and leave items.
const std::vector<QString>& PayrollTimeItemBOKeys();
// The pay sheets of every layout and every detail their bindings name.
const std::vector<QString>& PayrollPaySheetBOKeys();
