/*
 * Runs the shared processing alone, since the form reads no tables.
 */
#include "EIS.Borang1.DP.h"

void TDP_EIS_Borang1::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
}
