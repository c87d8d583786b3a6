// The employee's server module, by key.

#include "HR.DSM.Reg.h"

THRDSMClasses HREmployeeDSMClasses()
{
    return {};
}
