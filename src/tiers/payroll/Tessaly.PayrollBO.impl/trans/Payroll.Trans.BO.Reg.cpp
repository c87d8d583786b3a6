// Registers the pay-run request and the documents of runs and the year end
// (Payroll.Trans.BO.Names.inc) in the package's business-object catalog, and
// removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.Fields.h"

const std::vector<QString>& PayrollPayRunBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.BO.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollPayRunBORegUnit(
    [] {
        TBOCatalog::Register(PayrollPayRunBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.Trans.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollPayRunBOKeys()); });
} // namespace
