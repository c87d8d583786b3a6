// The employee and its detail objects, by key.

#include "HR.BO.Employee.h"
#include "HR.BO.Reg.h"

// Pairs the employee and its seven details with the factory that makes each. A key must stay tied
// to its own class, since callers receive nothing but these pairs.
THRBOClasses HREmployeeBOClasses()
{
    return {
        { "HR.Employee.BO", &NewBOOf<TBO_HR_EMP> },
        { "HR.Employee.Allowance.BO", &NewBOOf<TBO_HR_EMP_AL> },
        { "HR.Employee.Deduction.BO", &NewBOOf<TBO_HR_EMP_DE> },
        { "HR.Employee.Child.BO", &NewBOOf<TBO_HR_EMP_Child> },
        { "HR.Employee.History.BO", &NewBOOf<TBO_HR_EMP_History> },
        { "HR.Employee.Manager.BO", &NewBOOf<TBO_HR_EMP_Manager> },
        { "HR.Employee.Claim.BO", &NewBOOf<TBO_HR_EMP_Claim> },
        { "HR.Employee.TaxBenefit.BO", &NewBOOf<TBO_HR_EMP_TB> },
    };
}
