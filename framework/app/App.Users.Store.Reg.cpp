// Registers the tiers of the users and the user groups in the catalog of the
// package being built (one of the three packages); the names files
// System.User.<kind>.Names.inc list each kind's key with its class.

#include "App.Users.Store.h"
#include "DataSnap.Catalog.h"

namespace {

#if defined(TESSALY_CATALOG_DSM)
const std::vector<QString> kSystemUserDSMKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.User.DSM.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemUserDSMUnit(
    [] {
        TDSPModuleCatalog::Register(kSystemUserDSMKeys,
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "System.User.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(kSystemUserDSMKeys); });
#elif defined(TESSALY_CATALOG_DSC)
const std::vector<QString> kSystemUserDSCKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.User.DSC.Names.inc"
#undef TESSALY_NAME
};
const std::vector<QString> kSystemUserServerKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.User.DSM.Names.inc"
#undef TESSALY_NAME
};
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kSystemUserServerUnit(
    [] { TDSPModuleFactory::Register(kSystemUserServerKeys, QStringLiteral("Tessaly.System.User.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(kSystemUserServerKeys); });
const TRegistrationUnit kSystemUserDSCUnit(
    [] {
        TDataSnapClientCatalog::Register(kSystemUserDSCKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "System.User.DSC.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataSnapClientCatalog::UnRegister(kSystemUserDSCKeys); });
#elif defined(TESSALY_CATALOG_OPF)
const std::vector<QString> kSystemUserOPFKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.User.OPF.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemUserOPFUnit(
    [] {
        TDataSnapOPFCatalog::Register(kSystemUserOPFKeys,
            {
#define TESSALY_NAME(key, cls) std::make_shared<cls>(),
#include "System.User.OPF.Names.inc"
#undef TESSALY_NAME
            },
            int(kSystemUserOPFKeys.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(kSystemUserOPFKeys, int(kSystemUserOPFKeys.size()) - 1); });
#endif

} // namespace
