// The leave client modules: each names its server module; the server keys
// are named for the leave server package, so the first module opened loads it.

#include "DataSnap.Catalog.h"
#include "DataSnap.Client.h"

class TDSC_LV_Group : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.LeaveGroup.DSM"); }
};

class TDSC_LV_Calendar : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("LV.Calendar.DSM"); }
};

namespace {
const std::vector<QString> kLeaveServerKeys { "LV.LeaveGroup.DSM", "LV.Calendar.DSM" };
const std::vector<QString> kLeaveDSCKeys { "LV.LeaveGroup.DSC", "LV.Calendar.DSC" };
// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kLeaveServerUnit([] { TDSPModuleFactory::Register(kLeaveServerKeys, QStringLiteral("Tessaly.Leave.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(kLeaveServerKeys); });
const TRegistrationUnit kLeaveDSCUnit(
    [] { TDataSnapClientCatalog::Register(kLeaveDSCKeys, { &NewDataSnapClientOf<TDSC_LV_Group>, &NewDataSnapClientOf<TDSC_LV_Calendar> }); },
    [] { TDataSnapClientCatalog::UnRegister(kLeaveDSCKeys); });
} // namespace
