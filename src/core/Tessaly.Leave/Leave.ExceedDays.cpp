/*
 * Turns confirmed dates into text entries and finds one by rebuilding it whole.
 */
#include "Leave.ExceedDays.h"

#include <QtCore/QStringList>

QString TLeaveExceedDays::Entry(QDate date, const QString& employee)
{
    const QString day = date.toString(Qt::ISODate);
    // Base64 contains neither ";" nor ":", so any code survives the split in Names.
    return employee.isEmpty() ? day : day + u':' + QString::fromLatin1(employee.toUtf8().toBase64());
}

QString TLeaveExceedDays::Join(const QSet<QString>& entries)
{
    QStringList out(entries.begin(), entries.end());
    // QSet order is unspecified; sorting gives equal sets equal text.
    out.sort();
    return out.join(u';');
}

bool TLeaveExceedDays::Names(const QString& list, QDate date, const QString& employee)
{
    return list.split(u';', Qt::SkipEmptyParts).contains(Entry(date, employee));
}
