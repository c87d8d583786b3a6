// The employee's client module, by key.

#include "HR.DSC.Reg.h"
#include "HR.Employee.DSC.h"

THRDSCClasses HREmployeeDSCClasses()
{
    return { { QStringLiteral("HR.Employee.DSC"), &NewDataSnapClientOf<TDSC_Employee> } };
}
