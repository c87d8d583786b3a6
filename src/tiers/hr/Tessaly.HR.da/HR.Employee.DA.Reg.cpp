// The employee's data item, by name.

#include "HR.DA.Reg.h"
#include "HR.Employee.DA.h"

THRDataItems HREmployeeDataItems()
{
    return { { QStringLiteral("HR.Employee.DI"), std::make_shared<TDI_Employee>() } };
}
