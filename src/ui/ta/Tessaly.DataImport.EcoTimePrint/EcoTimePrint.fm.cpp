/*
 * Sets up the shared terminal form with four buttons, from wages to leave application.
 */
#include "EcoTimePrint.fm.h"

TfmEcoTimePrint::TfmEcoTimePrint(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("EcoTimePrint"), { TTerminalButton::PendingWages, TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::LeaveApplication }, owner)
{
}
