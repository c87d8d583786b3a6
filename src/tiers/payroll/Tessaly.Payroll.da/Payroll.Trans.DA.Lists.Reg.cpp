// Registers the screens' lists under their names in the package's own
// data-item catalog.

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.Lists.h"

const std::vector<QString>& PayrollListDataItemNames()
{
    static const std::vector<QString> names { "Payroll.Process.Employee.DI", "Payroll.Trans.Opening.Employee.DI", "Payroll.Pending.Count.DI" };
    return names;
}

namespace {
const TRegistrationUnit kListsUnit(
    [] {
        using namespace PayrollTransDA;
        TDataItemFactoryCatalog::Register(PayrollListDataItemNames(),
            { std::make_shared<TDI_ProcessEmployee>(), std::make_shared<TDI_OpeningEmployee>(), std::make_shared<TDI_PendingCount>() });
    },
    [] { TDataItemFactoryCatalog::UnRegister(PayrollListDataItemNames()); });
} // namespace
