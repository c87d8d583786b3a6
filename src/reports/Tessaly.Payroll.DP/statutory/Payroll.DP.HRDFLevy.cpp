#include "Payroll.DP.HRDFLevy.h"

#include "Payroll.MY.HRDF.h"

void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step)
{
    const THRDFProcessorPtr hrdf = THRDFProcessorFactory::New();
    RunHRDFLevyStep(*hrdf, connection, step);
}
