#include "Tax.BorangEC.2022.DP.h"

void TDP_Tax_BorangEC_2022::Pump_T_Trans(const IDBConnectionPtr& connection, int year)
{
    TDP_Tax_BorangEC_2021Base::Pump_T_Trans(connection, year);
    Pump(connection, year, ECBox::D_2_2022);
}
