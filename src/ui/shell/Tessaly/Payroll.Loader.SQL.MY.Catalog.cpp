// The pay-run SQL loaders: their ids, registered against the loader package.

#include "Host.Names.h"
#include "Payroll.Loader.SQL.h"

const std::vector<QString>& PayrollLoaderSQLMYNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(key, ...) QStringLiteral(key),
#include "Payroll.Loader.SQL.MY.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
const TRegistrationUnit kUnit(
    [] { TPayroll_Loader_SQL_FactoryCatalog::Register(PayrollLoaderSQLMYNames(), QStringLiteral("Tessaly.Payroll.Loader.MY.bpl")); },
    [] { TPayroll_Loader_SQL_FactoryCatalog::UnRegister(PayrollLoaderSQLMYNames()); });
} // namespace
