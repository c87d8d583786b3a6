#pragma once
// The returning-expert flat-rate tax calculator of a pay year.

#include "Payroll.Intf.MY.Tax.h"

class TMY_TaxCalculator_REP_Factory {
public:
    static IMY_TaxCalculator_REPPtr New(int year);
};
