// The load-info queries and contribution flags: their names, registered
// against the payroll data-item package.

#include "DataAccess.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollPaySheetDataItemNames()
{
    // Built on the first call and kept after it, so the global registration unit below can ask for
    // the list during start-up, whatever order the source files are initialised in.
    static const std::vector<QString> names {
        "Payroll.LoadInfo.EmpInfo",
        "Payroll.LoadInfo.FixedAllowance",
        "Payroll.LoadInfo.FixedDeduction",
        "Payroll.LoadInfo.FixedTaxBenefit",
        "Payroll.LoadInfo.Child",
        "Payroll.LoadInfo.ProcessInfo",
        "Payroll.LoadInfo.PT_Info",
        "Payroll.LoadInfo.ToDateContrib",
        "Payroll.Contrib.Bonus.DI",
        "Payroll.Contrib.Director.DI",
        "Payroll.Contrib.PaidLeave.DI",
        "Payroll.Contrib.UnpaidLeave.DI",
    };
    return names;
}

namespace {
// Both lambdas read the one list, so a name added there is registered and withdrawn without a
// change here.
const TRegistrationUnit kPaySheetNamesUnit(
    [] { TDataAccessFactory::Register(PayrollPaySheetDataItemNames(), QStringLiteral("Tessaly.Payroll.da.bpl")); },
    [] { TDataAccessFactory::UnRegister(PayrollPaySheetDataItemNames()); });
} // namespace
