// The attendance report data processors: their keys, registered against the
// package that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& TADataProcessorNames()
{
    static const std::vector<QString> names {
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
    return names;
}

namespace {
const TRegistrationUnit kTADataProcessorNamesUnit([] { TDataProcessorFactoryCatalog::Register(TADataProcessorNames(), QStringLiteral("Tessaly.TA.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(TADataProcessorNames()); });
} // namespace
