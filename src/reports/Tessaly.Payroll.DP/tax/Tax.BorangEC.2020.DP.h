#pragma once
// Borang EC of 2020: the 2016 form whose C_4_b also takes the departure
// levy claimed as a tax deduction.

#include "Tax.BorangEC.DP.h"

class TDP_Tax_BorangEC_2020 : public TDP_Tax_BorangEC_Since2016 {
protected:
    int LayoutYear() const override { return 2016; }
    TTaxFormBoxRules BoxRules() const override;
};
