#pragma once

#include <QString>
#include <QStringList>

#include "SQL.Intf.h"

// The attributes a report sums its rows by, as the user chose them: a
// delimited list of group names (Employee, Name, Branch, Department, ...).
class TGroupBy {
public:
    TGroupBy() = default;

    void SetDelimiter(QChar delimiter) { FDelimiter = delimiter; }
    QChar GetDelimiter() const { return FDelimiter; }

    // Items are separated by the delimiter or by blanks; double quotes may
    // enclose an item (a doubled quote inside stands for one). Grouping by
    // name always groups by employee code too, so two employees of one name
    // stay apart: "Employee" follows "Name" when the text lacks it.
    void SetItems(const QString& text);
    QString GetItems() const;
    const QStringList& Items() const { return FItems; }

    // Without regard to case.
    bool Contains(const QString& value) const;

private:
    QChar FDelimiter = u',';
    QStringList FItems;
};

// Applies a TGroupBy to a select under construction. Each group is passed to
// Select and GroupBy in pairs with its column; a group not chosen is selected
// as NULL under the group's name, so the report's dataset has the same
// columns whatever was chosen.
class TPayroll_SQL_GroupBy {
public:
    TPayroll_SQL_GroupBy(ISQLSelectClause& sql, const TGroupBy& groupBy) : FSQL(sql), FGroupBy(groupBy) {}

    TPayroll_SQL_GroupBy& Select(const QString& groupName, const QString& columnName);
    TPayroll_SQL_GroupBy& GroupBy(const QString& groupName, const QString& columnName);

private:
    ISQLSelectClause& FSQL;
    const TGroupBy& FGroupBy;
};
