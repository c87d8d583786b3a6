// Names the server package for the pay-sheet server modules the pay-sheet
// client modules name (those are registered with the transactions',
// Payroll.Trans.DSC.Names.inc). The later layout years have no module of
// their own: their bindings name the 2016 one.

#include "DataSnap.Catalog.h"
#include "Payroll.PaySheet.DSC.h"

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

const TSharedNamesUnit<TDSPModuleFactory> kPaySheetDSMCatalogUnit(PaySheetDSMServiceNames, QStringLiteral("Tessaly.Payroll.DSM.bpl"));

} // namespace
