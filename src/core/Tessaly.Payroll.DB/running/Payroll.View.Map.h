#pragma once
// The views that restrict a user to some employees: one view per table of
// employees' rows (pay items and postings, run information, the employee's
// details, loans and their lines, leave and attendance) showing only the
// rows of the permitted employees, recorded per user and table in SY_VIEW
// (FilterKey 0).
//
// A new set replaces the user's earlier one: for each table the earlier view
// is dropped first and its SY_VIEW row pointed at the new view. Only a view
// of the name the makers give (TUniqueName, "V_" and sixteen hexadecimal
// digits) is ever dropped: a row that names another object (a view the
// program reads, a table) loses the row, never the object. The whole set
// is made in one transaction (the database's definitions are transactional),
// so a failure at any table leaves the earlier set in force, rows and views.
// The condition's values are written into the definitions as escaped
// literals (a view cannot carry bound values); the user name is always bound.
// The company database's library registers this maker as it loads.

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

    // Only for the employee table (HR_EMP); any other object does nothing.
    void CreateViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName,
        const ISQLClausePtr& whereCondition) override;
    // Removes every row recorded for the user with FilterKey 0 and drops the
    // views they name (those of the makers' names), in one transaction.
    void DropViews(const IDBConnectionPtr& broker, const QString& objectId, const QString& userName) override;
    std::vector<TEmployeeRowsTable> EmployeeTables() const override;

private:
    QStringList FTables;
};
