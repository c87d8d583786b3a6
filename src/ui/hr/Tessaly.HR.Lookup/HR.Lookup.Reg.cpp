// Registers the HR lookup forms and properties in the package's catalog,
// and removes the same keys at unload.

#include "HR.Lookup.h"
#include "Lookup.Catalog.h"

namespace {

const std::vector<QString>& HRLookupFormKeys()
{
    static const std::vector<QString> keys { "Branch.LF", "Category.LF", "Department.LF", "Employee.LF", "Group.LF", "Job.LF", "Project.LF",
        "Race.LF", "Task.LF", "History.Type.LF" };
    return keys;
}

const std::vector<QString>& HRLookupPropKeys()
{
    static const std::vector<QString> keys { "Branch.LP", "Category.LP", "Department.LP", "Employee.LP", "Employee.Active.LP",
        "Employee.Traveller.LP", "Group.LP", "Job.LP", "Project.LP", "Race.LP", "Task.LP", "History.Type.LP" };
    return keys;
}

const TRegistrationUnit kHRLookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(HRLookupFormKeys(),
            { &NewLookupFormOf<TLF_HR_Branch>, &NewLookupFormOf<TLF_HR_Category>, &NewLookupFormOf<TLF_HR_Department>, &NewLookupFormOf<TLF_HR_EMP>,
                &NewLookupFormOf<TLF_HR_Group>, &NewLookupFormOf<TLF_HR_Job>, &NewLookupFormOf<TLF_HR_Project>, &NewLookupFormOf<TLF_HR_Race>,
                &NewLookupFormOf<TLF_HR_Task>, &NewLookupFormOf<TLF_HR_HistoryType> });
        TLookupCatalog::RegisterLP(HRLookupPropKeys(),
            { &NewLookupPropOf<TLP_HR_Branch>, &NewLookupPropOf<TLP_HR_Category>, &NewLookupPropOf<TLP_HR_Department>, &NewLookupPropOf<TLP_HR_EMP>,
                &NewLookupPropOf<TLP_HR_EMP_Active>, &NewLookupPropOf<TLP_HR_EMP_Traveller>, &NewLookupPropOf<TLP_HR_Group>,
                &NewLookupPropOf<TLP_HR_Job>, &NewLookupPropOf<TLP_HR_Project>, &NewLookupPropOf<TLP_HR_Race>, &NewLookupPropOf<TLP_HR_Task>,
                &NewLookupPropOf<TLP_HR_HistoryType> });
    },
    [] {
        TLookupCatalog::UnRegister(HRLookupPropKeys());
        TLookupCatalog::UnRegister(HRLookupFormKeys());
    });

} // namespace
