#include "TA.DP.h"

#include "TA.DP.Reg.h"

void TDP_WorkOT::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Table::Process(broker, connection);
    const IMemDataSetPtr detail = TTableToMemDS::New(connection, QStringLiteral("TA_OT_DTL"));
    LinkDetail(detail, GetMainDataSource(), QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
}

const std::vector<QString>& TADataProcessorKeys()
{
    static const std::vector<QString> keys {
        "TA.WorkSession.DP",
        "TA.WorkCalendar.DP",
        "TA.WorkLocation.DP",
        "TA.WorkLogPair.DP",
        "TA.WorkSummary.DP",
        "TA.WorkOT.DP",
        "TA.WorkSchedule.Summary.DP",
        "TA.Summary.DP",
        "TA.Transaction.DP",
    };
    return keys;
}
