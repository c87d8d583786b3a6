#include "Tax.BorangCP39.DiscLabel.DP.h"

void TDP_Tax_BorangCP39_DiscLabel::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    for (const char* name : { "EmployerName", "EmployerPCBRef", "MonthYear" })
        params.Add(QLatin1String(name), TValueString::New());
}

void TDP_Tax_BorangCP39_DiscLabel::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    PublishParams();
}
