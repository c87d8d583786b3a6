// The HR client modules and persistence bindings: their keys, registered
// against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRClientModuleNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "HR.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& HRBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "HR.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kHRDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(HRClientModuleNames(), QStringLiteral("Tessaly.HR.DSC.bpl"));
        TDataSnapOPFFactory::Register(HRBindingNames(), QStringLiteral("Tessaly.HR.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(HRClientModuleNames());
        TDataSnapOPFFactory::UnRegister(HRBindingNames());
    });
} // namespace
