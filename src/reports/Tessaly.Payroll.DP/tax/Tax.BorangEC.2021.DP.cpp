#include "Tax.BorangEC.2021.DP.h"

TTaxFormBoxRules TDP_Tax_BorangEC_2021Base::BoxRules() const { return ECBox::Form2021(); }

void TDP_Tax_BorangEC_2021::Pump_T_Trans(const IDBConnectionPtr& connection, int year)
{
    TDP_Tax_BorangEC_2021Base::Pump_T_Trans(connection, year);
    Pump(connection, year, ECBox::D_2);
}
