#pragma once
// One pending row of a kind, as the tests of the pending screens and
// service seed them: the table's required columns filled with blanks, the
// key, employee, sign and posting date given.

#include <QtCore/QStringList>

#include "Payroll.PendingKinds.h"
#include "Payroll.TestCase.Database.h"

inline void InsertPendingRow(const IDBConnectionPtr& db, const TPendingKind& kind, int64_t key, const QString& employee, TDateTime posted)
{
    const QString table = QLatin1String(kind.Source) == QLatin1String("V_PT_CL") ? QStringLiteral("PT_CL") : QLatin1String(kind.Source);
    QStringList columns;
    TDBParams values;
    for (const TFieldDef& f : db->GetFieldDefs(table)) {
        TVariant v;
        if (f.Name.compare(QLatin1String("TransKey"), Qt::CaseInsensitive) == 0)
            v = TVariant(key);
        else if (f.Name.compare(QLatin1String("Employee"), Qt::CaseInsensitive) == 0)
            v = TVariant(employee);
        else if (f.Name.compare(QLatin1String("Sign"), Qt::CaseInsensitive) == 0)
            v = TVariant(kind.Sign == 0 ? 1 : kind.Sign);
        else if (f.Name.endsWith(QLatin1String("Date"), Qt::CaseInsensitive) && f.Required)
            v = TVariant(posted);
        else if (!f.Required)
            continue;
        else if (f.DataType == TFieldType::String || f.DataType == TFieldType::FixedChar)
            v = TVariant(QStringLiteral("----"));
        else
            v = TVariant(0);
        columns << f.Name;
        values.Add(v);
    }
    QStringList marks;
    for (int n = 0; n < columns.size(); ++n)
        marks << QStringLiteral("?");
    db->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), values);
}
