// Makes the HR client modules reachable by key, and names the server package
// for the server modules they name: the first module opened loads it.

#include "HR.DSC.Reg.h"
#include "HR.DSC.h"

const std::vector<QString>& HRDSMServiceNames()
{
    static const std::vector<QString> keys {
        "HR.Project.DSM",
        "HR.Employee.DSM",
        "HR.Branch.DSM",
        "HR.Department.DSM",
        "HR.Group.DSM",
        "HR.Category.DSM",
        "HR.Job.DSM",
        "HR.Task.DSM",
        "HR.Race.DSM",
        "HR.Employee.AL.DSM",
        "HR.Employee.DE.DSM",
        "HR.Employee.TB.DSM",
        "HR.History.Type.DSM",
        "HR.Employee.CheckField.DSM",
        "HR.Loan.DSM",
    };
    return keys;
}

const std::vector<QString>& HRDSCKeys()
{
    static const std::vector<QString> keys {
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
    return keys;
}

THRDSCClasses HRCodeTableDSCClasses()
{
    return {
        { "HR.Project.DSC", &NewDataSnapClientOf<TDSC_Project> },
        { "HR.Branch.DSC", &NewDataSnapClientOf<TDSC_Branch> },
        { "HR.Department.DSC", &NewDataSnapClientOf<TDSC_Department> },
        { "HR.Group.DSC", &NewDataSnapClientOf<TDSC_Group> },
        { "HR.Category.DSC", &NewDataSnapClientOf<TDSC_Category> },
        { "HR.Job.DSC", &NewDataSnapClientOf<TDSC_Job> },
        { "HR.Task.DSC", &NewDataSnapClientOf<TDSC_Task> },
        { "HR.Race.DSC", &NewDataSnapClientOf<TDSC_Race> },
        { "HR.Employee.AL.DSC", &NewDataSnapClientOf<TDSC_Employee_AL> },
        { "HR.Employee.DE.DSC", &NewDataSnapClientOf<TDSC_Employee_DE> },
        { "HR.Employee.TB.DSC", &NewDataSnapClientOf<TDSC_Employee_TB> },
        { "HR.History.Type.DSC", &NewDataSnapClientOf<TDSC_History_Type> },
        { "HR.Loan.DSC", &NewDataSnapClientOf<TDSC_Loan> },
    };
}

namespace {

// Server-module keys first, so a module made at once finds its server.
const TRegistrationUnit kHRDSMCatalogUnit(
    [] { TDSPModuleFactory::Register(HRDSMServiceNames(), QStringLiteral("Tessaly.HR.DSM.bpl")); },
    [] { TDSPModuleFactory::UnRegister(HRDSMServiceNames()); });

const TOrderedKeysUnit<TDataSnapClientClass> kHRDSCRegUnit(HRDSCKeys, { HREmployeeDSCClasses, HRCodeTableDSCClasses },
    &TDataSnapClientCatalog::Register, &TDataSnapClientCatalog::UnRegister);

} // namespace
