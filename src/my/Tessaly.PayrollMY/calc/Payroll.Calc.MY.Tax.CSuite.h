#pragma once
// The C-suite flat-rate tax calculator of a pay year.

#include "Payroll.Intf.MY.Tax.h"

class TMY_TaxCalculator_CSuite_Factory {
public:
    static IMY_TaxCalculator_CSuitePtr New(int year);
};
