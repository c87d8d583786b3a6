// Makes the HR client modules of HR.DSC.Names.inc reachable by key, and names
// the server package for its server modules (HR.DSM.Names.inc): the first
// module opened loads it.

#include "HR.DSC.Reg.h"
#include "HR.DSC.h"
#include "HR.Employee.DSC.h"

const std::vector<QString>& HRDSMServiceNames()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& HRDSCKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "HR.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kHRDSMCatalogUnit(
    [] { TDSPModuleFactory::Register(HRDSMServiceNames(), QStringLiteral("Tessaly.HR.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(HRDSMServiceNames()); });

const TRegistrationUnit kHRDSCRegUnit(
    [] {
        TDataSnapClientCatalog::Register(HRDSCKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "HR.DSC.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataSnapClientCatalog::UnRegister(HRDSCKeys()); });

} // namespace
