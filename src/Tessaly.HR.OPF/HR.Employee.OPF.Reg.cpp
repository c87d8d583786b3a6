// The employee's binding, by key.

#include "HR.OPF.Reg.h"

THRBindings HREmployeeBindings()
{
    return {};
}
