#pragma once
// Borang EA of 2022 and later years: E_2 is the employee's SOCSO and EIS
// together.

#include "Tax.BorangEA.2021.DP.h"

class TDP_Tax_BorangEA_2022 : public TDP_Tax_BorangEA_2021Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};
