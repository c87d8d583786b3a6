/*
 * Pairs the payroll master-data keys with the functions that create their business objects and
 * hands both to the catalog. The removal goes through the same key list, so it covers exactly the
 * keys that were added.
 */
#include "Payroll.BO.Reg.h"

#include "BO.Catalog.h"
#include "Payroll.BO.h"

const std::vector<QString>& PayrollMasterBOKeys()
{
    static const std::vector<QString> keys {
        "Payroll.Profile.BO",
        "Payroll.Frequency.BO",
        "Payroll.Frequency.Detail.BO",
        "Payroll.Contribution.BO",
        "Payroll.PaymentMethod.BO",
        "Payroll.Wages.BO",
        "Payroll.Overtime.BO",
        "Payroll.Allowance.BO",
        "Payroll.Deduction.BO",
        "Payroll.Commission.BO",
        "Payroll.Claim.BO",
        "System.AllowDate.BO",
    };
    return keys;
}

namespace {
const TRegistrationUnit kPayrollBORegUnit(
    [] {
        // Keys and creators match by position: the third key, Payroll.Frequency.Detail.BO, belongs
        // to TBO_PR_Frequency_Detail. Any change to the list needs the same change here.
        TBOCatalog::Register(PayrollMasterBOKeys(),
            { &NewBOOf<TBO_PR_Profile>, &NewBOOf<TBO_PR_Frequency>, &NewBOOf<TBO_PR_Frequency_Detail>, &NewBOOf<TBO_PR_Contribution>,
                &NewBOOf<TBO_PR_PaymentMethod>, &NewBOOf<TBO_PR_Wages>, &NewBOOf<TBO_PR_Overtime>, &NewBOOf<TBO_PR_Allowance>, &NewBOOf<TBO_PR_Deduction>,
                &NewBOOf<TBO_PR_Commission>, &NewBOOf<TBO_PR_Claim>, &NewBOOf<TBO_System_AllowDate> });
    },
    [] { TBOCatalog::UnRegister(PayrollMasterBOKeys()); });
} // namespace
