#include "Payroll.DP.HRDFLevy.h"

#include "DataSnap.Session.h"
#include "Payroll.MY.HRDF.h"

void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step)
{
    const THRDFProcessorPtr hrdf = THRDFProcessorFactory::New();
    // The month's levy is the company's: every employee's, whoever prints.
    RunHRDFLevyStep(*hrdf, DataSnapUpkeepConnection(connection), step);
}
