// The attendance client modules, persistence bindings and business objects:
// their keys, registered against the packages that serve them.

#include "BO.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Host.Names.h"

// Client module, binding and business object keys each come from an .inc file and go to a factory
// of their own, paired with one package. The registration object at the end drives both
// directions, calling the three list functions to register and again to withdraw.
const std::vector<QString>& TAClientModuleNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "TA.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& TABindingNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "TA.OPF.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

const std::vector<QString>& TABONames()
{
    // An entry expands to its key and a comma; the comma left after the last one is allowed in a
    // braced list.
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "TA.BO.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kTADataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(TAClientModuleNames(), QStringLiteral("Tessaly.TA.DSC.bpl"));
        TDataSnapOPFFactory::Register(TABindingNames(), QStringLiteral("Tessaly.TA.OPF.bpl"));
        TBOFactory::Register(TABONames(), QStringLiteral("Tessaly.TABO.impl.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(TAClientModuleNames());
        TDataSnapOPFFactory::UnRegister(TABindingNames());
        TBOFactory::UnRegister(TABONames());
    });
} // namespace
