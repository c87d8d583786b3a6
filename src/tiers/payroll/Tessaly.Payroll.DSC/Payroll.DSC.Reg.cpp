// Makes the master client modules reachable by key, and names the server
// package for its server modules (Payroll.DSM.Names.inc), which every payroll
// client module names: the first module opened loads it.

#include "DataSnap.Catalog.h"
#include "Payroll.DSC.Reg.h"
#include "Payroll.DSC.h"

const std::vector<QString>& PayrollDSMServiceNames()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.DSM.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const std::vector<QString>& PayrollMasterDSCKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.DSC.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {

std::vector<TDataSnapClientClass> PayrollMasterDSCClasses()
{
    return {
#define TESSALY_NAME(key, cls) &NewDataSnapClientOf<cls>,
#include "Payroll.DSC.Names.inc"
#undef TESSALY_NAME
    };
}

// Server-module keys first, so a module made at once finds its server. A
// key the program's tables or another unit already give to a package stays
// with it: only the keys registered here are removed again.
const TSharedNamesUnit<TDSPModuleFactory> kPayrollDSMCatalogUnit(PayrollDSMServiceNames, QStringLiteral("Tessaly.Payroll.DSM.bpl"));

const TRegistrationUnit kPayrollDSCRegUnit([] { TDataSnapClientCatalog::Register(PayrollMasterDSCKeys(), PayrollMasterDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollMasterDSCKeys()); });

} // namespace
