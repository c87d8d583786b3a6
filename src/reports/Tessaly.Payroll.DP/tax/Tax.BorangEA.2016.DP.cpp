/*
 * Builds the 2016 rules with zakat-only D_4_b, E_2 kept by default.
 */
#include "Tax.BorangEA.2016.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEA_2016::BoxRules() const { return EABox::Form2016(EABox::D_4_b); }
