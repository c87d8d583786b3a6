// The leave report data processors: their keys, registered against the
// package that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& LeaveDataProcessorNames()
{
    static const std::vector<QString> names {
        "LV.LeaveType.DP",
        "LV.LeaveGroup.DP",
        "LV.Calendar.DP",
        "LV.Calendar.Entry.DP",
        "Leave.Attendance.DP",
        "Leave.Balance.DP",
        "Leave.Balance2.DP",
        "Leave.Yearly.DP",
        "Leave.Application.DP",
        "Leave.Entitlement.DP",
        "Leave.Inquiry.DP",
    };
    return names;
}

namespace {
const TRegistrationUnit kLeaveDataProcessorNamesUnit(
    [] { TDataProcessorFactoryCatalog::Register(LeaveDataProcessorNames(), QStringLiteral("Tessaly.Leave.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(LeaveDataProcessorNames()); });
} // namespace
