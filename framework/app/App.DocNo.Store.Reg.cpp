// Registers the tiers of the document-number sets in the catalog of the
// package being built (one of the three packages).

#include "App.DocNo.Store.h"
#include "DataSnap.Catalog.h"

namespace {

#if defined(TESSALY_CATALOG_DSM)
const std::vector<QString> kSystemDocNoDSMKeys { SystemDocNo::DSM };
const TRegistrationUnit kSystemDocNoDSMUnit([] { TDSPModuleCatalog::Register(kSystemDocNoDSMKeys, { &NewDSPModuleOf<TDSM_System_DocNo> }); },
    [] { TDSPModuleCatalog::UnRegister(kSystemDocNoDSMKeys); });
#elif defined(TESSALY_CATALOG_DSC)
const std::vector<QString> kSystemDocNoDSCKeys { SystemDocNo::DSC };
const std::vector<QString> kSystemDocNoServerKeys { SystemDocNo::DSM };
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kSystemDocNoServerUnit(
    [] { TDSPModuleFactory::Register(kSystemDocNoServerKeys, QStringLiteral("Tessaly.System.DocNo.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(kSystemDocNoServerKeys); });
const TRegistrationUnit kSystemDocNoDSCUnit(
    [] { TDataSnapClientCatalog::Register(kSystemDocNoDSCKeys, { &NewDataSnapClientOf<TDSC_System_DocNo> }); },
    [] { TDataSnapClientCatalog::UnRegister(kSystemDocNoDSCKeys); });
#elif defined(TESSALY_CATALOG_OPF)
const std::vector<QString> kSystemDocNoOPFKeys { SystemDocNo::OPF };
const TRegistrationUnit kSystemDocNoOPFUnit(
    [] { TDataSnapOPFCatalog::Register(kSystemDocNoOPFKeys, { std::make_shared<TOPF_System_DocNo>() }, 0); },
    [] { TDataSnapOPFCatalog::UnRegister(kSystemDocNoOPFKeys, 0); });
#endif

} // namespace
