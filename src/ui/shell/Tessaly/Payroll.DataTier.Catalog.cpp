// The payroll client modules and persistence bindings: their keys,
// registered against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

// The list is built on the first call and kept, so a registration that runs during static
// initialisation never meets an empty one. TESSALY_NAME keeps a row's key and drops its other
// arguments.
const std::vector<QString>& PayrollMasterClientModuleNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& PayrollMasterBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kPayrollDataTierNamesUnit(
    [] {
        // Client modules and bindings go to separate factories, each list with its own package;
        // the second function withdraws the same two lists, so both must stay in step.
        TDataSnapClientFactory::Register(PayrollMasterClientModuleNames(), QStringLiteral("Tessaly.Payroll.DSC.bpl"));
        TDataSnapOPFFactory::Register(PayrollMasterBindingNames(), QStringLiteral("Tessaly.Payroll.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(PayrollMasterClientModuleNames());
        TDataSnapOPFFactory::UnRegister(PayrollMasterBindingNames());
    });
} // namespace
