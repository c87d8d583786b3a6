// The company's store of customisation objects: its client modules and
// bindings, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& SystemDIYClientModuleNames()
{
    static const std::vector<QString> names { "System.DIY.Script.DSC", "System.DIY.Object.DSC" };
    return names;
}

const std::vector<QString>& SystemDIYBindingNames()
{
    static const std::vector<QString> names { "System.DIY.Script.OPF", "System.DIY.Object.OPF" };
    return names;
}

const std::vector<QString>& SystemDIYBONames()
{
    static const std::vector<QString> names { "System.DIY.Script.BO", "System.DIY.Object.BO" };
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
