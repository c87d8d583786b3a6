/*
 * Holds free functions that keep no state between calls: checks and titles for a pay month, field
 * definitions taken from the database, and helpers for SQL text and datasets in memory.
 */
#include "Payroll.DP.TaxReturns.h"

#include <QtCore/QLocale>

#include "DB.FieldDefs.h"

namespace PayrollReturnsDP {

void CheckPayMonth(int year, int month)
{
    // Only both at zero pass as an unset request; month 0 of 2024 raises the error.
    if (year == 0 && month == 0)
        return;
    if (month < 1 || month > 12)
        throw EDataProcessorError(QStringLiteral("The pay month %1 is not a month from 1 to 12.").arg(month));
}

QString MonthTitle(int month, int year)
{
    if (month < 1 || month > 12)
        return QString::number(year);
    return QStringLiteral("%1 %2").arg(QLocale().monthName(month, QLocale::ShortFormat)).arg(year);
}

TAmountShape AmountShape(const IDBConnectionPtr& connection)
{
    TAmountShape shape;
    // The definitions are kept: the field found points into them.
    const TFieldDefs defs = connection->GetFieldDefs(QStringLiteral("PT_TRANS"));
    // If the column is not found, the defaults of TAmountShape stand: precision 18, scale 2.
    if (const TFieldDef* d = FindFieldDef(defs, QStringLiteral("Amount"))) {
        shape.Precision = d->Precision;
        shape.Scale = d->Scale;
    }
    return shape;
}

TFieldDef ColumnDef(const IDBConnectionPtr& connection, const QString& table, const QString& column, const QString& name)
{
    const TFieldDefs defs = connection->GetFieldDefs(table);
    const TFieldDef* d = FindFieldDef(defs, column);
    if (!d)
        throw EDataProcessorError(QStringLiteral("%1 has no column %2.").arg(table, column));
    // Returned as a copy, because d points into defs, which ends with this call.
    TFieldDef def = *d;
    def.Name = name.isEmpty() ? column : name;
    def.Required = false;
    return def;
}

IMemDataSetPtr OpenToMem(const IDBConnectionPtr& connection, const QString& name, const QString& sql, const TDBParams& params)
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    ds->CopyFrom(*connection->Open(sql, params));
    ds->First();
    return ds;
}

void DeleteZeroRows(const IMemDataSetPtr& dataset, const QStringList& fields)
{
    dataset->First();
    while (!dataset->Eof()) {
        // A row counts as zero until a named field proves otherwise, so an empty field list
        // deletes every row.
        bool zero = true;
        for (const QString& f : fields)
            if (!dataset->FieldByName(f)->IsNull() && dataset->FieldByName(f)->AsCurrency() != Currency())
                zero = false;
        // After a delete the next row has moved into the current place; calling Next as well would
        // skip it untested.
        if (zero)
            dataset->Delete();
        else
            dataset->Next();
    }
    dataset->First();
}

QString InsertInto(const QString& table, const QStringList& columns)
{
    // The trailing space lets a caller append its SELECT directly.
    return QStringLiteral("INSERT INTO %1 (%2) ").arg(table, columns.join(QStringLiteral(", ")));
}

} // namespace PayrollReturnsDP
