#pragma once
// The templates the payroll ships with its report setups, filed under their
// report groups while the library is loaded.

#include <QtCore/QString>

// The payslip's group (the payslip setup's and every pay sheet's).
inline constexpr char16_t kPayslipReportGroup[] = u"{CE5F27EE-7BD9-432D-8CE9-1E21305D021F}";

QString PayslipTemplateText();
