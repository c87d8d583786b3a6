// Registers the HR bindings in the package's binding catalog, one instance
// per key, and removes the same keys at unload.

#include "HR.OPF.Reg.h"

const std::vector<QString>& HROPFKeys()
{
    static const std::vector<QString> keys {
        "HR.Project.OPF",
        "HR.Employee.OPF",
        "HR.Branch.OPF",
        "HR.Department.OPF",
        "HR.Group.OPF",
        "HR.Category.OPF",
        "HR.Job.OPF",
        "HR.Task.OPF",
        "HR.Race.OPF",
        "HR.History.Type.OPF",
        "HR.Loan.OPF",
    };
    return keys;
}

THRBindings HRCodeTableBindings()
{
    const auto entity = [](const char* name) {
        const QString n = QString::fromLatin1(name);
        return std::make_pair(QStringLiteral("HR.%1.OPF").arg(n),
            std::make_shared<TKeyedDataSnapOPF>(QStringLiteral("HR.%1.BO").arg(n), QStringLiteral("HR.%1.DSC").arg(n)));
    };
    THRBindings bindings;
    for (const char* name : { "Project", "Branch", "Department", "Group", "Category", "Job", "Task", "Race", "History.Type" })
        bindings.push_back(entity(name));
    bindings.emplace_back(QStringLiteral("HR.Loan.OPF"),
        std::make_shared<TKeyedDataSnapOPF>(QStringLiteral("HR.Loan.BO"), QStringLiteral("HR.Loan.DSC"),
            std::vector<std::pair<QString, QString>> {
                { QStringLiteral("Transaction"), QStringLiteral("HR.Loan.Transaction.BO") },
                { QStringLiteral("Schedule"), QStringLiteral("HR.Loan.Schedule.BO") },
            }));
    return bindings;
}

namespace {

const TOrderedKeysUnit<IDataSnapOPFPtr> kHROPFRegUnit(HROPFKeys, { HREmployeeBindings, HRCodeTableBindings },
    [](const auto& keys, const auto& classes) { TDataSnapOPFCatalog::Register(keys, classes, int(keys.size()) - 1); },
    [](const auto& keys) { TDataSnapOPFCatalog::UnRegister(keys, int(keys.size()) - 1); });

} // namespace
