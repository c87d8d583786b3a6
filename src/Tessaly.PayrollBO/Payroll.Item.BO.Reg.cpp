// Registers the pay-item business objects of the quantity and payment kinds
// (and compensation for loss of employment) in the package's business-object
// catalog, and removes the same keys at
// unload.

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
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollItemBORegUnit(
    [] {
        TBOCatalog::Register(PayrollItemBOKeys(),
            { &NewBOOf<TBO_Wages>, &NewBOOf<TBO_Allowance_Pending>, &NewBOOf<TBO_Allowance_Open>, &NewBOOf<TBO_Commission>, &NewBOOf<TBO_Deduction>,
                &NewBOOf<TBO_Claim>, &NewBOOf<TBO_Director>, &NewBOOf<TBO_Bonus>, &NewBOOf<TBO_AdvancePaid>, &NewBOOf<TBO_AdvanceDeduct>,
                &NewBOOf<TBO_Loan>, &NewBOOf<TBO_CP38>, &NewBOOf<TBO_Compensation> });
    },
    [] { TBOCatalog::UnRegister(PayrollItemBOKeys()); });
} // namespace
