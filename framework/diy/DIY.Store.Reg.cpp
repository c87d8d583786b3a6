// Registers the store's server modules, client modules and bindings in the
// catalog of the package being built (one of the four store packages),
// and its business objects; the names files System.DIY.<kind>.Names.inc
// list each kind's keys with their classes.

#include "DIY.Store.h"
#include "DataSnap.Module.h"

#if defined(TESSALY_CATALOG_BO)
#include "BO.Catalog.h"
#endif

namespace {

#if defined(TESSALY_CATALOG_DSM)
const std::vector<QString> kSystemDIYDSMKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DIY.DSM.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemDIYDSMUnit(
    [] {
        TDSPModuleCatalog::Register(kSystemDIYDSMKeys,
            {
#define TESSALY_NAME(key, cls) &NewDSPModuleOf<cls>,
#include "System.DIY.DSM.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDSPModuleCatalog::UnRegister(kSystemDIYDSMKeys); });
#elif defined(TESSALY_CATALOG_DSC)
const std::vector<QString> kSystemDIYDSCKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DIY.DSC.Names.inc"
#undef TESSALY_NAME
};
const std::vector<QString> kSystemDIYServerKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DIY.DSM.Names.inc"
#undef TESSALY_NAME
};
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kSystemDIYServerUnit(
    [] { TDSPModuleFactory::Register(kSystemDIYServerKeys, QStringLiteral("Tessaly.System.DIY.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(kSystemDIYServerKeys); });
const TRegistrationUnit kSystemDIYDSCUnit(
    [] {
        TDataSnapClientCatalog::Register(kSystemDIYDSCKeys,
            {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "System.DIY.DSC.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataSnapClientCatalog::UnRegister(kSystemDIYDSCKeys); });
#elif defined(TESSALY_CATALOG_OPF)
const std::vector<QString> kSystemDIYOPFKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DIY.OPF.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemDIYOPFUnit(
    [] {
        TDataSnapOPFCatalog::Register(kSystemDIYOPFKeys,
            {
#define TESSALY_NAME(key, cls) std::make_shared<cls>(),
#include "System.DIY.OPF.Names.inc"
#undef TESSALY_NAME
            },
            int(kSystemDIYOPFKeys.size()) - 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(kSystemDIYOPFKeys, int(kSystemDIYOPFKeys.size()) - 1); });
#elif defined(TESSALY_CATALOG_BO)
// The store's rows as business objects, for scenarios and screens that reach
// the store through its bindings: plain objects, the store's server rules
// give a new script its GUID, type and version.
class TBO_System_DIY_Script : public TBO {
public:
    using TBO::TBO;
};
class TBO_System_DIY_Object : public TBO {
public:
    using TBO::TBO;
};
const std::vector<QString> kSystemDIYBOKeys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "System.DIY.BO.Names.inc"
#undef TESSALY_NAME
};
const TRegistrationUnit kSystemDIYBOUnit(
    [] {
        TBOCatalog::Register(kSystemDIYBOKeys,
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "System.DIY.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(kSystemDIYBOKeys); });
#endif

} // namespace
