#pragma once
// Borang EA of the forms of 2021 on (the 2021 layout): the 2016 boxes with
// the zakat box renumbered D_5_b and taking the departure levy, and E_2 left
// to each year's rules. The base itself is not registered: without E_2 it
// would show it as 0 for everybody.

#include "Tax.BorangEA.DP.h"

class TDP_Tax_BorangEA_2021Base : public TDP_Tax_BorangEA {
protected:
    int LayoutYear() const override { return 2021; }
    TTaxFormBoxRules BoxRules() const override;
};

// 2021: E_2 is the employee's SOCSO.
class TDP_Tax_BorangEA_2021 : public TDP_Tax_BorangEA_2021Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};
