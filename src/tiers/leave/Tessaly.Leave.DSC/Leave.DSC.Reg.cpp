// Registers the leave client modules of Leave.DSC.Names.inc in the package's
// catalog, and names the leave server package for its server modules
// (Leave.DSM.Names.inc), so the first module opened loads it; both removed at
// unload.

#include "Leave.DSC.Reg.h"

#include "DataSnap.Catalog.h"
#include "Leave.DSC.h"

const std::vector<QString>& LeaveDSCKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& LeaveDSCServerKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kLeaveServerUnit([] { TDSPModuleFactory::Register(LeaveDSCServerKeys(), QStringLiteral("Tessaly.Leave.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(LeaveDSCServerKeys()); });
const TRegistrationUnit kLeaveDSCUnit(
    [] {
        TDataSnapClientCatalog::Register(LeaveDSCKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "Leave.DSC.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataSnapClientCatalog::UnRegister(LeaveDSCKeys()); });
} // namespace
