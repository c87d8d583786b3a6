/*
 * Sets up the shared terminal form with five buttons, among them unpaid leave.
 */
#include "CheckTime.fm.h"

TfmCheckTime::TfmCheckTime(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("Check Time"), { TTerminalButton::PendingWages, TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::PendingUnpaidLeave, TTerminalButton::LeaveApplication }, owner)
{
}
