#pragma once
// The knowledge-worker (IRDA) flat-rate tax calculator of a pay year.

#include "Payroll.Intf.MY.Tax.h"

class TMY_TaxCalculator_IRDA_Factory {
public:
    static IMY_TaxCalculator_IRDAPtr New(int year);
};
