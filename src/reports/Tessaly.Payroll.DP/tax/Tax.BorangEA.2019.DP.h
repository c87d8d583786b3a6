#pragma once
// Borang EA of 2019: the boxes of the 2016 form.

#include "Tax.BorangEA.DP.h"

class TDP_Tax_BorangEA_2019 : public TDP_Tax_BorangEA {
protected:
    int LayoutYear() const override { return 2016; }
    TTaxFormBoxRules BoxRules() const override;
};
