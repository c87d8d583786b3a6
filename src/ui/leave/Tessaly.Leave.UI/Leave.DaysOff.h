#pragma once
// Leave on a day that is not a working day of the employee's attendance
// calendar (a rest day, a special-rate rest day, a public holiday) is asked
// about once for all such days, whether they were picked as a range on the
// leave sheet or keyed into the batch grid.

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <map>

#include "DataSnap.Session.h"

// The day types of an employee's attendance calendar from one date to
// another, by date.
std::map<QDate, int> LeaveCalendarDayTypes(const IDataSnapBrokerPtr& broker, const QString& employee, QDate from, QDate to);

// "09/03/2024, a rest day" for a day off of the type given ("what" before
// the date: the employee in the batch grid); empty for a working day.
QString LeaveDayOffLine(int dayType, QDate day, const QString& what = QString());

// One question over the lines of the days off: true to go ahead with them.
// The chosen days ask "Apply leave on them all the same?", the saved rows
// "Save them all the same?".
bool LeaveAskDaysOffChosen(const QStringList& lines);
bool LeaveAskDaysOffSaved(const QStringList& lines);
