// The employee's binding, by key.

#include "HR.Employee.OPF.h"
#include "HR.OPF.Reg.h"

THRBindings HREmployeeBindings()
{
    return { { QStringLiteral("HR.Employee.OPF"), std::make_shared<TOPF_HR_Employee>() } };
}
