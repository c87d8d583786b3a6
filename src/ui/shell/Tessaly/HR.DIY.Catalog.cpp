// The employee forms show the fields a company added to its employee table.

#include "DIY.Catalog.h"
#include "Package.h"

namespace {

const QStringList kHREmployeeForms { QStringLiteral("HR.Employee.Browse"), QStringLiteral("HR.Employee.Entry") };

const TRegistrationUnit kHRDIYCatalogUnit(
    [] { TDIYFactoryCatalog::Register(kHREmployeeForms, { QStringLiteral("HR_EMP"), QStringLiteral("HR_EMP") }); },
    [] { TDIYFactoryCatalog::UnRegister(kHREmployeeForms); });

} // namespace
