// The payroll report data processors: their keys, registered against the
// package that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollDataProcessorNames()
{
    static const std::vector<QString> names {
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
    return names;
}

namespace {
const TRegistrationUnit kPayrollDPNamesUnit([] { TDataProcessorFactoryCatalog::Register(PayrollDataProcessorNames(), QStringLiteral("Tessaly.Payroll.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(PayrollDataProcessorNames()); });
} // namespace
