// Registers the payroll data items of Payroll.DA.Names.inc under their names
// in the package's own data-item catalog, and removes the same names at
// unload. The pay-sheet items register themselves beside them.

#include "DataAccess.Catalog.h"
#include "Payroll.AllowDate.DA.h"
#include "Payroll.DA.h"
#include "Payroll.Trans.DA.Lists.h"
#include "Payroll.Trans.DA.PaySheet.MY.h"
#include "Payroll.Trans.DA.YearEnd.h"
#include "Payroll.Trans.DA.h"

const std::vector<QString>& PayrollDataItemNames()
{
    static const std::vector<QString> names {
#define TESSALY_NAME(name, cls) QStringLiteral(name),
#include "Payroll.DA.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {

const TRegistrationUnit kPayrollDataItemsUnit(
    [] {
        TDataItemFactoryCatalog::Register(PayrollDataItemNames(),
            {
#define TESSALY_NAME(name, cls) std::make_shared<cls>(),
#include "Payroll.DA.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TDataItemFactoryCatalog::UnRegister(PayrollDataItemNames()); });

} // namespace
