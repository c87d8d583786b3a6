// Registers the tiers of the document-number sets in the catalog of the
// package being built (one of the three packages); the names files
// System.DocNo.<kind>.Names.inc list each kind's key with its class.

#include "App.DocNo.Store.h"
#include "DataSnap.Catalog.h"

namespace {

#if defined(TESSALY_CATALOG_DSM)
const std::vector<QString> kSystemDocNoDSMKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DocNo.DSM.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemDocNoDSMUnit(
    [] {
        TDSPModuleCatalog::Register(kSystemDocNoDSMKeys,
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "System.DocNo.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(kSystemDocNoDSMKeys); });
#elif defined(TESSALY_CATALOG_DSC)
const std::vector<QString> kSystemDocNoDSCKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DocNo.DSC.Names.inc"
#undef TESSALY_NAME
};
const std::vector<QString> kSystemDocNoServerKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DocNo.DSM.Names.inc"
#undef TESSALY_NAME
};
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kSystemDocNoServerUnit(
    [] { TDSPModuleFactory::Register(kSystemDocNoServerKeys, QStringLiteral("Tessaly.System.DocNo.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(kSystemDocNoServerKeys); });
const TRegistrationUnit kSystemDocNoDSCUnit(
    [] {
        TDataSnapClientCatalog::Register(kSystemDocNoDSCKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "System.DocNo.DSC.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataSnapClientCatalog::UnRegister(kSystemDocNoDSCKeys); });
#elif defined(TESSALY_CATALOG_OPF)
const std::vector<QString> kSystemDocNoOPFKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DocNo.OPF.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemDocNoOPFUnit(
    [] {
        TDataSnapOPFCatalog::Register(kSystemDocNoOPFKeys,
            {
#define TESSALY_NAME(key, cls) std::make_shared<cls>(),
#include "System.DocNo.OPF.Names.inc"
#undef TESSALY_NAME
            },
            int(kSystemDocNoOPFKeys.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(kSystemDocNoOPFKeys, int(kSystemDocNoOPFKeys.size()) - 1); });
#endif

} // namespace
