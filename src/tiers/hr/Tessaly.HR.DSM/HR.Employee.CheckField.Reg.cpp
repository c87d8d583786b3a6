// The change-history check of the employee, by key.

#include "HR.DSM.Reg.h"
#include "HR.Employee.CheckField.DSM.h"

THRDSMClasses HREmployeeCheckFieldDSMClasses()
{
    return { { "HR.Employee.CheckField.DSM", &NewDSPModuleOf<TDSM_Employee_CheckField> } };
}
