#pragma once
// Borang EA of the 2016 form, for the years 2016 to 2018: zakat claimed as
// a tax deduction in D_4_b, the employee's SOCSO in E_2.

#include "Tax.BorangEA.DP.h"

class TDP_Tax_BorangEA_2016 : public TDP_Tax_BorangEA {
protected:
    int LayoutYear() const override { return 2016; }
    TTaxFormBoxRules BoxRules() const override;
};
