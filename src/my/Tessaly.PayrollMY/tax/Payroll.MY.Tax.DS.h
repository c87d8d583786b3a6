#pragma once
// The datasets of a year's tax figures by employee and code: the columns of
// the table the figures are entered in (PT_AL, PT_TD), under the dataset's
// names and never required.

#include <algorithm>
#include <functional>
#include <vector>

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

// Rows of a year's figures read for a batch of employees at a time, so that
// what a calculator holds is a batch's, not the company's: batchTable (a
// temporary table of one column Code) is filled with the next perRead codes
// of employeesTable's Code, in their order, and each reader is run on it;
// answers each reader's rows of every batch, in reader order. One batch
// reads employeesTable itself. The table names are the caller's own.
inline std::vector<IMemDataSetPtr> ReadByEmployeeBatches(const IDBConnectionPtr& connection, const QString& employeesTable,
    const QString& batchTable, int perRead, const std::vector<std::function<IMemDataSetPtr(const QString& employees)>>& readers)
{
    std::vector<IMemDataSetPtr> all(readers.size());
    const auto read = [&](const QString& employees) {
        for (size_t i = 0; i < readers.size(); ++i) {
            const IMemDataSetPtr rows = readers[i](employees);
            if (!all[i]) {
                all[i] = rows;
                continue;
            }
            for (rows->First(); !rows->Eof(); rows->Next())
                all[i]->AppendFrom(*rows);
            all[i]->First();
        }
    };
    perRead = std::max(1, perRead);
    const QString fill = QStringLiteral("INSERT INTO %1 (Code) SELECT Code FROM %2 ORDER BY Code ROWS ? TO ?").arg(batchTable, employeesTable);
    for (int64_t first = 1;; first += perRead) {
        if (first > 1)
            connection->Execute(QStringLiteral("DELETE FROM %1").arg(batchTable));
        const int64_t rows = connection->Execute(fill, { first, first + perRead - 1 });
        if (first == 1 && rows < perRead) {
            read(employeesTable);
            break;
        }
        if (rows > 0)
            read(batchTable);
        if (rows < perRead)
            break;
    }
    return all;
}
