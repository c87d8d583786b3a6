// The leave report data processors: their keys, registered against the
// package that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& LeaveDataProcessorNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Leave.DP.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kLeaveDataProcessorNamesUnit(
    [] { TDataProcessorFactoryCatalog::Register(LeaveDataProcessorNames(), QStringLiteral("Tessaly.Leave.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(LeaveDataProcessorNames()); });
} // namespace
