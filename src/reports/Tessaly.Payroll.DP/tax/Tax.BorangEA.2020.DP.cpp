/*
 * Passes the wider zakat rule, which still sums into D_4_b.
 */
#include "Tax.BorangEA.2020.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEA_2020::BoxRules() const { return EABox::Form2016(EABox::D_4_b_2020); }
