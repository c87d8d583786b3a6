#pragma once
// The resident income-tax calculator of a pay month.

#include "Payroll.Intf.MY.Tax.h"

class TMY_TaxCalculator_Factory {
public:
    static IMY_TaxCalculatorPtr New(int year, int month);
};
