#pragma once
// Borang EC of the 2016 layout, for the years 2016 to 2018: zakat claimed as
// a tax deduction in C_4_b, the employee's SOCSO in D_2.

#include "Tax.BorangEC.DP.h"

class TDP_Tax_BorangEC_2016 : public TDP_Tax_BorangEC_Since2016 {
protected:
    int LayoutYear() const override { return 2016; }
    TTaxFormBoxRules BoxRules() const override;
};
