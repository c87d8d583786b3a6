/*
 * Sets up the shared terminal form with five buttons, leaving out the unpaid leave.
 */
#include "Nexpro.fm.h"

TfmNexpro::TfmNexpro(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("Nexpro TimeTracX"), { TTerminalButton::PendingWages, TTerminalButton::PendingAllowance, TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::LeaveApplication }, owner)
{
}
