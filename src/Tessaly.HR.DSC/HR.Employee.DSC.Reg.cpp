// The employee's client module, by key.

#include "HR.DSC.Reg.h"

THRDSCClasses HREmployeeDSCClasses()
{
    return {};
}
