#pragma once
// Borang EC of 2022 and later years: D_2 is the employee's SOCSO and EIS
// together.

#include "Tax.BorangEC.2021.DP.h"

class TDP_Tax_BorangEC_2022 : public TDP_Tax_BorangEC_2021Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};
