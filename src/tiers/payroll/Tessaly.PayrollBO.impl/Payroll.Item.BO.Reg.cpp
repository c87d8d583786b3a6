// The pay-item business objects of the quantity and payment kinds (and
// compensation for loss of employment, benefits in kind and tax reliefs), in
// registration order, and the registration of those the item units serve;
// the tax items' unit registers its own keys of the same list.

#include "BO.Catalog.h"
#include "Payroll.BO.Reg.h"
#include "Payroll.Item.BO.Payment.h"
#include "Payroll.Item.BO.Quantity.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"

const std::vector<QString>& PayrollItemBOKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Trans.Wages.BO",
        "Payroll.Trans.Allowance.Pending.BO",
        "Payroll.Trans.Allowance.Open.BO",
        "Payroll.Trans.Commission.BO",
        "Payroll.Trans.Deduction.BO",
        "Payroll.Trans.Claim.BO",
        "Payroll.Trans.Director.BO",
        "Payroll.Trans.Bonus.BO",
        "Payroll.Trans.AdvancePaid.BO",
        "Payroll.Trans.AdvanceDeduct.BO",
        "Payroll.Trans.Loan.BO",
        "Payroll.Trans.CP38.BO",
        "Payroll.Trans.Compensation.BO",
        "Payroll.Trans.TaxBenefit.Pending.BO",
        "Payroll.Trans.TaxBenefit.Open.BO",
        "Payroll.Trans.TaxDeduction.Pending.BO",
        "Payroll.Trans.TaxDeduction.Open.BO",
    };
    return keys;
}

namespace {
TOrderedKeysUnit<TBOClass>::TServed PayrollItemBOClasses()
{
    return {
        { "Payroll.Trans.Wages.BO", &NewBOOf<TBO_Wages> },
        { "Payroll.Trans.Allowance.Pending.BO", &NewBOOf<TBO_Allowance_Pending> },
        { "Payroll.Trans.Allowance.Open.BO", &NewBOOf<TBO_Allowance_Open> },
        { "Payroll.Trans.Commission.BO", &NewBOOf<TBO_Commission> },
        { "Payroll.Trans.Deduction.BO", &NewBOOf<TBO_Deduction> },
        { "Payroll.Trans.Claim.BO", &NewBOOf<TBO_Claim> },
        { "Payroll.Trans.Director.BO", &NewBOOf<TBO_Director> },
        { "Payroll.Trans.Bonus.BO", &NewBOOf<TBO_Bonus> },
        { "Payroll.Trans.AdvancePaid.BO", &NewBOOf<TBO_AdvancePaid> },
        { "Payroll.Trans.AdvanceDeduct.BO", &NewBOOf<TBO_AdvanceDeduct> },
        { "Payroll.Trans.Loan.BO", &NewBOOf<TBO_Loan> },
        { "Payroll.Trans.CP38.BO", &NewBOOf<TBO_CP38> },
        { "Payroll.Trans.Compensation.BO", &NewBOOf<TBO_Compensation> },
    };
}

const TOrderedKeysUnit<TBOClass> kPayrollItemBORegUnit(PayrollItemBOKeys, { PayrollItemBOClasses }, &TBOCatalog::Register, &TBOCatalog::UnRegister);
} // namespace
