// Registers the pay sheet's item rows in the package's business-object
// catalog, in the one order of the pay-sheet key list, and the pending and
// opened benefits in kind and tax reliefs in the order of the pay-item key
// list; removes the same keys at unload.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Trans.BO.MY2009.Bonus.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.TaxItems.h"
#include "Payroll.Trans.BO.MY2016.Rows.h"

namespace {
// Serves the detail rows that hold pay items and statutory amounts. The bonus and director-fee
// rows of the 2009 and 2016 layouts are here, but those of 2008 are registered along with the 2008
// sheet, so adding them here would serve the same keys twice.
TOrderedKeysUnit<TBOClass>::TServed PaySheetRowBOClasses()
{
    // A key with a year and one without are separate entries with separate classes: Deduction
    // creates TBO_PSD_Deduction, and Deduction.2009 creates TBO_PSD_Deduction_2009.
    return {
        { "Payroll.PaySheet.Wages.BO", &NewBOOf<TBO_PSD_Wages> },
        { "Payroll.PaySheet.Allowance.BO", &NewBOOf<TBO_PSD_Allowance> },
        { "Payroll.PaySheet.Overtime.BO", &NewBOOf<TBO_PSD_Overtime> },
        { "Payroll.PaySheet.Commission.BO", &NewBOOf<TBO_PSD_Commission> },
        { "Payroll.PaySheet.Claim.BO", &NewBOOf<TBO_PSD_Claim> },
        { "Payroll.PaySheet.PaidLeave.BO", &NewBOOf<TBO_PSD_PaidLeave> },
        { "Payroll.PaySheet.AdvancePaid.BO", &NewBOOf<TBO_PSD_AdvancePaid> },
        { "Payroll.PaySheet.Loan.BO", &NewBOOf<TBO_PSD_Loan> },
        { "Payroll.PaySheet.Deduction.BO", &NewBOOf<TBO_PSD_Deduction> },
        { "Payroll.PaySheet.Deduction.2009.BO", &NewBOOf<TBO_PSD_Deduction_2009> },
        { "Payroll.PaySheet.CP38.BO", &NewBOOf<TBO_PSD_CP38> },
        { "Payroll.PaySheet.UnpaidLeave.BO", &NewBOOf<TBO_PSD_UnpaidLeave> },
        { "Payroll.PaySheet.AdvanceDeduct.BO", &NewBOOf<TBO_PSD_AdvanceDeduct> },
        { "Payroll.PaySheet.Compensation.BO", &NewBOOf<TBO_PSD_Compensation> },
        { "Payroll.PaySheet.BorneAllowance.BO", &NewBOOf<TBO_PSD_BorneAllowance> },
        { "Payroll.PaySheet.EE.BO", &NewBOOf<TBO_PSD_EE> },
        { "Payroll.PaySheet.ER.BO", &NewBOOf<TBO_PSD_ER> },
        { "Payroll.PaySheet.SE.BO", &NewBOOf<TBO_PSD_SE> },
        { "Payroll.PaySheet.SR.BO", &NewBOOf<TBO_PSD_SR> },
        { "Payroll.PaySheet.PC.BO", &NewBOOf<TBO_PSD_PC> },
        { "Payroll.PaySheet.Director.2009.BO", &NewBOOf<TBO_PSD_Director_2009> },
        { "Payroll.PaySheet.Bonus.2009.BO", &NewBOOf<TBO_PSD_Bonus_2009> },
        { "Payroll.PaySheet.TaxBenefit.BO", &NewBOOf<TBO_PSD_Tax_Benefit> },
        { "Payroll.PaySheet.TaxDeduction.BO", &NewBOOf<TBO_PSD_Tax_Deduction> },
        { "Payroll.PaySheet.Director.2016.BO", &NewBOOf<TBO_PSD_Director_2016> },
        { "Payroll.PaySheet.Bonus.2016.BO", &NewBOOf<TBO_PSD_Bonus_2016> },
        { "Payroll.PaySheet.ToDate.AutoTrans.TaxDeduction.BO", &NewBOOf<TBO_PSD_ToDate_AutoTrans_TaxDeduction> },
    };
}

// These four complete the pay-item key list, whose other keys are served by the unit that stands
// beside that list.
TOrderedKeysUnit<TBOClass>::TServed TaxItemEntryBOClasses()
{
    // These are the Payroll.Trans entries, not the pay sheet's own rows:
    // Payroll.PaySheet.TaxBenefit.BO in the table above creates TBO_PSD_Tax_Benefit, a different
    // class from the pending and open ones here.
    return {
        { "Payroll.Trans.TaxBenefit.Pending.BO", &NewBOOf<TBO_Tax_Benefit_Pending> },
        { "Payroll.Trans.TaxBenefit.Open.BO", &NewBOOf<TBO_Tax_Benefit_Open> },
        { "Payroll.Trans.TaxDeduction.Pending.BO", &NewBOOf<TBO_Tax_Deduction_Pending> },
        { "Payroll.Trans.TaxDeduction.Open.BO", &NewBOOf<TBO_Tax_Deduction_Open> },
    };
}

// The key function and the table have to belong together: every key in PaySheetRowBOClasses
// appears in PayrollPaySheetBOKeys.
const TOrderedKeysUnit<TBOClass> kPayrollPaySheetRowBORegUnit(PayrollPaySheetBOKeys, { PaySheetRowBOClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);
// Needs a unit of its own because its keys stand in PayrollItemBOKeys and a unit works from a
// single key list.
const TOrderedKeysUnit<TBOClass> kTaxItemEntryBORegUnit(PayrollItemBOKeys, { TaxItemEntryBOClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);
} // namespace
