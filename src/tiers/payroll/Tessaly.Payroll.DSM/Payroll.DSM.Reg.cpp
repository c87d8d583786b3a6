// Registers the master-data server modules under their keys in the package's
// catalog, and names the payroll data-item package for the data items they
// read, so the first module that opens loads it.

#include "DataAccess.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Payroll.DSM.h"
#include "Payroll.DSM.Reg.h"

const std::vector<QString>& PayrollMasterDSMKeys()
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

const std::vector<QString>& PayrollMasterDataItemKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Frequency.DI",
        "Payroll.Contribution.DI",
        "Payroll.Wages.DI",
        "Payroll.Allowance.DI",
        "Payroll.Deduction.DI",
        "Payroll.Overtime.DI",
        "Payroll.PaymentMethod.DI",
        "Payroll.Claim.DI",
        "Payroll.Commission.DI",
        "Payroll.Type.MY.DI",
    };
    return keys;
}

namespace {

std::vector<TDSPModuleClass> PayrollMasterDSMClasses()
{
    return {
        &NewDSPModuleOf<TDSM_Profile>,
        &NewDSPModuleOf<TDSM_Frequency>,
        &NewDSPModuleOf<TDSM_Contribution>,
        &NewDSPModuleOf<TDSM_Wages>,
        &NewDSPModuleOf<TDSM_Allowance>,
        &NewDSPModuleOf<TDSM_Deduction>,
        &NewDSPModuleOf<TDSM_Overtime>,
        &NewDSPModuleOf<TDSM_PaymentMethod>,
        &NewDSPModuleOf<TDSM_Claim>,
        &NewDSPModuleOf<TDSM_Commission>,
        &NewDSPModuleOf<TDSM_Type_MY>,
    };
}

// A name the program's own tables already give to a package stays with it:
// only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kPayrollMasterDataAccessUnit(PayrollMasterDataItemKeys, QStringLiteral("Tessaly.Payroll.da.bpl"));

const TRegistrationUnit kPayrollMasterDSMUnit([] { TDSPModuleCatalog::Register(PayrollMasterDSMKeys(), PayrollMasterDSMClasses()); },
    [] { TDSPModuleCatalog::UnRegister(PayrollMasterDSMKeys()); });

} // namespace
