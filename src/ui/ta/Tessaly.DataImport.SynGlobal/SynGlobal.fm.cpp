/*
 * Sets up the shared terminal form with three buttons, without a leave application.
 */
#include "SynGlobal.fm.h"

TfmSynGlobal::TfmSynGlobal(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("SynGlobal Time Attendance"), { TTerminalButton::PendingWages, TTerminalButton::PendingOvertime, TTerminalButton::PendingUnpaidLeave }, owner)
{
}
