// Registers the pay-item transaction items, the plain items of the pay-run
// tables and the pay-run request under their names in the package's own
// data-item catalog. The pay-sheet items register themselves beside them.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.h"

// The one list of names for this unit: registering and unregistering both go through it, so a name
// added here is also withdrawn again. The list is a function-local static, built on the first
// call, so it is ready even when the caller is a static initialiser of another translation unit.
// Callers get a reference to that one list, not a copy.
const std::vector<QString>& PayrollTransDataItemNames()
{
    // Order matters here: entry i belongs to entry i of TransFactories. The factories carry no
    // name, so position is the only link between the two lists. Both hold 43 entries: 17 processed
    // kinds, 17 pending kinds with the single-record unpaid leave item after
    // "UnpaidLeave.Pending", then 8 others. Insert or remove an entry at the same place in both
    // lists; a shifted entry still compiles but serves another kind's rows under the name.
    static const std::vector<QString> names {
        "Payroll.Trans.Wages.DI",
        "Payroll.Trans.Allowance.DI",
        "Payroll.Trans.Overtime.DI",
        "Payroll.Trans.Claim.DI",
        "Payroll.Trans.Director.DI",
        "Payroll.Trans.Commission.DI",
        "Payroll.Trans.Bonus.DI",
        "Payroll.Trans.AdvancePaid.DI",
        "Payroll.Trans.Loan.DI",
        "Payroll.Trans.Deduction.DI",
        "Payroll.Trans.AdvanceDeduct.DI",
        "Payroll.Trans.CP38.DI",
        "Payroll.Trans.PaidLeave.DI",
        "Payroll.Trans.UnpaidLeave.DI",
        "Payroll.Trans.TaxBenefit.DI",
        "Payroll.Trans.TaxDeduction.DI",
        "Payroll.Trans.Compensation.DI",
        "Payroll.Trans.Wages.Pending.DI",
        "Payroll.Trans.Allowance.Pending.DI",
        "Payroll.Trans.Overtime.Pending.DI",
        "Payroll.Trans.Claim.Pending.DI",
        "Payroll.Trans.Director.Pending.DI",
        "Payroll.Trans.Commission.Pending.DI",
        "Payroll.Trans.Bonus.Pending.DI",
        "Payroll.Trans.AdvancePaid.Pending.DI",
        "Payroll.Trans.Loan.Pending.DI",
        "Payroll.Trans.Deduction.Pending.DI",
        "Payroll.Trans.AdvanceDeduct.Pending.DI",
        "Payroll.Trans.CP38.Pending.DI",
        "Payroll.Trans.PaidLeave.Pending.DI",
        "Payroll.Trans.UnpaidLeave.Pending.DI",
        "Payroll.Trans.UnpaidLeave.Pending.SingleRecord.Internal.DI",
        "Payroll.Trans.TaxBenefit.Pending.DI",
        "Payroll.Trans.TaxDeduction.Pending.DI",
        "Payroll.Trans.Compensation.Pending.DI",
        "Payroll.Trans.DI",
        "Payroll.EA.DI",
        "Payroll.EC.DI",
        "Payroll.Process.DI",
        "Payroll.Process.Default.DI",
        "Payroll.Info.DI",
        "Payroll.HRDF.DI",
        "Payroll.Processor.DI",
    };
    return names;
}

namespace {
// Builds a new set of factories on each call. A factory holds no rows and no state of its own; its
// New makes a separate item per request, so one factory per name is enough.
std::vector<IDataItemFactoryPtr> TransFactories()
{
    using namespace PayrollTransDA;
    // Process and Process_Default both read PT_PROCESS, but the first is keyed by "PRKEY" while
    // the second has no key field, so swapping them would change how callers open the item.
    return {
        std::make_shared<TDI_Wages>(),
        std::make_shared<TDI_Allowance>(),
        std::make_shared<TDI_Overtime>(),
        std::make_shared<TDI_Claim>(),
        std::make_shared<TDI_Director>(),
        std::make_shared<TDI_Commission>(),
        std::make_shared<TDI_Bonus>(),
        std::make_shared<TDI_AdvancePaid>(),
        std::make_shared<TDI_Loan>(),
        std::make_shared<TDI_Deduction>(),
        std::make_shared<TDI_AdvanceDeduct>(),
        std::make_shared<TDI_CP38>(),
        std::make_shared<TDI_PaidLeave>(),
        std::make_shared<TDI_UnpaidLeave>(),
        std::make_shared<TDI_Tax_Benefit>(),
        std::make_shared<TDI_Tax_Deduction>(),
        std::make_shared<TDI_Compensation>(),
        std::make_shared<TDI_PendingWages>(),
        std::make_shared<TDI_PendingAllowance>(),
        std::make_shared<TDI_PendingOvertime>(),
        std::make_shared<TDI_PendingClaim>(),
        std::make_shared<TDI_PendingDirector>(),
        std::make_shared<TDI_PendingCommission>(),
        std::make_shared<TDI_PendingBonus>(),
        std::make_shared<TDI_PendingAdvancePaid>(),
        std::make_shared<TDI_PendingLoan>(),
        std::make_shared<TDI_PendingDeduction>(),
        std::make_shared<TDI_PendingAdvanceDeduct>(),
        std::make_shared<TDI_PendingCP38>(),
        std::make_shared<TDI_PendingPaidLeave>(),
        std::make_shared<TDI_PendingUnpaidLeave>(),
        std::make_shared<TDI_PendingUnpaidLeave_SingleRecord_Internal>(),
        std::make_shared<TDI_PendingTax_Benefit>(),
        std::make_shared<TDI_PendingTax_Deduction>(),
        std::make_shared<TDI_PendingCompensation>(),
        std::make_shared<TDI_Payroll_Trans>(),
        std::make_shared<TDI_EA>(),
        std::make_shared<TDI_EC>(),
        std::make_shared<TDI_Process>(),
        std::make_shared<TDI_Process_Default>(),
        std::make_shared<TDI_Info>(),
        std::make_shared<TDI_HRDF>(),
        std::make_shared<TDI_PayrollProcessor>(),
    };
}

// The first function registers, the second takes the same names out again. Neither captures
// anything, and the factories are created inside the first one, so none exist until registration
// runs.
const TRegistrationUnit kTransUnit([] { TDataItemFactoryCatalog::Register(PayrollTransDataItemNames(), TransFactories()); },
    [] { TDataItemFactoryCatalog::UnRegister(PayrollTransDataItemNames()); });
} // namespace
