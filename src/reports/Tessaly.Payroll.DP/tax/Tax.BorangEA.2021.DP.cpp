#include "Tax.BorangEA.2021.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEA_2021Base::BoxRules() const { return EABox::Form2016(EABox::D_5_b, false); }

void TDP_Tax_BorangEA_2021::Pump_T_Trans(const IDBConnectionPtr& connection, int year)
{
    TDP_Tax_BorangEA_2021Base::Pump_T_Trans(connection, year);
    Pump(connection, year, EABox::E_2);
}
