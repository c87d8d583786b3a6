/*
 * Sets up the shared terminal form with all six buttons, listed in its own order of display.
 */
#include "Invotime.fm.h"

TfmInvotime::TfmInvotime(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("Invotime"), { TTerminalButton::PendingWages, TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::PendingUnpaidLeave, TTerminalButton::PendingAllowance, TTerminalButton::LeaveApplication }, owner)
{
}
