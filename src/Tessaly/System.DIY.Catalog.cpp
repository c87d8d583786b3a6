// The company's store of customisation objects: its client modules and
// bindings, registered against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& SystemDIYClientModuleNames()
{
    // Script and Object each have a client module here and a binding of the same stem in the next
    // list; a new kind needs both.
    static const std::vector<QString> names { "System.DIY.Script.DSC", "System.DIY.Object.DSC" };
    return names;
}

const std::vector<QString>& SystemDIYBindingNames()
{
    static const std::vector<QString> names { "System.DIY.Script.OPF", "System.DIY.Object.OPF" };
    return names;
}

namespace {
const TRegistrationUnit kSystemDIYNamesUnit(
    [] {
        TDataSnapClientFactory::Register(SystemDIYClientModuleNames(), QStringLiteral("Tessaly.System.DIY.DSC.bpl"));
        TDataSnapOPFFactory::Register(SystemDIYBindingNames(), QStringLiteral("Tessaly.System.DIY.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(SystemDIYClientModuleNames());
        TDataSnapOPFFactory::UnRegister(SystemDIYBindingNames());
    });
} // namespace

const std::vector<QString>& StartUpPackageNames()
{
    // The program's main function loads these packages in list order before it opens the company
    // database. A std::exception from a load is printed and ends the program with exit code 1.
    static const std::vector<QString> names { "Tessaly.Payroll.DIYCatalog.bpl" };
    return names;
}
