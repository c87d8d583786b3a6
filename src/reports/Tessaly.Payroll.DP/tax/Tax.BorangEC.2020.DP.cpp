/*
 * Passes the wider zakat rule, which still sums into C_4_b.
 */
#include "Tax.BorangEC.2020.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEC_2020::BoxRules() const { return ECBox::Form2016(ECBox::C_4_b_2020); }
