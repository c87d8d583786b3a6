// Registers the pay-sheet server modules under their keys and names the
// payroll data-item package for the pay-sheet trees they read.

#include "DataAccess.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Payroll.PaySheet.DSM.h"

const std::vector<QString>& PaySheetDSMKeys()
{
    static const std::vector<QString> keys {
        "Payroll.PaySheet.2008.DSM",
        "Payroll.PaySheet.2009.DSM",
        "Payroll.PaySheet.2012.DSM",
        "Payroll.PaySheet.2016.DSM",
    };
    return keys;
}

const std::vector<QString>& PaySheetDSMDataItemKeys()
{
    static const std::vector<QString> keys {
        "Payroll.PaySheet.2008.DI",
        "Payroll.PaySheet.2009.DI",
        "Payroll.PaySheet.2012.DI",
        "Payroll.PaySheet.2016.DI",
    };
    return keys;
}

namespace {

std::vector<TDSPModuleClass> PaySheetDSMClasses()
{
    return {
        &NewDSPModuleOf<TDSM_PaySheet_MY2008>,
        &NewDSPModuleOf<TDSM_PaySheet_MY2009>,
        &NewDSPModuleOf<TDSM_PaySheet_MY2012>,
        &NewDSPModuleOf<TDSM_PaySheet_MY2016>,
    };
}

// A name another unit or the program's tables already give to a package
// stays with it: only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kPaySheetDataAccessUnit(PaySheetDSMDataItemKeys, QStringLiteral("Tessaly.Payroll.da.bpl"));

const TRegistrationUnit kPaySheetDSMUnit([] { TDSPModuleCatalog::Register(PaySheetDSMKeys(), PaySheetDSMClasses()); },
    [] { TDSPModuleCatalog::UnRegister(PaySheetDSMKeys()); });

} // namespace
