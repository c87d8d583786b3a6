// The employee's server module, by key.

#include "HR.DSM.Reg.h"
#include "HR.Employee.DSM.h"

THRDSMClasses HREmployeeDSMClasses()
{
    return { { QStringLiteral("HR.Employee.DSM"), &NewDSPModuleOf<TDSM_Employee> } };
}
