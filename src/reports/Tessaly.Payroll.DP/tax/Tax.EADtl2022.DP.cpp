/*
 * Lists the items of the 2016 rule set with the 2022 rule for E-2.
 */
#include "Tax.EADtl2022.DP.h"

#include "Tax.BorangEA.DP.h"

void TDP_Tax_EADtl_2022::CreateItems(const IDBConnectionPtr& connection, int year)
{
    TTaxFormBoxRules rules = EABox::Form2016(EABox::D_5_b, false);
    rules.push_back(EABox::E_2_2022);
    CreateItemsOf(connection, year, rules);
}
