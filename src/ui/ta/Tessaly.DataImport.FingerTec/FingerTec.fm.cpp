#include "FingerTec.fm.h"

TfmFingerTec::TfmFingerTec(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("FingerTec"), { TTerminalButton::PendingOvertime, TTerminalButton::LeaveApplication }, owner)
{
}
