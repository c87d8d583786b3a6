// Registers the pay items of Payroll.Item.BO.Names.inc (the quantity and
// payment kinds, compensation for loss of employment, and the pending and
// opened benefits in kind and tax reliefs) in the package's business-object
// catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.Item.BO.Quantity.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.TaxItems.h"

const std::vector<QString>& PayrollItemBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Item.BO.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollItemBORegUnit(
    [] {
        TBOCatalog::Register(PayrollItemBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.Item.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollItemBOKeys()); });
} // namespace
