/*
 * Appends the combined E_2 to the base rules, which hold none.
 */
#include "Tax.BorangEA.2022.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEA_2022::BoxRules() const
{
    TTaxFormBoxRules rules = TDP_Tax_BorangEA_2021Base::BoxRules();
    rules.push_back(EABox::E_2_2022);
    return rules;
}
