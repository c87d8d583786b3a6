#pragma once
// The datasets of a year's tax figures by employee and code: the columns of
// the table the figures are entered in (PT_AL, PT_TD), under the dataset's
// names and never required.

#include "DB.Connection.h"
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

// Rows read in the database's order of employee codes: tells where one
// employee's rows begin. Codes the database holds equal (by trailing
// blanks) come together and count as one.
class TEmployeeGroups {
public:
    // Whether the row of this employee begins another employee's rows.
    bool Begins(const QString& employee)
    {
        if (FStarted && WithoutTrailingBlanks(employee) == WithoutTrailingBlanks(FLast))
            return false;
        FStarted = true;
        FLast = employee;
        return true;
    }

private:
    bool FStarted = false;
    QString FLast;
};

inline TTaxFiguresColumns TaxFiguresColumns(const IDBConnectionPtr& connection, const QString& table)
{
    return { table, connection->GetFieldDefs(table) };
}
