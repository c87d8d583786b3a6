// The HR report data processors: their keys, registered against the package
// that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRDataProcessorNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "HR.DP.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kHRDataProcessorNamesUnit([] { TDataProcessorFactoryCatalog::Register(HRDataProcessorNames(), QStringLiteral("Tessaly.HR.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(HRDataProcessorNames()); });
} // namespace
