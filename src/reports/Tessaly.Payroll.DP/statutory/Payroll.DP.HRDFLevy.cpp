#include "Payroll.DP.HRDFLevy.h"

#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Payroll.MY.HRDF.h"

void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step)
{
    // The month's levy is the company's: every employee's, whoever prints;
    // one who reaches only some leaves it pending.
    if (!DataSnapReachesEveryEmployee(connection))
        return;
    const THRDFProcessorPtr hrdf = THRDFProcessorFactory::New();
    RunHRDFLevyStep(*hrdf, DataSnapUpkeepConnection(connection), step);
}
