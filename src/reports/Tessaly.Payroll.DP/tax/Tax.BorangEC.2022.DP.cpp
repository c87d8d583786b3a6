/*
 * Appends the combined D_2 to the base rules, which hold none.
 */
#include "Tax.BorangEC.2022.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEC_2022::BoxRules() const
{
    TTaxFormBoxRules rules = TDP_Tax_BorangEC_2021Base::BoxRules();
    rules.push_back(ECBox::D_2_2022);
    return rules;
}
