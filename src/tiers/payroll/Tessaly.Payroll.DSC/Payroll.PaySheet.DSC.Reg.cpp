// Makes the pay-sheet client modules reachable by key, and names the server
// package for the pay-sheet server modules they name. The later layout years
// have no module of their own: their bindings name the 2016 one.

#include "DataSnap.Catalog.h"
#include "Payroll.PaySheet.DSC.h"

const std::vector<QString>& PaySheetDSCKeys()
{
    static const std::vector<QString> keys {
        "Payroll.PaySheet.2008.DSC",
        "Payroll.PaySheet.2009.DSC",
        "Payroll.PaySheet.2012.DSC",
        "Payroll.PaySheet.2016.DSC",
    };
    return keys;
}

const std::vector<QString>& PaySheetDSMServiceNames()
{
    static const std::vector<QString> keys {
        "Payroll.PaySheet.2008.DSM",
        "Payroll.PaySheet.2009.DSM",
        "Payroll.PaySheet.2012.DSM",
        "Payroll.PaySheet.2016.DSM",
    };
    return keys;
}

namespace {

std::vector<TDataSnapClientClass> PaySheetDSCClasses()
{
    return {
        &NewDataSnapClientOf<TDataSnapClient_PaySheet_MY2008>,
        &NewDataSnapClientOf<TDataSnapClient_PaySheet_MY2009>,
        &NewDataSnapClientOf<TDataSnapClient_PaySheet_MY2012>,
        &NewDataSnapClientOf<TDataSnapClient_PaySheet_MY2016>,
    };
}

const TSharedNamesUnit<TDSPModuleFactory> kPaySheetDSMCatalogUnit(PaySheetDSMServiceNames, QStringLiteral("Tessaly.Payroll.DSM.bpl"));

const TRegistrationUnit kPaySheetDSCRegUnit([] { TDataSnapClientCatalog::Register(PaySheetDSCKeys(), PaySheetDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PaySheetDSCKeys()); });

} // namespace
