// Registers the master-data business objects of the payroll entry screens
// (Payroll.BO.UI.Names.inc) under their keys in the package's catalog, and
// removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.UI.Impl.h"

namespace {

const std::vector<QString>& PayrollBOUIKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kPayrollBOUIKeysUnit(
    [] {
        TBOCatalog::Register(PayrollBOUIKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.BO.UI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollBOUIKeys()); });

} // namespace
