/*
 * Sets up the terminal form with two buttons; leave prints sort by employee, as by default, but
 * with dates.
 */
#include "FingerTec.fm.h"

#include "Values.h"

TfmFingerTec::TfmFingerTec(QWidget* owner)
    : TfmAttendanceTerminal(QStringLiteral("FingerTec"), { TTerminalButton::PendingOvertime, TTerminalButton::LeaveApplication }, owner)
{
}

TfmAttendanceTerminal::TLeavePrint TfmFingerTec::LeavePrint() const
{
    return { { { QStringLiteral("SortBy"), TValueString::New(QStringLiteral("Employee")) } }, true };
}
