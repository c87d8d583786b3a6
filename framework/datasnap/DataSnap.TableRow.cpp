/*
 * Collects checked column names with their values, and the conditions that find one row, then
 * builds insert, update or delete clauses from them. The adding methods return the row itself, so
 * calls chain. Update and delete take their condition from Where, which asserts that there is at
 * least one; an insert ignores conditions.
 */
#include "DataSnap.TableRow.h"

TTableRow::TTableRow(const QString& table)
    : FTable(CheckSQLIdentifier(table))
{
}

TTableRow& TTableRow::AddField(const TDSPDelta& delta, const QString& field, const QString& column)
{
    // A field the delta lacks adds no column and raises no error.
    if (!delta.HasField(field))
        return *this;
    const bool assigned = delta.Kind() == TUpdateKind::Insert ? delta.IsAssigned(field) : delta.IsChanged(field);
    if (assigned)
        FColumns.emplace_back(CheckSQLIdentifier(column.isEmpty() ? field : column), delta.NewValue(field));
    return *this;
}

TTableRow& TTableRow::AddValue(const QString& column, const TVariant& value)
{
    FColumns.emplace_back(CheckSQLIdentifier(column), value);
    return *this;
}

TTableRow& TTableRow::AddKey(const QString& column, const TVariant& value)
{
    const QString c = CheckSQLIdentifier(column);
    // In SQL a comparison with NULL is never true, so a null key needs its own predicate to match.
    if (value.IsNull())
        FConditions.push_back(std::make_shared<TSQLNullPredicate>(c));
    else
        FConditions.push_back(std::make_shared<TSQLEqualsPredicate>(c, SQLParam(value)));
    return *this;
}

TTableRow& TTableRow::AddCondition(const ISQLClausePtr& condition)
{
    FConditions.push_back(condition);
    return *this;
}

ISQLClausePtr TTableRow::Where() const
{
    // A statement without a key would touch every row of the table.
    TESSALY_ASSERT(!FConditions.empty(), "Table row without a key");
    // Conditions are joined by AND, so each one added can only narrow the rows reached.
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    for (const auto& c : FConditions)
        where->Add(c);
    return where;
}

ISQLClausePtr TTableRow2Clause_Insert::Execute(const TTableRow& row)
{
    auto ins = std::make_shared<TSQLInsertClause>(row.Table());
    for (const auto& [column, value] : row.Columns())
        ins->AddValue(column, SQLParam(value));
    return ins;
}

ISQLClausePtr TTableRow2Clause_Update::Execute(const TTableRow& row)
{
    // Tested before Where runs: a row with neither columns nor conditions gives null here, not a
    // failed assertion.
    if (!row.HasColumns())
        return nullptr;
    auto upd = std::make_shared<TSQLUpdateClause>(row.Table());
    for (const auto& [column, value] : row.Columns())
        upd->AddValue(column, SQLParam(value));
    upd->SetWhere(row.Where());
    return upd;
}

ISQLClausePtr TTableRow2Clause_Delete::Execute(const TTableRow& row)
{
    auto del = std::make_shared<TSQLDeleteClause>(row.Table());
    del->SetWhere(row.Where());
    return del;
}
