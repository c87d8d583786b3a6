// The keys of the payroll transaction listings and their classes, in
// registration order; the program names the same keys against this package
// (PayrollTransDataProcessorNames).

#include "DP.Catalog.h"
#include "Payroll.Trans.DP.h"

namespace {
const std::vector<QString> kPayrollTransDPKeys {
    "PT.AdvanceDeduct.DP",
    "PT.Allowance.DP",
    "PT.Bonus.DP",
    "PT.Claim.DP",
    "PT.Commission.DP",
    "PT.CP38.DP",
    "PT.Director.DP",
    "PT.Deduction.DP",
    "PT.Loan.DP",
    "PT.Overtime.DP",
    "PT.PaidLeave.DP",
    "PT.UnpaidLeave.DP",
    "PT.Wages.DP",
    "PT.TaxBenefit.DP",
    "PT.TaxDeduction.DP",
    "PT.AdvancePaid.DP",
    "PT.Compensation.DP",
    "PT.Yearly.Wages.DP",
    "PT.Yearly.Allowance.DP",
    "PT.Yearly.Overtime.DP",
    "PT.Yearly.Commission.DP",
    "PT.Yearly.Claim.DP",
    "PT.Yearly.PaidLeave.DP",
    "PT.Yearly.Director.DP",
    "PT.Yearly.Bonus.DP",
    "PT.Yearly.AdvancePaid.DP",
    "PT.Yearly.Loan.DP",
    "PT.Yearly.Deduction.DP",
    "PT.Yearly.CP38.DP",
    "PT.Yearly.UnpaidLeave.DP",
    "PT.Yearly.AdvanceDeduct.DP",
    "PT.Yearly.TaxBenefit.DP",
    "PT.Yearly.TaxDeduction.DP",
    "PT.Yearly.Compensation.DP",
};

const TRegistrationUnit kPayrollTransDPReg(
    [] {
        TDataProcessorCatalog::Register(kPayrollTransDPKeys,
            {
                &NewDataProcessorOf<TDP_PayrollTrans_AdvanceDeduct>,
                &NewDataProcessorOf<TDP_PayrollTrans_Allowance>,
                &NewDataProcessorOf<TDP_PayrollTrans_Bonus>,
                &NewDataProcessorOf<TDP_PayrollTrans_Claim>,
                &NewDataProcessorOf<TDP_PayrollTrans_Commission>,
                &NewDataProcessorOf<TDP_PayrollTrans_CP38>,
                &NewDataProcessorOf<TDP_PayrollTrans_Director>,
                &NewDataProcessorOf<TDP_PayrollTrans_Deduction>,
                &NewDataProcessorOf<TDP_PayrollTrans_Loan>,
                &NewDataProcessorOf<TDP_PayrollTrans_Overtime>,
                &NewDataProcessorOf<TDP_PayrollTrans_PaidLeave>,
                &NewDataProcessorOf<TDP_PayrollTrans_UnpaidLeave>,
                &NewDataProcessorOf<TDP_PayrollTrans_Wages>,
                &NewDataProcessorOf<TDP_PayrollTrans_TaxBenefit>,
                &NewDataProcessorOf<TDP_PayrollTrans_TaxDeduction>,
                &NewDataProcessorOf<TDP_PayrollTrans_AdvancePaid>,
                &NewDataProcessorOf<TDP_PayrollTrans_Compensation>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Wages>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Allowance>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Overtime>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Commission>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Claim>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_PaidLeave>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Director>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Bonus>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_AdvancePaid>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Loan>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Deduction>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_CP38>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_UnpaidLeave>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_AdvanceDeduct>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_TaxBenefit>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_TaxDeduction>,
                &NewDataProcessorOf<TDP_PayrollTrans_Yearly_Compensation>,
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kPayrollTransDPKeys); });
} // namespace

// What the package serves, for the test that holds the program's list to it.
TESSALY_EXPORT_C void PayrollTransDPKeys(std::vector<QString>& keys)
{
    keys.clear();
    for (const auto& k : kPayrollTransDPKeys)
        if (TDataProcessorCatalog::Contains(k))
            keys.push_back(k);
}
