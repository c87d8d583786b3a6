// The employee's data item, by name.

#include "HR.DA.Reg.h"

THRDataItems HREmployeeDataItems()
{
    return {};
}
