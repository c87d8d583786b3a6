#pragma once
// The dates on which a user went ahead with more than a day of an
// employee's leave, as a save names them to the server in its parameter
// "ExceedDayConfirmed": entries joined with ";", each "yyyy-MM-dd" for the
// one employee of a leave sheet, or "yyyy-MM-dd:<code in Base64>" for a
// batch of several employees' applications.

#include <QtCore/QDate>
#include <QtCore/QSet>
#include <QtCore/QString>

class TLeaveExceedDays {
public:
    static QString Entry(QDate date, const QString& employee = QString());
    // The entries in order, joined.
    static QString Join(const QSet<QString>& entries);
    // Whether a list names the date (of the employee, for a batch).
    static bool Names(const QString& list, QDate date, const QString& employee = QString());
};
