#include "Payroll.DP.HRDFLevy.h"

#include "Payroll.MY.HRDF.h"

void RunPendingHRDFLevy(const IDBConnectionPtr& connection, const std::function<void(THRDFProcessor&, const IDBConnectionPtr&)>& step)
{
    const THRDFProcessorPtr hrdf = THRDFProcessorFactory::New();
    constexpr int kPasses = 3;
    for (int pass = 1;; ++pass) {
        try {
            step(*hrdf, connection);
            return;
        } catch (const EDBError& e) {
            if (!e.IsLockConflict() || pass == kPasses)
                throw;
        }
    }
}
