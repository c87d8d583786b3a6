// The payroll report data processors: their keys, registered against the
// package that serves them; the package's names files list them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollDataProcessorNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.DP.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& PayrollTransDataProcessorNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Trans.DP.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollTransDPNamesUnit(
    [] { TDataProcessorFactoryCatalog::Register(PayrollTransDataProcessorNames(), QStringLiteral("Tessaly.Payroll.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(PayrollTransDataProcessorNames()); });
const TRegistrationUnit kPayrollDPNamesUnit([] { TDataProcessorFactoryCatalog::Register(PayrollDataProcessorNames(), QStringLiteral("Tessaly.Payroll.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(PayrollDataProcessorNames()); });
} // namespace
