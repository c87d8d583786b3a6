// Registers the transaction business objects of the payroll screens
// (Payroll.Trans.BO.UI.Names.inc) under their keys in the package's catalog, and
// removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.Trans.BO.UI.Impl.h"

namespace {

const std::vector<QString>& PayrollTransBOUIKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.BO.UI.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

const TRegistrationUnit kPayrollTransBOUIKeysUnit(
    [] {
        TBOCatalog::Register(PayrollTransBOUIKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.Trans.BO.UI.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollTransBOUIKeys()); });

} // namespace
