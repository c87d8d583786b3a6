// Makes the transaction client modules reachable by key, and names the
// server package for the server modules they name.

#include "DataSnap.Catalog.h"
#include "Payroll.Trans.DSC.h"

// The client keys of the transaction modules: seventeen kinds of item, each followed at once by
// its Pending twin, then one single-record module and nineteen others. The order matters, because
// PayrollTransDSCClasses lists its 54 classes by the same positions. The eleven pay-run keys of
// PayrollPayRunDSCKeys appear here as well.
const std::vector<QString>& PayrollTransDSCKeys()
{
    // A function-local static is built on the first call and not at some point during start-up, so
    // a registration unit can read it however early it runs. Later calls return the same vector,
    // which lets registering and unregistering work from identical keys.
    static const std::vector<QString> keys {
        "Payroll.Trans.Wages.DSC",
        "Payroll.Trans.Wages.Pending.DSC",
        "Payroll.Trans.Allowance.DSC",
        "Payroll.Trans.Allowance.Pending.DSC",
        "Payroll.Trans.Overtime.DSC",
        "Payroll.Trans.Overtime.Pending.DSC",
        "Payroll.Trans.Claim.DSC",
        "Payroll.Trans.Claim.Pending.DSC",
        "Payroll.Trans.Director.DSC",
        "Payroll.Trans.Director.Pending.DSC",
        "Payroll.Trans.Commission.DSC",
        "Payroll.Trans.Commission.Pending.DSC",
        "Payroll.Trans.Bonus.DSC",
        "Payroll.Trans.Bonus.Pending.DSC",
        "Payroll.Trans.Compensation.DSC",
        "Payroll.Trans.Compensation.Pending.DSC",
        "Payroll.Trans.AdvancePaid.DSC",
        "Payroll.Trans.AdvancePaid.Pending.DSC",
        "Payroll.Trans.Loan.DSC",
        "Payroll.Trans.Loan.Pending.DSC",
        "Payroll.Trans.Deduction.DSC",
        "Payroll.Trans.Deduction.Pending.DSC",
        "Payroll.Trans.AdvanceDeduct.DSC",
        "Payroll.Trans.AdvanceDeduct.Pending.DSC",
        "Payroll.Trans.CP38.DSC",
        "Payroll.Trans.CP38.Pending.DSC",
        "Payroll.Trans.PaidLeave.DSC",
        "Payroll.Trans.PaidLeave.Pending.DSC",
        "Payroll.Trans.UnpaidLeave.DSC",
        "Payroll.Trans.UnpaidLeave.Pending.DSC",
        "Payroll.Trans.TaxBenefit.DSC",
        "Payroll.Trans.TaxBenefit.Pending.DSC",
        "Payroll.Trans.TaxDeduction.DSC",
        "Payroll.Trans.TaxDeduction.Pending.DSC",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSC",
        "Payroll.Processor.DSC",
        "Payroll.Process.DSC",
        "Payroll.Process.Default.DSC",
        "Payroll.LastProcess.DSC",
        "Payroll.Info.DSC",
        "Payroll.Trans.DSC",
        "Payroll.EA.DSC",
        "Payroll.EC.DSC",
        "Payroll.Delete.DSC",
        "Payroll.Delete.Single.Employee.DSC",
        "Payroll.Reset.Single.Employee.DSC",
        "Payroll.Contrib.Bonus.DSC",
        "Payroll.Contrib.Director.DSC",
        "Payroll.Contrib.PaidLeave.DSC",
        "Payroll.Contrib.UnpaidLeave.DSC",
        "Tax.Receipt.DSC",
        "Payroll.Trans.Opening.DSC",
        "Payroll.HRDF.DSC",
        "System.AllowDate.DSC",
    };
    return keys;
}

// The server counterpart of PayrollTransDSCKeys, with the same names ending in DSM. These are
// candidates only: the registration unit below leaves out names that already have a package. The
// spelling must agree with what the client modules ask for, as "Tax.Receipt.DSM" does with
// TDataSnapClient_Tax_Receipt.
const std::vector<QString>& PayrollTransDSMServiceNames()
{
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
        "Payroll.Trans.Compensation.DSM",
        "Payroll.Trans.Compensation.Pending.DSM",
        "Payroll.Trans.AdvancePaid.DSM",
        "Payroll.Trans.AdvancePaid.Pending.DSM",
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
        "Payroll.Trans.TaxBenefit.DSM",
        "Payroll.Trans.TaxBenefit.Pending.DSM",
        "Payroll.Trans.TaxDeduction.DSM",
        "Payroll.Trans.TaxDeduction.Pending.DSM",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DSM",
        "Payroll.Processor.DSM",
        "Payroll.Process.DSM",
        "Payroll.Process.Default.DSM",
        "Payroll.LastProcess.DSM",
        "Payroll.Info.DSM",
        "Payroll.Trans.DSM",
        "Payroll.EA.DSM",
        "Payroll.EC.DSM",
        "Payroll.Delete.DSM",
        "Payroll.Delete.Single.Employee.DSM",
        "Payroll.Reset.Single.Employee.DSM",
        "Payroll.Contrib.Bonus.DSM",
        "Payroll.Contrib.Director.DSM",
        "Payroll.Contrib.PaidLeave.DSM",
        "Payroll.Contrib.UnpaidLeave.DSM",
        "Tax.Receipt.DSM",
        "Payroll.Trans.Opening.DSM",
        "Payroll.HRDF.DSM",
        "System.AllowDate.DSM",
    };
    return keys;
}

namespace {

// Pairs with PayrollTransDSCKeys by position alone. The class name is not always a guide: the 47th
// key, "Payroll.Contrib.Bonus.DSC", goes with TDataSnapClient_Contrib_BO. Every entry has the same
// type, so the compiler accepts a list in the wrong order; an entry added to one list only would
// shift all pairs after it. Add or remove a module in both places at the same position.
std::vector<TDataSnapClientClass> PayrollTransDSCClasses()
{
    // These are addresses of functions, so building the list creates no client module. The vector
    // is made anew on each call, which is enough because only registration needs the classes;
    // unregistering goes by key.
    return {
        &NewDataSnapClientOf<TDataSnapClient_Wages>,
        &NewDataSnapClientOf<TDataSnapClient_Wages_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Allowance>,
        &NewDataSnapClientOf<TDataSnapClient_Allowance_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Overtime>,
        &NewDataSnapClientOf<TDataSnapClient_Overtime_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Claim>,
        &NewDataSnapClientOf<TDataSnapClient_Claim_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Director>,
        &NewDataSnapClientOf<TDataSnapClient_Director_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Commission>,
        &NewDataSnapClientOf<TDataSnapClient_Commission_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Bonus>,
        &NewDataSnapClientOf<TDataSnapClient_Bonus_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Compensation>,
        &NewDataSnapClientOf<TDataSnapClient_Compensation_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_AdvancePaid>,
        &NewDataSnapClientOf<TDataSnapClient_AdvancePaid_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Loan>,
        &NewDataSnapClientOf<TDataSnapClient_Loan_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Deduction>,
        &NewDataSnapClientOf<TDataSnapClient_Deduction_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_AdvanceDeduct>,
        &NewDataSnapClientOf<TDataSnapClient_AdvanceDeduct_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_CP38>,
        &NewDataSnapClientOf<TDataSnapClient_CP38_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_PaidLeave>,
        &NewDataSnapClientOf<TDataSnapClient_PaidLeave_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_UnpaidLeave>,
        &NewDataSnapClientOf<TDataSnapClient_UnpaidLeave_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Tax_Benefit>,
        &NewDataSnapClientOf<TDataSnapClient_Tax_Benefit_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_Tax_Deduction>,
        &NewDataSnapClientOf<TDataSnapClient_Tax_Deduction_Pending>,
        &NewDataSnapClientOf<TDataSnapClient_UnpaidLeave_Pending_SingleRecord_Internal>,
        &NewDataSnapClientOf<TDataSnapClient_PayrollProcessor>,
        &NewDataSnapClientOf<TDataSnapClient_Process>,
        &NewDataSnapClientOf<TDataSnapClient_Process_Default>,
        &NewDataSnapClientOf<TDataSnapClient_LastProcess>,
        &NewDataSnapClientOf<TDataSnapClient_Info>,
        &NewDataSnapClientOf<TDataSnapClient_Payroll_Trans>,
        &NewDataSnapClientOf<TDataSnapClient_EA>,
        &NewDataSnapClientOf<TDataSnapClient_EC>,
        &NewDataSnapClientOf<TDataSnapClient_Delete_Payroll>,
        &NewDataSnapClientOf<TDataSnapClient_Delete_Single_Employee>,
        &NewDataSnapClientOf<TDataSnapClient_Reset_Single_Employee>,
        &NewDataSnapClientOf<TDataSnapClient_Contrib_BO>,
        &NewDataSnapClientOf<TDataSnapClient_Contrib_DT>,
        &NewDataSnapClientOf<TDataSnapClient_Contrib_PL>,
        &NewDataSnapClientOf<TDataSnapClient_Contrib_UL>,
        &NewDataSnapClientOf<TDataSnapClient_Tax_Receipt>,
        &NewDataSnapClientOf<TDataSnapClient_OpeningPayrollTrans>,
        &NewDataSnapClientOf<TDataSnapClient_HRDF>,
        &NewDataSnapClientOf<TDataSnapClient_System_AllowDate>,
    };
}

// Server-module keys first, so a module made at once finds its server. A
// key the program's tables or another unit already give to a package stays
// with it: only the keys registered here are removed again.
std::vector<QString>& PayrollTransDSMServicesRegistered()
{
    // Starts empty and is filled by the register step below, then read and emptied by the
    // unregister step. It is kept apart from the full name list because which names are still free
    // is known only when registration runs.
    static std::vector<QString> names;
    return names;
}

// The two lambdas capture nothing and share their state through PayrollTransDSMServicesRegistered,
// so the second knows exactly what the first one took.
const TRegistrationUnit kPayrollTransDSMCatalogUnit(
    [] {
        auto& mine = PayrollTransDSMServicesRegistered();
        // Asks for each name separately, so one that is taken does not hold back the rest. If the
        // eleven pay-run names, such as "Payroll.Processor.DSM", already have a package, they are
        // skipped and the other 43 of the 54 are collected, provided those are free.
        for (const auto& n : PayrollTransDSMServiceNames())
            if (!TPackageNames::Find(PackageKind::ServerModule, n))
                mine.push_back(n);
        // Runs after the loop, so the lookups see the names as they stood before this unit added
        // its own. Were registration mixed into the loop, a name listed twice would be judged
        // differently the second time. When every name is already taken, the list passed on is
        // empty.
        TDSPModuleFactory::Register(mine, QStringLiteral("Tessaly.Payroll.DSM.bpl"));
    },
    [] {
        // Passes the collected names and not PayrollTransDSMServiceNames, since the full list
        // would also take away entries that this unit left to others.
        TDSPModuleFactory::UnRegister(PayrollTransDSMServicesRegistered());
        // Has to follow UnRegister, which reads the same vector. Without the clearing, a later
        // registration would append to the old names and could claim one that has been given to
        // another package in the meantime.
        PayrollTransDSMServicesRegistered().clear();
    });

// Comes last in the file, so the server names above are in place before a client key can be looked
// up through this unit. Keys and classes are passed as two separate lists, which is why their
// order must agree; removal needs the keys alone.
const TRegistrationUnit kPayrollTransDSCRegUnit([] { TDataSnapClientCatalog::Register(PayrollTransDSCKeys(), PayrollTransDSCClasses()); },
    [] { TDataSnapClientCatalog::UnRegister(PayrollTransDSCKeys()); });

} // namespace
