#pragma once
// The band templates of the leave screens' prints, filed under their report
// groups while the package is loaded: one holiday calendar's year, the
// picture of its twelve months over the list of its days.

#include <QtCore/QString>

namespace LeaveReportTemplates {
QString CalendarEntryText();
void Register();
void UnRegister();
} // namespace LeaveReportTemplates
