// The HR client modules and persistence bindings: their keys, registered
// against the packages that serve them.

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& HRClientModuleNames()
{
    static const std::vector<QString> names {
        "HR.Project.DSC",
        "HR.Employee.DSC",
        "HR.Branch.DSC",
        "HR.Department.DSC",
        "HR.Group.DSC",
        "HR.Category.DSC",
        "HR.Job.DSC",
        "HR.Task.DSC",
        "HR.Race.DSC",
        "HR.Employee.AL.DSC",
        "HR.Employee.DE.DSC",
        "HR.Employee.TB.DSC",
        "HR.History.Type.DSC",
        "HR.Loan.DSC",
    };
    return names;
}

const std::vector<QString>& HRBindingNames()
{
    static const std::vector<QString> names {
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
    return names;
}

namespace {
const TRegistrationUnit kHRDataTierNamesUnit(
    [] {
        TDataSnapClientFactory::Register(HRClientModuleNames(), QStringLiteral("Tessaly.HR.DSC.bpl"));
        TDataSnapOPFFactory::Register(HRBindingNames(), QStringLiteral("Tessaly.HR.OPF.bpl"));
    },
    [] {
        TDataSnapClientFactory::UnRegister(HRClientModuleNames());
        TDataSnapOPFFactory::UnRegister(HRBindingNames());
    });
} // namespace
