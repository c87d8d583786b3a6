// Registers the overtime and leave items of
// Payroll.Trans.BO.TimeItems.Names.inc in the package's business-object
// catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.Leave.h"
#include "Payroll.Trans.BO.Overtime.h"

const std::vector<QString>& PayrollTimeItemBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.BO.TimeItems.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollTimeItemBORegUnit(
    [] {
        TBOCatalog::Register(PayrollTimeItemBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.Trans.BO.TimeItems.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollTimeItemBOKeys()); });
} // namespace
