#pragma once
// The tables of employees' rows a restricted user reads through the
// program's views (pay items and postings, run information, the employee's
// details, loans and their lines, leave and attendance), as the schema
// marks them. The company database's library registers this maker as it
// loads.

#include <QtCore/QStringList>

#include "App.AutoCreateView.h"

class TPayroll_AutoCreateView : public TAutoCreateView {
public:
    // Every table and view of the schema that holds employees' rows, as the
    // schema marks them, in its order (HR_EMP aside): the lines of such a
    // table (a loan's schedule and ledger) too, read by their master's key.
    static const QStringList& FilteredTables();
    // The column naming the employee in the table's rows; empty for the
    // lines of a master's and for any other table.
    static QString EmployeeColumn(const QString& table);

    explicit TPayroll_AutoCreateView(QStringList tables = FilteredTables());

    std::vector<TEmployeeRowsTable> EmployeeTables() const override;

private:
    QStringList FTables;
};
