// Registers the data item of the acceptable transaction dates.

#include "DataAccess.Catalog.h"
#include "Payroll.AllowDate.DA.h"

namespace {
const std::vector<QString>& AllowDateDataItemNames()
{
    static const std::vector<QString> names { "System.AllowDate.DI" };
    return names;
}

const TRegistrationUnit kAllowDateUnit(
    [] { TDataItemFactoryCatalog::Register(AllowDateDataItemNames(), { std::make_shared<PayrollTransDA::TDI_System_AllowDate>() }); },
    [] { TDataItemFactoryCatalog::UnRegister(AllowDateDataItemNames()); });
} // namespace
