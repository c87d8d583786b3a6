/*
 * Lists the overtime codes with their rules: Process runs the base listing first, then links
 * TA_OT_DTL to the main source by Code as "Detail".
 */
#include "TA.DP.h"

TDBReach TDP_WorkOT::Reach() const
{
    return TDP_Table::Reach().Reads({ QStringLiteral("TA_OT_DTL") });
}

void TDP_WorkOT::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Table::Process(broker, connection);
    const IMemDataSetPtr detail = TTableToMemDS::New(connection, QStringLiteral("TA_OT_DTL"));
    LinkDetail(detail, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
}
