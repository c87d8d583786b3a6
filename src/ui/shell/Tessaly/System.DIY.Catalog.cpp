// The company's store of customisation objects: its client modules and
// bindings, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"
#include "Package.h"

// Three key lists are expanded from .inc files through TESSALY_NAME, and a static registration
// object hands each list, with one package file name, to the matching factory. Its second function
// withdraws the same lists. The start-up packages are a separate list, loaded only when
// LoadStartUpPackages is called.
const std::vector<QString>& SystemDIYClientModuleNames()
{
    // Built on the first call, so the registration object below can ask for it during static
    // initialisation; the reference returned stays good afterwards.
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.DIY.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& SystemDIYBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.DIY.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& SystemDIYBONames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.DIY.BO.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kSystemDIYNamesUnit(
    [] {
        TDataSnapClientFactory::Register(SystemDIYClientModuleNames(), QStringLiteral("Tessaly.System.DIY.DSC.bpl"));
        TDataSnapOPFFactory::Register(SystemDIYBindingNames(), QStringLiteral("Tessaly.System.DIY.OPF.bpl"));
        TBOFactory::Register(SystemDIYBONames(), QStringLiteral("Tessaly.System.DIY.BO.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(SystemDIYClientModuleNames());
        TDataSnapOPFFactory::UnRegister(SystemDIYBindingNames());
        TBOFactory::UnRegister(SystemDIYBONames());
    });
} // namespace

const std::vector<QString>& StartUpPackageNames()
{
    static const std::vector<QString> names { "Tessaly.Payroll.DIYCatalog.bpl", "Tessaly.Leave.DIYCatalog.bpl", "Tessaly.TA.DIYCatalog.bpl" };
    return names;
}

void LoadStartUpPackages()
{
    // Packages load in the order of the list, and nothing here catches an exception, so one thrown
    // by a load leaves the later names unloaded.
    for (const QString& name : StartUpPackageNames())
        TPackage(name).Load();
}
