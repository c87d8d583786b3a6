// The payroll report data processors: their keys, registered against the
// package that serves them.

#include "DP.Catalog.h"
#include "Host.Names.h"

const std::vector<QString>& PayrollDataProcessorNames()
{
    // The keys are plain text that has to match, letter for letter, what the serving package
    // answers to; a misspelt one still compiles. App.DP stands in this list although it lacks the
    // Payroll prefix, because the same package is named for it. In the yearly group EPF, SOCSO and
    // EIS have separate Employee and Employer keys, while PCB, CP38 and HRDF have one key each.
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
        "Payroll.Yearly.Individual.DP",
        "Payroll.Yearly.AdvanceDeduct.DP",
        "Payroll.Yearly.Allowance.DP",
        "Payroll.Yearly.Bonus.DP",
        "Payroll.Yearly.Claim.DP",
        "Payroll.Yearly.Commission.DP",
        "Payroll.Yearly.Deduction.DP",
        "Payroll.Yearly.Director.DP",
        "Payroll.Yearly.GrossDeduct.DP",
        "Payroll.Yearly.GrossPay.DP",
        "Payroll.Yearly.Loan.DP",
        "Payroll.Yearly.NetPay.DP",
        "Payroll.Yearly.Overtime.DP",
        "Payroll.Yearly.PaidLeave.DP",
        "Payroll.Yearly.UnpaidLeave.DP",
        "Payroll.Yearly.Wages.DP",
        "Payroll.Yearly.GrossNetPay.DP",
        "Payroll.Yearly.Adjustment.DP",
        "Payroll.Yearly.EPF.Employee.DP",
        "Payroll.Yearly.EPF.Employer.DP",
        "Payroll.Yearly.SOCSO.Employee.DP",
        "Payroll.Yearly.SOCSO.Employer.DP",
        "Payroll.Yearly.PCB.DP",
        "Payroll.Yearly.CP38.DP",
        "Payroll.Yearly.TaxBenefit.DP",
        "Payroll.Yearly.TaxDeduction.DP",
        "Payroll.Yearly.AdvancePaid.DP",
        "Payroll.Yearly.EIS.Employee.DP",
        "Payroll.Yearly.EIS.Employer.DP",
        "Payroll.Yearly.Compensation.DP",
        "Payroll.Yearly.HRDF.DP",
        "Payroll.Contrib.Info.DP",
        "Payroll.Accounting.MY.DP",
    };
    // Callers share this one vector by const reference; it is neither copied nor rebuilt on later
    // calls.
    return names;
}

namespace {
// The package name is given only when registering; withdrawing goes by the keys alone, so the list
// must not differ between the two calls.
const TRegistrationUnit kPayrollDPNamesUnit([] { TDataProcessorFactoryCatalog::Register(PayrollDataProcessorNames(), QStringLiteral("Tessaly.Payroll.DP.bpl")); },
    [] { TDataProcessorFactoryCatalog::UnRegister(PayrollDataProcessorNames()); });
} // namespace
