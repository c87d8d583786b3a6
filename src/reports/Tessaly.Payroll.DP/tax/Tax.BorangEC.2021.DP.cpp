/*
 * Builds the shared 2021 rules without D_2, then appends the SOCSO-only D_2 for 2021.
 */
#include "Tax.BorangEC.2021.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEC_2021Base::BoxRules() const { return ECBox::Form2021(); }

TTaxFormBoxRules TDP_Tax_BorangEC_2021::BoxRules() const
{
    TTaxFormBoxRules rules = TDP_Tax_BorangEC_2021Base::BoxRules();
    rules.push_back(ECBox::D_2);
    return rules;
}
