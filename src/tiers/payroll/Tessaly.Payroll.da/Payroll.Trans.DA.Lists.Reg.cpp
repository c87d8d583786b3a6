// Registers the screens' lists under their names in the package's own
// data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.Lists.h"

// The order counts: the names stand in step with the factories registered below, so the third
// name, Payroll.Pending.Count.DI, belongs to TDI_PendingCount. A name added or moved here needs
// its factory added or moved alike.
const std::vector<QString>& PayrollListDataItemNames()
{
    static const std::vector<QString> names { "Payroll.Process.Employee.DI", "Payroll.Trans.Opening.Employee.DI", "Payroll.Pending.Count.DI",
        "Payroll.Pending.Day.DI", "Payroll.Processor.Employee.DI", "Payroll.Process.Before.DI",
        "Payroll.Process.Year.DI", "Payroll.Process.Period.DI", "Payroll.Year.Count.DI" };
    return names;
}

namespace {
// Both lambdas read the one name list, so what is unregistered is exactly what was registered.
const TRegistrationUnit kListsUnit(
    [] {
        using namespace PayrollTransDA;
        TDataItemFactoryCatalog::Register(PayrollListDataItemNames(),
            { std::make_shared<TDI_ProcessEmployee>(), std::make_shared<TDI_OpeningEmployee>(), std::make_shared<TDI_PendingCount>(),
                std::make_shared<TDI_PendingDay>(), std::make_shared<TDI_ProcessorEmployee>(), std::make_shared<TDI_ProcessBefore>(),
                std::make_shared<TDI_ProcessYear>(), std::make_shared<TDI_ProcessPeriod>(), std::make_shared<TDI_YearCount>() });
    },
    [] { TDataItemFactoryCatalog::UnRegister(PayrollListDataItemNames()); });
} // namespace
