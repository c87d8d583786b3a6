#pragma once
// The templates the payroll ships with its report setups, filed under their
// report groups while the library is loaded.

#include <QtCore/QString>

// The payslip's group (the payslip setup's and every pay sheet's).
inline constexpr char16_t kPayslipReportGroup[] = u"{CE5F27EE-7BD9-432D-8CE9-1E21305D021F}";

QString PayslipTemplateText();

// The opening balances' group: an employee's year-to-date amounts of a pay
// year, each under its caption of the year.
inline constexpr char16_t kOpeningReportGroup[] = u"{8EEE8F05-2897-4BA5-8FD9-2C34CFCFD6FD}";

QString OpeningTemplateText();
