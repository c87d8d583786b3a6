// Registers the pay sheets and their details of Payroll.Trans.BO.PS.Names.inc
// (the sheet objects, information rows and item rows of every layout) in the
// package's business-object catalog, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.MY2008.Impl.h"
#include "Payroll.Trans.BO.MY2009.Bonus.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.TaxItems.h"
#include "Payroll.Trans.BO.MY2012.Impl.h"
#include "Payroll.Trans.BO.MY2016.Rows.h"
#include "Payroll.Trans.BO.MY2019.Impl.h"
#include "Payroll.Trans.BO.MY2022.Impl.h"
#include "Payroll.Trans.BO.PS.Info.h"

const std::vector<QString>& PayrollPaySheetBOKeys()
{
    static const std::vector<QString> keys {
#define TESSALY_NAME(key, cls) QStringLiteral(key),
#include "Payroll.Trans.BO.PS.Names.inc"
#undef TESSALY_NAME
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollPaySheetBORegUnit(
    [] {
        TBOCatalog::Register(PayrollPaySheetBOKeys(),
            {
#define TESSALY_NAME(key, cls) &NewBOOf<cls>,
#include "Payroll.Trans.BO.PS.Names.inc"
#undef TESSALY_NAME
            });
    },
    [] { TBOCatalog::UnRegister(PayrollPaySheetBOKeys()); });
} // namespace
