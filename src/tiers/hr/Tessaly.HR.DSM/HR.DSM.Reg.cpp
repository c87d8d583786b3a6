// Registers the HR server modules under their keys in the package's catalog,
// in the one order of the key list, and names the HR data-item package for
// the data items they read, so the first module that opens loads it.

#include "DataAccess.Catalog.h"
#include "HR.DSM.Reg.h"
#include "HR.DSM.h"
#include "HR.Loan.DSM.h"

const std::vector<QString>& HRDSMKeys()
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

const std::vector<QString>& HRDSMDataItemKeys()
{
    static const std::vector<QString> keys {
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
    return keys;
}

THRDSMClasses HRCodeTableDSMClasses()
{
    return {
        { "HR.Project.DSM", &NewDSPModuleOf<TDSM_Project> },
        { "HR.Branch.DSM", &NewDSPModuleOf<TDSM_Branch> },
        { "HR.Department.DSM", &NewDSPModuleOf<TDSM_Department> },
        { "HR.Group.DSM", &NewDSPModuleOf<TDSM_Group> },
        { "HR.Category.DSM", &NewDSPModuleOf<TDSM_Category> },
        { "HR.Job.DSM", &NewDSPModuleOf<TDSM_Job> },
        { "HR.Task.DSM", &NewDSPModuleOf<TDSM_Task> },
        { "HR.Race.DSM", &NewDSPModuleOf<TDSM_Race> },
        { "HR.Employee.AL.DSM", &NewDSPModuleOf<TDSM_Employee_AL> },
        { "HR.Employee.DE.DSM", &NewDSPModuleOf<TDSM_Employee_DE> },
        { "HR.Employee.TB.DSM", &NewDSPModuleOf<TDSM_Employee_TB> },
        { "HR.History.Type.DSM", &NewDSPModuleOf<TDSM_History_Type> },
        { "HR.Loan.DSM", &NewDSPModuleOf<TDSM_Loan> },
    };
}

namespace {

// A name the program's own tables already give to a package stays with it:
// only the names registered here are removed again.
const TSharedNamesUnit<TDataAccessFactory> kHRDataAccessUnit(HRDSMDataItemKeys, QStringLiteral("Tessaly.HR.da.bpl"));

const TOrderedKeysUnit<TDSPModuleClass> kHRDSMRegUnit(HRDSMKeys, { HREmployeeDSMClasses, HREmployeeCheckFieldDSMClasses, HRCodeTableDSMClasses },
    &TDSPModuleCatalog::Register, &TDSPModuleCatalog::UnRegister);

} // namespace
