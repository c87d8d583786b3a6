#pragma once
// Borang EC of the forms of 2021 on (the 2021 layout): the 2016 boxes with
// the zakat box renumbered C_5_b and taking the departure levy, and D_2 left
// to each year's rules. The base itself is not registered: without D_2 it
// would show it as 0 for everybody.

#include "Tax.BorangEC.DP.h"

class TDP_Tax_BorangEC_2021Base : public TDP_Tax_BorangEC_Since2016 {
protected:
    int LayoutYear() const override { return 2021; }
    TTaxFormBoxRules BoxRules() const override;
};

// 2021: D_2 is the employee's SOCSO.
class TDP_Tax_BorangEC_2021 : public TDP_Tax_BorangEC_2021Base {
protected:
    TTaxFormBoxRules BoxRules() const override;
};
