// The employee forms show the fields a company added to its employee table;
// the forms and their tables are those of the package that decorates them
// (HR.DIY.Names.inc).

#include "DIY.Catalog.h"
#include "Package.h"

namespace {

const QStringList kHREmployeeForms {
#define TESSALY_NAME(id, cls, table) QStringLiteral(id),
#include "HR.DIY.Names.inc"
#undef TESSALY_NAME
};

const QStringList kHREmployeeFormTables {
#define TESSALY_NAME(id, cls, table) QStringLiteral(table),
#include "HR.DIY.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kHRDIYCatalogUnit([] { TDIYFactoryCatalog::Register(kHREmployeeForms, kHREmployeeFormTables); },
    [] { TDIYFactoryCatalog::UnRegister(kHREmployeeForms); });

} // namespace
