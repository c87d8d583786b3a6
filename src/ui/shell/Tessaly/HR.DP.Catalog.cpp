// The HR report data processors: their keys, registered against the package
// that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRDataProcessorNames()
{
    static const std::vector<QString> names {
        "HR.Branch.DP",
        "HR.Department.DP",
        "HR.Group.DP",
        "HR.Category.DP",
        "HR.Project.DP",
        "HR.Job.DP",
        "HR.Task.DP",
        "HR.Race.DP",
        "HR.Employee.DP",
        "HR.History.Type.DP",
        "HR.Loan.Repayment.History.DP",
        "HR.Loan.Outstanding.DP",
        "HR.Loan.DP",
        "HR.Bank.DP",
        "HR.HistoryListing.DP",
    };
    return names;
}

namespace {
const TRegistrationUnit kHRDataProcessorNamesUnit([] { TDataProcessorFactoryCatalog::Register(HRDataProcessorNames(), QStringLiteral("Tessaly.HR.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(HRDataProcessorNames()); });
} // namespace
