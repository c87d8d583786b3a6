#pragma once
// The printed leave reports: a band template per report group over the
// rows the leave report processors make, registered while the leave
// screens' package is loaded.

#include <QtCore/QString>
#include <vector>

namespace LeaveReportTemplates {
// The report groups that have a template, with its text.
std::vector<std::pair<QString, QString>> Templates();
void Register();
void UnRegister();
} // namespace LeaveReportTemplates
