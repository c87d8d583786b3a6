#include "Payroll.Yearly.MY.DP.h"

#include "Payroll.MY.HRDF.h"

void TDP_PayrollYearly_HRDF::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollYearly_Common::WriteSteps(broker, connection);
    THRDFProcessorFactory::New()->ProcessAll(connection);
}
