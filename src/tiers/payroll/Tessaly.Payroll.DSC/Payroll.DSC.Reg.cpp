// Makes the master client modules reachable by key, and names the server
// package for the server modules they name: the first module opened loads it.

#include "DataSnap.Catalog.h"
#include "Payroll.DSC.Reg.h"
#include "Payroll.DSC.h"

const std::vector<QString>& PayrollMasterDSMServiceNames()
{
    static const std::vector<QString> keys {
        "Payroll.Profile.DSM",
        "Payroll.Frequency.DSM",
        "Payroll.Contribution.DSM",
        "Payroll.Wages.DSM",
        "Payroll.Allowance.DSM",
        "Payroll.Deduction.DSM",
        "Payroll.Overtime.DSM",
        "Payroll.PaymentMethod.DSM",
        "Payroll.Claim.DSM",
        "Payroll.Commission.DSM",
        "Payroll.Type.MY.DSM",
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

// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kPayrollDSMCatalogUnit(
    [] { TDSPModuleFactory::Register(PayrollMasterDSMServiceNames(), QStringLiteral("Tessaly.Payroll.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(PayrollMasterDSMServiceNames()); });

const TRegistrationUnit kPayrollDSCRegUnit([] { TDataSnapClientCatalog::Register(PayrollMasterDSCKeys(), PayrollMasterDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollMasterDSCKeys()); });

} // namespace
