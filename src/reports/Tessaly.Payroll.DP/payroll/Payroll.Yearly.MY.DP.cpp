#include "Payroll.Yearly.MY.DP.h"

#include "Payroll.MY.HRDF.h"
#include "Payroll.Reach.h"

TDBReach TDP_PayrollYearly_HRDF::Reach() const
{
    return TDP_PayrollYearly_Common::Reach().Reads({ QStringLiteral("PT_HRDF") }).Add(PayrollHRDFLevyReach());
}

void TDP_PayrollYearly_HRDF::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollYearly_Common::WriteSteps(broker, connection);
    THRDFProcessorFactory::New()->ProcessAll(connection);
}
