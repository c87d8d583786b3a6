// Registers the attendance server modules of TA.DSM.Names.inc under their
// keys in the package's catalog and removes the same keys at unload.

#include "TA.DSM.Reg.h"

#include "DataSnap.Catalog.h"
#include "TA.DSM.h"

const std::vector<QString>& TADSMKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "TA.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

const TRegistrationUnit kTADSMRegUnit(
    [] {
        TDSPModuleCatalog::Register(TADSMKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "TA.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(TADSMKeys()); });

} // namespace
