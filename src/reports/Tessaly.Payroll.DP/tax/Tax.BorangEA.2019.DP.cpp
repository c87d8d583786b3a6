/*
 * Runs the same rules as the 2016 processor, E_2 included.
 */
#include "Tax.BorangEA.2019.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEA_2019::BoxRules() const { return EABox::Form2016(EABox::D_4_b); }
