/*
 * Sets up the shared terminal form with four buttons, leave application last.
 */
#include "ANVIZ.fm.h"

TfmANVIZ::TfmANVIZ(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("ANVIZ"), { TTerminalButton::PendingWages, TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::LeaveApplication }, owner)
{
}
