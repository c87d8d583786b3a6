// Registers the HR data items under their names in the package's own
// data-item catalog, and removes the same names at unload.

#include "HR.DA.Reg.h"

// A local static is built on first call, so the registration unit can use the list during static
// initialisation.
const std::vector<QString>& HRDataItemNames()
{
    static const std::vector<QString> names {
        "HR.Project.DI",
        "HR.Employee.DI",
        "HR.Branch.DI",
        "HR.Department.DI",
        "HR.Group.DI",
        "HR.Category.DI",
        "HR.Job.DI",
        "HR.Task.DI",
        "HR.Race.DI",
        "HR.Employee.AL.DI",
        "HR.Employee.DE.DI",
        "HR.Employee.TB.DI",
        "HR.History.Type.DI",
        "HR.Loan.DI",
    };
    return names;
}

THRDataItems HRCodeTableDataItems()
{
    return {};
}

namespace {

// Remembers what was actually registered, so that unloading removes exactly those names.
std::vector<QString>& HRDataItemsRegistered()
{
    static std::vector<QString> names;
    return names;
}

const TRegistrationUnit kHRDataItemsUnit(
    [] {
        THRDataItems served = HREmployeeDataItems();
        for (auto& d : HRCodeTableDataItems())
            served.push_back(std::move(d));
        std::vector<QString> names;
        std::vector<IDataItemFactoryPtr> factories;
        // The name list sets the order and acts as a filter: if only HR.Loan.DI and HR.Branch.DI
        // were served, Branch would come first, and an item with an unlisted name is skipped. Both
        // vectors grow together, so they match by position.
        for (const auto& name : HRDataItemNames())
            for (const auto& [n, f] : served)
                if (n == name) {
                    names.push_back(name);
                    factories.push_back(f);
                }
        // With nothing served, nothing is registered and the remembered list stays empty.
        if (names.empty())
            return;
        TDataItemFactoryCatalog::Register(names, factories);
        HRDataItemsRegistered() = names;
    },
    [] {
        TDataItemFactoryCatalog::UnRegister(HRDataItemsRegistered());
        HRDataItemsRegistered().clear();
    });

} // namespace
