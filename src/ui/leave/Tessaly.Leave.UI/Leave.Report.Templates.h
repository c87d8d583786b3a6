#pragma once
// The band templates of the leave screens' prints, filed under their report
// groups while the package is loaded: one holiday calendar's year, the
// picture of its twelve months over the list of its days; and the four leave
// reports' listings over the rows their processors make.

#include <QtCore/QString>
#include <vector>

namespace LeaveReportTemplates {
QString CalendarEntryText();
// The leave reports' groups with their templates.
std::vector<std::pair<QString, QString>> Templates();
void Register();
void UnRegister();
} // namespace LeaveReportTemplates
