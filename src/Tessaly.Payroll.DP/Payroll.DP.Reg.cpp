// The keys of the payroll report data processors and their classes, in
// registration order; the program names the same keys against this package
// (PayrollDataProcessorNames).

#include "DP.Catalog.h"
#include "Payroll.DP.h"
#include "Payroll.Yearly.TaxCategory.DP.h"
#include "Payroll.Payslip.DP.h"
#include "Payroll.Cheque.DP.h"
#include "Payroll.Coinage.DP.h"
#include "Payroll.CreditBank.DP.h"

namespace {
const std::vector<QString> kPayrollDPKeys {
    "App.DP",
    "Payroll.Wages.DP",
    "Payroll.Allowance.DP",
    "Payroll.Deduction.DP",
    "Payroll.Overtime.DP",
    "Payroll.Frequency.DP",
    "Payroll.Contribution.DP",
    "Payroll.PaymentMethod.DP",
    "Payroll.Claim.DP",
    "Payroll.Commission.DP",
    "Payroll.Yearly.TaxCategory.DP",
    "Payroll.Payslip.DP",
    "Payroll.Cheque.DP",
    "Payroll.Coinage.DP",
    "Payroll.CreditBank.DP",
};

const TRegistrationUnit kPayrollDPReg(
    [] {
        TDataProcessorCatalog::Register(kPayrollDPKeys,
            {
                &NewDataProcessorOf<TDP_App>,
                &NewDataProcessorOf<TDP_Wages>,
                &NewDataProcessorOf<TDP_Allowance>,
                &NewDataProcessorOf<TDP_Deduction>,
                &NewDataProcessorOf<TDP_Overtime>,
                &NewDataProcessorOf<TDP_Frequency>,
                &NewDataProcessorOf<TDP_Contribution>,
                &NewDataProcessorOf<TDP_PaymentMethod>,
                &NewDataProcessorOf<TDP_Claim>,
                &NewDataProcessorOf<TDP_Commission>,
                &NewDataProcessorOf<TDP_PayrollYearly_TaxCategory>,
                &NewDataProcessorOf<TDP_Payroll_Payslip>,
                &NewDataProcessorOf<TDP_PayrollCheque>,
                &NewDataProcessorOf<TDP_Payroll_Coinage>,
                &NewDataProcessorOf<TDP_Payroll_CreditBank>,
            });
    },
    [] { TDataProcessorCatalog::UnRegister(kPayrollDPKeys); });
} // namespace

// What the package serves, for the test that holds the program's list to it.
TESSALY_EXPORT_C void PayrollDPKeys(std::vector<QString>& keys)
{
    keys.clear();
    for (const auto& k : kPayrollDPKeys)
        if (TDataProcessorCatalog::Contains(k))
            keys.push_back(k);
}
