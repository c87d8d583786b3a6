// Registers the HR business objects under their keys in the package's
// catalog, in the one order of the key list, and removes the same keys at
// unload.

#include "HR.BO.Reg.h"

#include "HR.BO.Impl.h"
#include "HR.BO.Loan.h"

const std::vector<QString>& HRBOKeys()
{
    static const std::vector<QString> keys {
        "HR.Project.BO",
        "HR.Employee.BO",
        "HR.Employee.Allowance.BO",
        "HR.Employee.Deduction.BO",
        "HR.Employee.Child.BO",
        "HR.Employee.History.BO",
        "HR.Employee.Manager.BO",
        "HR.Employee.Claim.BO",
        "HR.Employee.TaxBenefit.BO",
        "HR.Branch.BO",
        "HR.Department.BO",
        "HR.Group.BO",
        "HR.Category.BO",
        "HR.Job.BO",
        "HR.Task.BO",
        "HR.Race.BO",
        "HR.History.Type.BO",
        "HR.Loan.BO",
        "HR.Loan.Transaction.BO",
        "HR.Loan.Schedule.BO",
    };
    return keys;
}

THRBOClasses HRCodeTableBOClasses()
{
    return {
        { "HR.Project.BO", &NewBOOf<TBO_HR_Project> },
        { "HR.Branch.BO", &NewBOOf<TBO_HR_Branch> },
        { "HR.Department.BO", &NewBOOf<TBO_HR_Department> },
        { "HR.Group.BO", &NewBOOf<TBO_HR_Group> },
        { "HR.Category.BO", &NewBOOf<TBO_HR_Category> },
        { "HR.Job.BO", &NewBOOf<TBO_HR_Job> },
        { "HR.Task.BO", &NewBOOf<TBO_HR_Task> },
        { "HR.Race.BO", &NewBOOf<TBO_HR_Race> },
        { "HR.History.Type.BO", &NewBOOf<TBO_HR_History_Type> },
        { "HR.Loan.BO", &NewBOOf<TBO_HR_Loan> },
        { "HR.Loan.Transaction.BO", &NewBOOf<TBO_HR_Loan_Trans> },
        { "HR.Loan.Schedule.BO", &NewBOOf<TBO_HR_Loan_Schedule> },
    };
}

namespace {

// The keys registered by this load, so unload removes exactly those.
const TOrderedKeysUnit<TBOClass> kHRBORegUnit(HRBOKeys, { HREmployeeBOClasses, HRCodeTableBOClasses },
    &TBOCatalog::Register, &TBOCatalog::UnRegister);

} // namespace
