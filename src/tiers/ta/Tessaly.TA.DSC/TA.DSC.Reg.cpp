// Registers the attendance client modules of TA.DSC.Names.inc in the package's
// catalog, and names the attendance server package for its server modules
// (TA.DSM.Names.inc), so the first module opened loads it; both removed at
// unload.

#include "TA.DSC.Reg.h"

#include "DataSnap.Catalog.h"
#include "TA.DSC.h"

const std::vector<QString>& TADSCKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& TADSCServerKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kTAServerUnit([] { TDSPModuleFactory::Register(TADSCServerKeys(), QStringLiteral("Tessaly.TA.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(TADSCServerKeys()); });
const TRegistrationUnit kTADSCUnit(
    [] {
        TDataSnapClientCatalog::Register(TADSCKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "TA.DSC.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataSnapClientCatalog::UnRegister(TADSCKeys()); });
} // namespace
