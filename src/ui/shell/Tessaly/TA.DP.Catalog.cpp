// The attendance report data processors: their keys, registered against the
// package that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& TADataProcessorNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "TA.DP.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kTADataProcessorNamesUnit([] { TDataProcessorFactoryCatalog::Register(TADataProcessorNames(), QStringLiteral("Tessaly.TA.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(TADataProcessorNames()); });
} // namespace
