/*
 * Builds the shared 2021 rules without E_2, then appends the SOCSO-only E_2 for 2021 itself.
 */
#include "Tax.BorangEA.2021.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEA_2021Base::BoxRules() const { return EABox::Form2016(EABox::D_5_b, false); }

TTaxFormBoxRules TDP_Tax_BorangEA_2021::BoxRules() const
{
    TTaxFormBoxRules rules = TDP_Tax_BorangEA_2021Base::BoxRules();
    rules.push_back(EABox::E_2);
    return rules;
}
