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
        "Payroll.Profile.DSC",
        "Payroll.Frequency.DSC",
        "Payroll.Contribution.DSC",
        "Payroll.Wages.DSC",
        "Payroll.Allowance.DSC",
        "Payroll.Deduction.DSC",
        "Payroll.Overtime.DSC",
        "Payroll.PaymentMethod.DSC",
        "Payroll.Claim.DSC",
        "Payroll.Commission.DSC",
        "Payroll.Type.MY.DSC",
    };
    return keys;
}

namespace {

std::vector<TDataSnapClientClass> PayrollMasterDSCClasses()
{
    return {
        &NewDataSnapClientOf<TDSC_Profile>,
        &NewDataSnapClientOf<TDSC_Frequency>,
        &NewDataSnapClientOf<TDSC_Contribution>,
        &NewDataSnapClientOf<TDSC_Wages>,
        &NewDataSnapClientOf<TDSC_Allowance>,
        &NewDataSnapClientOf<TDSC_Deduction>,
        &NewDataSnapClientOf<TDSC_Overtime>,
        &NewDataSnapClientOf<TDSC_PaymentMethod>,
        &NewDataSnapClientOf<TDSC_Claim>,
        &NewDataSnapClientOf<TDSC_Commission>,
        &NewDataSnapClientOf<TDSC_Type_MY>,
    };
}

// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kPayrollDSMCatalogUnit(
    [] { TDSPModuleFactory::Register(PayrollMasterDSMServiceNames(), QStringLiteral("Tessaly.Payroll.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(PayrollMasterDSMServiceNames()); });

const TRegistrationUnit kPayrollDSCRegUnit([] { TDataSnapClientCatalog::Register(PayrollMasterDSCKeys(), PayrollMasterDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollMasterDSCKeys()); });

} // namespace
