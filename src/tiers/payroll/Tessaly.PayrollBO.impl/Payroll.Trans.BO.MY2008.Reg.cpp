// Registers the pay sheet of the 2008 layout and its fee and bonus rows in
// the package's business-object catalog, in the one order of the pay-sheet
// key list, and removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.MY2008.Impl.h"

namespace {
TOrderedKeysUnit<TBOClass>::TServed PaySheet2008BOClasses()
{
    return {
        { "Payroll.PaySheet.2008.BO", &NewBOOf<TBO_PS_2008> },
        { "Payroll.PaySheet.Director.2008.BO", &NewBOOf<TBO_PSD_Director_2008> },
        { "Payroll.PaySheet.Bonus.2008.BO", &NewBOOf<TBO_PSD_Bonus_2008> },
    };
}

const TOrderedKeysUnit<TBOClass> kPayrollPaySheet2008BORegUnit(PayrollPaySheetBOKeys, { PaySheet2008BOClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);
} // namespace
