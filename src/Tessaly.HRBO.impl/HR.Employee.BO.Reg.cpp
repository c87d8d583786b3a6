// The employee and its detail objects, by key.

#include "HR.BO.Reg.h"

THRBOClasses HREmployeeBOClasses()
{
    return {};
}
