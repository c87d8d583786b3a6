// Registers the store's server modules, client modules and bindings in the
// catalog of the package being built (one of the four store packages),
// and its business objects.

#include "DIY.Store.h"

#if defined(TESSALY_CATALOG_BO)
#include "BO.Catalog.h"
#endif

namespace {

#if defined(TESSALY_CATALOG_DSM)
const std::vector<QString> kSystemDIYDSMKeys { SystemDIY::ScriptDSM, SystemDIY::ObjectDSM };
const TRegistrationUnit kSystemDIYDSMUnit(
    [] { TDSPModuleCatalog::Register(kSystemDIYDSMKeys, { &NewDSPModuleOf<TDSM_System_DIY_Script>, &NewDSPModuleOf<TDSM_System_DIY_Object> }); },
    [] { TDSPModuleCatalog::UnRegister(kSystemDIYDSMKeys); });
#elif defined(TESSALY_CATALOG_DSC)
const std::vector<QString> kSystemDIYDSCKeys { SystemDIY::ScriptDSC, SystemDIY::ObjectDSC };
const std::vector<QString> kSystemDIYServerKeys { SystemDIY::ScriptDSM, SystemDIY::ObjectDSM };
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kSystemDIYServerUnit(
    [] { TDSPModuleFactory::Register(kSystemDIYServerKeys, QStringLiteral("Tessaly.System.DIY.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(kSystemDIYServerKeys); });
const TRegistrationUnit kSystemDIYDSCUnit(
    [] {
        TDataSnapClientCatalog::Register(
            kSystemDIYDSCKeys, { &NewDataSnapClientOf<TDSC_System_DIY_Script>, &NewDataSnapClientOf<TDSC_System_DIY_Object> });
    },
    [] { TDataSnapClientCatalog::UnRegister(kSystemDIYDSCKeys); });
#elif defined(TESSALY_CATALOG_OPF)
const std::vector<QString> kSystemDIYOPFKeys { SystemDIY::ScriptOPF, SystemDIY::ObjectOPF };
const TRegistrationUnit kSystemDIYOPFUnit(
    [] {
        TDataSnapOPFCatalog::Register(
            kSystemDIYOPFKeys, { std::make_shared<TOPF_System_DIY_Script>(), std::make_shared<TOPF_System_DIY_Object>() }, 1);
    },
    [] { TDataSnapOPFCatalog::UnRegister(kSystemDIYOPFKeys, 1); });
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
const std::vector<QString> kSystemDIYBOKeys { SystemDIY::ScriptBO, SystemDIY::ObjectBO };
const TRegistrationUnit kSystemDIYBOUnit(
    [] { TBOCatalog::Register(kSystemDIYBOKeys, { &NewBOOf<TBO_System_DIY_Script>, &NewBOOf<TBO_System_DIY_Object> }); },
    [] { TBOCatalog::UnRegister(kSystemDIYBOKeys); });
#endif

} // namespace
