#pragma once
// The datasets of a year's tax figures by employee and code: the columns of
// the table the figures are entered in (PT_AL, PT_TD), under the dataset's
// names and never required.

#include "DB.Intf.h"
#include "DB.MemDataSet.h"

struct TTaxFiguresColumns {
    QString Table;
    TFieldDefs Defs;

    TFieldDef Of(const QString& column, const QString& name) const
    {
        for (TFieldDef def : Defs)
            if (def.Name.compare(column, Qt::CaseInsensitive) == 0) {
                def.Name = name;
                def.Required = false;
                return def;
            }
        throw EDBError(QStringLiteral("%1 has no column %2").arg(Table, column));
    }
    TFieldDef Amount(const QString& name) const { return Of(QStringLiteral("Amount"), name); }
    // A dataset of "Employee" and "Code" (the table's codeColumn).
    IMemDataSetPtr NewDS(const QString& codeColumn) const
    {
        const IMemDataSetPtr ds = TMemDataSet::New();
        ds->AddField(Of(QStringLiteral("Employee"), QStringLiteral("Employee")));
        ds->AddField(Of(codeColumn, QStringLiteral("Code")));
        return ds;
    }
};

inline TTaxFiguresColumns TaxFiguresColumns(const IDBConnectionPtr& connection, const QString& table)
{
    return { table, connection->GetFieldDefs(table) };
}
