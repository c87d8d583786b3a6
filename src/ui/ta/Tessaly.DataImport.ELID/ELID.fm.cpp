/*
 * Sets up the terminal form with three buttons; its leave print has dates but no values.
 */
#include "ELID.fm.h"

#include "Values.h"

TfmELID::TfmELID(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("ELID"), { TTerminalButton::PendingOvertime, TTerminalButton::PendingDeduction, TTerminalButton::LeaveApplication }, owner)
{
}

TfmAttendanceTerminal::TLeavePrint TfmELID::LeavePrint() const
{
    return { {}, true };
}
