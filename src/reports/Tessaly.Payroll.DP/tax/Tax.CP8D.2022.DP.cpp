/*
 * Appends the C_U rule to its own copy of the 2020 rules and names that box, so the base pivots
 * and prints it.
 */
#include "Tax.CP8D.2022.DP.h"

TTaxFormBoxRules TDP_Tax_CP8D_2022::BoxRules() const
{
    TTaxFormBoxRules rules = CP8DBox::Form2016(CP8DBox::O_2020);
    rules.push_back(CP8DBox::U);
    return rules;
}

QStringList TDP_Tax_CP8D_2022::MoreBoxes() const { return { QStringLiteral("C_U") }; }
