#include "Tax.BorangEA.2022.DP.h"

void TDP_Tax_BorangEA_2022::Pump_T_Trans(const IDBConnectionPtr& connection, int year)
{
    TDP_Tax_BorangEA_2021Base::Pump_T_Trans(connection, year);
    Pump(connection, year, EABox::E_2_2022);
}
