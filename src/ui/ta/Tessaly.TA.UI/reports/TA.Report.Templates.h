#pragma once
// The printed pages of the attendance reports: each report group's band
// template, filed while the package is loaded.

#include <QtCore/QString>

namespace TAReportTemplates {
// The attendance summary: a line per employee-day, the day's clock pairs
// and leave under it.
QString SummaryText();
void Register();
void UnRegister();
} // namespace TAReportTemplates
