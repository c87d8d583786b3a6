// The change-history check of the employee, by key.

#include "HR.DSM.Reg.h"

THRDSMClasses HREmployeeCheckFieldDSMClasses()
{
    return {};
}
