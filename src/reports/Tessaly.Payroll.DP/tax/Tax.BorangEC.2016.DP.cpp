/*
 * Builds the 2016 rules with zakat-only C_4_b, D_2 included.
 */
#include "Tax.BorangEC.2016.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEC_2016::BoxRules() const { return ECBox::Form2016(ECBox::C_4_b); }
