// Registers the HR data items under their names in the package's own
// data-item catalog, and removes the same names at unload.

#include "HR.DA.Reg.h"
#include "HR.DA.h"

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
    using namespace HRDA;
    const auto code = [](const char* table) { return std::make_shared<TDI_CodeTable>(QString::fromLatin1(table), 20); };
    return {
        { "HR.Project.DI", code("HR_PROJECT") },
        { "HR.Branch.DI", code("HR_BRANCH") },
        { "HR.Department.DI", code("HR_DEPARTMENT") },
        { "HR.Group.DI", code("HR_GROUP") },
        { "HR.Category.DI", code("HR_CATEGORY") },
        { "HR.Job.DI", code("HR_JOB") },
        { "HR.Task.DI", code("HR_TASK") },
        { "HR.Race.DI", code("HR_RACE") },
        { "HR.Employee.AL.DI", std::make_shared<TDI_EmployeeDetail>(QStringLiteral("HR_EMP_AL")) },
        { "HR.Employee.DE.DI", std::make_shared<TDI_EmployeeDetail>(QStringLiteral("HR_EMP_DE")) },
        { "HR.Employee.TB.DI", std::make_shared<TDI_EmployeeDetail>(QStringLiteral("HR_EMP_TB")) },
        { "HR.History.Type.DI", code("HR_HISTORY_TYPE") },
        { "HR.Loan.DI", std::make_shared<TDI_Loan>() },
    };
}

namespace {

const TOrderedKeysUnit<IDataItemFactoryPtr> kHRDataItemsUnit(HRDataItemNames, { HREmployeeDataItems, HRCodeTableDataItems },
    &TDataItemFactoryCatalog::Register, &TDataItemFactoryCatalog::UnRegister);

} // namespace
