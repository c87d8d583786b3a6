// The document-number sets: their client module and binding, registered
// against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& SystemDocNoClientModuleNames()
{
    static const std::vector<QString> names { "System.DocNo.DSC" };
    return names;
}

const std::vector<QString>& SystemDocNoBindingNames()
{
    static const std::vector<QString> names { "System.DocNo.OPF" };
    return names;
}

namespace {
const TRegistrationUnit kSystemDocNoNamesUnit(
    [] {
        TDataSnapClientFactory::Register(SystemDocNoClientModuleNames(), QStringLiteral("Tessaly.System.DocNo.DSC.bpl"));
        TDataSnapOPFFactory::Register(SystemDocNoBindingNames(), QStringLiteral("Tessaly.System.DocNo.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(SystemDocNoClientModuleNames());
        TDataSnapOPFFactory::UnRegister(SystemDocNoBindingNames());
    });
} // namespace
