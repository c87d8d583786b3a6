// The users and the user groups: their client modules and bindings, registered
// against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

// Each key list is expanded from an .inc file and kept as a function-local static, which the
// registration object at the end passes to its factory together with the package name.
const std::vector<QString>& SystemUserClientModuleNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.User.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& SystemUserBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.User.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
// Both functions read the same lists, so a key added to an .inc file is registered and withdrawn
// with no change here.
const TRegistrationUnit kSystemUserNamesUnit(
    [] {
        TDataSnapClientFactory::Register(SystemUserClientModuleNames(), QStringLiteral("Tessaly.System.User.DSC.bpl"));
        TDataSnapOPFFactory::Register(SystemUserBindingNames(), QStringLiteral("Tessaly.System.User.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(SystemUserClientModuleNames());
        TDataSnapOPFFactory::UnRegister(SystemUserBindingNames());
    });
} // namespace
