// Registers the payroll lookup forms and properties in the package's
// catalog, and removes the same keys at unload.

#include "Lookup.Catalog.h"
#include "Payroll.Lookup.h"

namespace {

const std::vector<QString>& PayrollLookupFormKeys()
{
    static const std::vector<QString> keys { "Allowance.LF", "Bank.LF", "Claim.LF", "Commission.LF", "Contribution.LF", "Deduction.LF",
        "Frequency.LF", "Overtime.LF", "PaymentMethod.LF", "Wages.LF", "Payroll.Process.LF", "TaxBenefit.LF", "TaxDeduction.LF",
        "TaxAllowance.LF", "TaxDeductChild.LF", "GLAccount.LF", "MSIC.LF" };
    return keys;
}

// "GLAccount.LP" is not served: the chart of accounts it lists is not read
// by this program yet, so asking for it raises as for any unserved key.
const std::vector<QString>& PayrollLookupPropKeys()
{
    static const std::vector<QString> keys { "Allowance.LP", "Bank.LP", "Bank.Giro.LP", "Claim.LP", "Commission.LP", "Contribution.LP",
        "Deduction.LP", "Frequency.LP", "Overtime.LP", "PaymentMethod.LP", "PaymentMethod.XF.LP", "PaymentMethod.Cheque.LP",
        "PaymentMethod.Cash.LP", "Wages.LP", "Payroll.Process.LP", "Script.LP.OTPayRate", "Script.LP.Rounding", "Script.LP.BonusWages",
        "TaxBenefit.LP", "TaxDeduction.LP", "TaxAllowance.LP", "TaxDeductChild.LP", "MSIC.LP" };
    return keys;
}

const TRegistrationUnit kPayrollLookupRegUnit(
    [] {
        TLookupCatalog::RegisterLF(PayrollLookupFormKeys(),
            { &NewLookupFormOf<TLF_PR_AL>, &NewLookupFormOf<TLF_Bank>, &NewLookupFormOf<TLF_PR_CL>, &NewLookupFormOf<TLF_PR_CO>,
                &NewLookupFormOf<TLF_PR_Contrib>, &NewLookupFormOf<TLF_PR_DE>, &NewLookupFormOf<TLF_PR_FR>, &NewLookupFormOf<TLF_PR_OT>,
                &NewLookupFormOf<TLF_PR_PM>, &NewLookupFormOf<TLF_PR_Wages>, &NewLookupFormOf<TLF_PT_Process>, &NewLookupFormOf<TLF_PR_TB>,
                &NewLookupFormOf<TLF_PR_TD>, &NewLookupFormOf<TLF_PR_TA>, &NewLookupFormOf<TLF_PR_TaxDeductChild>,
                &NewLookupFormOf<TLF_GL_Account>, &NewLookupFormOf<TLF_MSIC> });
        TLookupCatalog::RegisterLP(PayrollLookupPropKeys(),
            { &NewLookupPropOf<TLP_PR_AL>, &NewLookupPropOf<TLP_Bank>, &NewLookupPropOf<TLP_Bank_Giro>, &NewLookupPropOf<TLP_PR_CL>,
                &NewLookupPropOf<TLP_PR_CO>, &NewLookupPropOf<TLP_PR_Contrib>, &NewLookupPropOf<TLP_PR_DE>, &NewLookupPropOf<TLP_PR_FR>,
                &NewLookupPropOf<TLP_PR_OT>, &NewLookupPropOf<TLP_PR_PM>, &NewLookupPropOf<TLP_PR_PM_XF>, &NewLookupPropOf<TLP_PR_PM_Cheque>,
                &NewLookupPropOf<TLP_PR_PM_Cash>, &NewLookupPropOf<TLP_PR_Wages>, &NewLookupPropOf<TLP_PT_Process>,
                &NewLookupPropOf<TLP_Script_OTPayRate>, &NewLookupPropOf<TLP_Script_Rounding>, &NewLookupPropOf<TLP_Script_BonusWages>,
                &NewLookupPropOf<TLP_PR_TB>, &NewLookupPropOf<TLP_PR_TD>, &NewLookupPropOf<TLP_PR_TA>,
                &NewLookupPropOf<TLP_PR_TaxDeductChild>, &NewLookupPropOf<TLP_MSIC> });
    },
    [] {
        TLookupCatalog::UnRegister(PayrollLookupPropKeys());
        TLookupCatalog::UnRegister(PayrollLookupFormKeys());
    });

} // namespace
