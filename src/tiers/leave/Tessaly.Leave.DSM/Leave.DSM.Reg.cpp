// Registers the leave server modules of Leave.DSM.Names.inc under their keys
// in the package's catalog, and removes the same keys at unload.

#include "Leave.DSM.Reg.h"

#include "Leave.DSM.App.h"
#include "Leave.DSM.Entitle.h"
#include "Leave.DSM.h"

const std::vector<QString>& LeaveDSMKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Leave.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

const TRegistrationUnit kLeaveDSMRegUnit(
    [] {
        TDSPModuleCatalog::Register(LeaveDSMKeys(),
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "Leave.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(LeaveDSMKeys()); });

} // namespace
