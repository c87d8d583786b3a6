#pragma once
// A date editor's calendar with the two buttons a clerk reaches for:
// "Today" (the application clock's date) and "Clear" (no date: the editor
// shows nothing and holds its minimum date, which screens read as empty).
// The editors of dates take none after LastDate: a year mistyped by a
// thousand (3103) is not a date a payroll keeps.

#include <QtCore/QDate>

class QDateEdit;

namespace DateEdit {
// The day that stands for "no date", and the last day an editor takes.
inline const QDate NoDate { 1900, 1, 1 };
inline const QDate LastDate { 2099, 12, 31 };
// Holds the editor to the days from NoDate to LastDate.
void SetDateRange(QDateEdit* edit);
void AddClearAndToday(QDateEdit* edit);
// Whether the editor holds no date (cleared).
bool IsEmpty(const QDateEdit* edit);
} // namespace DateEdit
