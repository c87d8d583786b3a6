// The document-number sets: their client module and binding, registered
// against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

// Two key lists, each expanded from its own .inc file on first use, are handed by a static
// registration object to the client and binding factories, and withdrawn by its second function.
const std::vector<QString>& SystemDocNoClientModuleNames()
{
    // The macro keeps the first argument of an entry and drops the rest; that key must be a string
    // literal for QStringLiteral.
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.DocNo.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& SystemDocNoBindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "System.DocNo.OPF.Names.inc"
#undef TESSALY_NAME
    };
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
