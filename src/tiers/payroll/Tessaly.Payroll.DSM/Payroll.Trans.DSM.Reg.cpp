// Registers the pay-item server modules (processed and pending of every
// kind, advances paid, compensation), the EA and EC forms, the run-information and
// contribution-default modules and the acceptable dates under their keys,
// and names the payroll data-item package for the data items they read.

#include "DataAccess.Catalog.h"
#include "DataSnap.Catalog.h"
#include "Payroll.Trans.DSM.h"

// Feeds two catalogs through objects at namespace scope: one gets each server-module key with a
// factory for its class, the other gets the data-item names under one package. Keys and classes
// are two separate lists handed over together, so entry n of one must belong to entry n of the
// other; both hold 39 entries. Removal reads the same key list as registration, so the two cannot
// drift apart. A new module therefore needs a key, its class at the same position, and its
// data-item name in the second key list.
const std::vector<QString>& PayrollTransDSMKeys()
{
    // Built on the first call and kept, so the registration objects below can use it whatever
    // order static objects are initialized in.
    static const std::vector<QString> keys {
        "Payroll.Trans.Wages.DSM",
        "Payroll.Trans.Wages.Pending.DSM",
        "Payroll.Trans.Allowance.DSM",
        "Payroll.Trans.Allowance.Pending.DSM",
        "Payroll.Trans.Overtime.DSM",
        "Payroll.Trans.Overtime.Pending.DSM",
        "Payroll.Trans.Claim.DSM",
        "Payroll.Trans.Claim.Pending.DSM",
        "Payroll.Trans.Director.DSM",
        "Payroll.Trans.Director.Pending.DSM",
        "Payroll.Trans.Commission.DSM",
        "Payroll.Trans.Commission.Pending.DSM",
        "Payroll.Trans.Bonus.DSM",
        "Payroll.Trans.Bonus.Pending.DSM",
        "Payroll.Trans.Loan.DSM",
        "Payroll.Trans.Loan.Pending.DSM",
        "Payroll.Trans.Deduction.DSM",
        "Payroll.Trans.Deduction.Pending.DSM",
        "Payroll.Trans.AdvanceDeduct.DSM",
        "Payroll.Trans.AdvanceDeduct.Pending.DSM",
        "Payroll.Trans.CP38.DSM",
        "Payroll.Trans.CP38.Pending.DSM",
        "Payroll.Trans.PaidLeave.DSM",
        "Payroll.Trans.PaidLeave.Pending.DSM",
        "Payroll.Trans.UnpaidLeave.DSM",
        "Payroll.Trans.UnpaidLeave.Pending.DSM",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSM",
        "Payroll.Trans.AdvancePaid.DSM",
        "Payroll.Trans.AdvancePaid.Pending.DSM",
        "Payroll.Trans.Compensation.DSM",
        "Payroll.Trans.Compensation.Pending.DSM",
        "Payroll.EA.DSM",
        "Payroll.EC.DSM",
        "Payroll.Info.DSM",
        "Payroll.Contrib.Bonus.DSM",
        "Payroll.Contrib.Director.DSM",
        "Payroll.Contrib.PaidLeave.DSM",
        "Payroll.Contrib.UnpaidLeave.DSM",
        "System.AllowDate.DSM",
    };
    return keys;
}

// Gives 43 names: 17 kinds in two states make 34, and nine more are written out in full. That is
// four more than the module keys, because TaxBenefit and TaxDeduction have data items here but no
// module in this unit.
const std::vector<QString>& PayrollTransDSMDataItemKeys()
{
    // The lambda is called on the spot, so the list is assembled once and is const from then on.
    static const std::vector<QString> keys = [] {
        std::vector<QString> k;
        // Where a module builds its data-item name from Kind(), the word here must be spelt the
        // same way, or the module asks for a name that this list does not hold.
        for (const char* kind : { "Wages", "Allowance", "Overtime", "Claim", "Director", "Commission", "Bonus", "AdvancePaid", "Loan", "Deduction",
                 "AdvanceDeduct", "CP38", "PaidLeave", "UnpaidLeave", "TaxBenefit", "TaxDeduction", "Compensation" }) {
            // For "Wages" this gives "Payroll.Trans.Wages.DI", and the next line
            // "Payroll.Trans.Wages.Pending.DI".
            k.push_back(QStringLiteral("Payroll.Trans.%1.DI").arg(QLatin1String(kind)));
            k.push_back(QStringLiteral("Payroll.Trans.%1.Pending.DI").arg(QLatin1String(kind)));
        }
        // These do not come as a processed and pending pair, so the pattern above cannot make
        // them.
        for (const char* name : { "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DI", "Payroll.EA.DI", "Payroll.EC.DI", "Payroll.Info.DI",
                 "Payroll.Contrib.Bonus.DI", "Payroll.Contrib.Director.DI", "Payroll.Contrib.PaidLeave.DI", "Payroll.Contrib.UnpaidLeave.DI",
                 "System.AllowDate.DI" })
            k.push_back(QLatin1String(name));
        return k;
    }();
    return keys;
}

namespace {

// Returns pointers to factory functions; taking their addresses creates no module. The order has
// to follow PayrollTransDSMKeys: a class inserted or moved here alone would set the keys after it
// against the wrong classes.
std::vector<TDSPModuleClass> PayrollTransDSMClasses()
{
    return {
        &NewDSPModuleOf<TDSM_Wages_Processed>,
        &NewDSPModuleOf<TDSM_Wages_Pending>,
        &NewDSPModuleOf<TDSM_Allowance_Processed>,
        &NewDSPModuleOf<TDSM_Allowance_Pending>,
        &NewDSPModuleOf<TDSM_Overtime_Processed>,
        &NewDSPModuleOf<TDSM_Overtime_Pending>,
        &NewDSPModuleOf<TDSM_Claim_Processed>,
        &NewDSPModuleOf<TDSM_Claim_Pending>,
        &NewDSPModuleOf<TDSM_Director_Processed>,
        &NewDSPModuleOf<TDSM_Director_Pending>,
        &NewDSPModuleOf<TDSM_Commission_Processed>,
        &NewDSPModuleOf<TDSM_Commission_Pending>,
        &NewDSPModuleOf<TDSM_Bonus_Processed>,
        &NewDSPModuleOf<TDSM_Bonus_Pending>,
        &NewDSPModuleOf<TDSM_Loan_Processed>,
        &NewDSPModuleOf<TDSM_Loan_Pending>,
        &NewDSPModuleOf<TDSM_Deduction_Processed>,
        &NewDSPModuleOf<TDSM_Deduction_Pending>,
        &NewDSPModuleOf<TDSM_AdvanceDeduct_Processed>,
        &NewDSPModuleOf<TDSM_AdvanceDeduct_Pending>,
        &NewDSPModuleOf<TDSM_CP38_Processed>,
        &NewDSPModuleOf<TDSM_CP38_Pending>,
        &NewDSPModuleOf<TDSM_PaidLeave_Processed>,
        &NewDSPModuleOf<TDSM_PaidLeave_Pending>,
        &NewDSPModuleOf<TDSM_UnpaidLeave_Processed>,
        &NewDSPModuleOf<TDSM_UnpaidLeave_Pending>,
        &NewDSPModuleOf<TDSM_UnpaidLeave_Pending_SingleRecord_Internal>,
        &NewDSPModuleOf<TDSM_AdvancePaid_Processed>,
        &NewDSPModuleOf<TDSM_AdvancePaid_Pending>,
        &NewDSPModuleOf<TDSM_Compensation_Processed>,
        &NewDSPModuleOf<TDSM_Compensation_Pending>,
        &NewDSPModuleOf<TDSM_EA>,
        &NewDSPModuleOf<TDSM_EC>,
        &NewDSPModuleOf<TDSM_Info>,
        &NewDSPModuleOf<TDSM_Contrib_BO>,
        &NewDSPModuleOf<TDSM_Contrib_DT>,
        &NewDSPModuleOf<TDSM_Contrib_PL>,
        &NewDSPModuleOf<TDSM_Contrib_UL>,
        &NewDSPModuleOf<TDSM_System_AllowDate>,
    };
}

// A name the program's tables or another unit already give to a package
// stays with it: only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kPayrollTransDataAccessUnit(PayrollTransDSMDataItemKeys, QStringLiteral("Tessaly.Payroll.da.bpl"));

// The first lambda hands over keys and classes together; the second needs the keys alone.
const TRegistrationUnit kPayrollTransDSMUnit([] { TDSPModuleCatalog::Register(PayrollTransDSMKeys(), PayrollTransDSMClasses()); },
    [] { TDSPModuleCatalog::UnRegister(PayrollTransDSMKeys()); });

} // namespace
