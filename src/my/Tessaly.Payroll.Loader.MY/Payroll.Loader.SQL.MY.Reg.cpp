// Registers the loaders of Payroll.Loader.SQL.MY.Names.inc under their ids in
// the package's own catalog, in the order of the ids.

#include "InterfacedClass.Catalog.h"
#include "Payroll.Loader.SQL.MY.h"

namespace {
const std::vector<QString> kPayrollLoaderSQLMYIds {
#define TESSALY_NAME(id, cls) QStringLiteral(id),
#include "Payroll.Loader.SQL.MY.Names.inc"
#undef TESSALY_NAME
};

const TRegistrationUnit kUnit(
    [] {
        TInterfacedClassCatalog::Register(kPayrollLoaderSQLMYIds,
            {
#define TESSALY_NAME(id, cls) TInterfacedClassOf<cls>(),
#include "Payroll.Loader.SQL.MY.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TInterfacedClassCatalog::UnRegister(kPayrollLoaderSQLMYIds); });
} // namespace
