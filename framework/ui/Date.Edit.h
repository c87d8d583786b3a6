#pragma once
// A date editor's calendar with the two buttons a clerk reaches for:
// "Today" (the application clock's date) and "Clear" (no date: the editor
// shows nothing and holds its minimum date, which screens read as empty).

#include <QtCore/QDate>

class QDateEdit;

namespace DateEdit {
void AddClearAndToday(QDateEdit* edit);
// Whether the editor holds no date (cleared).
bool IsEmpty(const QDateEdit* edit);
} // namespace DateEdit
