#pragma once
// The templates the payroll ships with its report setups, filed under their
// report groups while the library is loaded.

#include <QtCore/QString>

// The payslip's, under its group (rg_Payroll_PaySlip: the payslip setup's and
// every pay sheet's).
QString PayslipTemplateText();

// The opening balances' (rg_Payroll_Trans_Opening): an employee's
// year-to-date amounts of a pay year, each under its caption of the year.
QString OpeningTemplateText();

// The payment listings of a run, filed under their setups' groups.
QString ChequeTemplateText();
QString CoinageTemplateText();
QString CreditBankTemplateText();

// The summaries: one group for the payroll summary and its members, one
// for the work-unit summary and its members; their columns C1 .. Cn run on
// over as many pages across as they need.
inline constexpr char16_t kPayrollSummaryReportGroup[] = u"{CC247AAF-6C54-4BCE-952A-544E4890FDF8}";
inline constexpr char16_t kWorkUnitSummaryReportGroup[] = u"{149DCAE3-8798-4E0E-B939-0F0DD69905B7}";
QString PayrollSummaryTemplateText();
QString WorkUnitSummaryTemplateText();
