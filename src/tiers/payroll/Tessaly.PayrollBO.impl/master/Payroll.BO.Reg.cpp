// Registers the master-data business objects of Payroll.BO.Names.inc in the
// package's business-object catalog, and removes the same keys at unload.

#include "Payroll.BO.Reg.h"

#include "BO.Catalog.h"
#include "Payroll.BO.h"

const std::vector<QString>& PayrollMasterBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.BO.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollBORegUnit(
    [] {
        TBOCatalog::Register(PayrollMasterBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.BO.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollMasterBOKeys()); });
} // namespace
