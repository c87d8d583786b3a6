#pragma once
// Borang EA of 2020: the 2016 form whose D_4_b also takes the departure
// levy claimed as a tax deduction.

#include "Tax.BorangEA.DP.h"

class TDP_Tax_BorangEA_2020 : public TDP_Tax_BorangEA {
protected:
    int LayoutYear() const override { return 2016; }
    TTaxFormBoxRules BoxRules() const override;
};
