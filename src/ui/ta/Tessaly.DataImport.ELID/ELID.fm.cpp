#include "ELID.fm.h"

TfmELID::TfmELID(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("ELID"), { TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::LeaveApplication }, owner)
{
}
