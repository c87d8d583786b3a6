// Registers the store's server modules, client modules and bindings in the
// catalog of the package being built (one of the three store packages).

#include "DIY.Store.h"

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
#endif

} // namespace
