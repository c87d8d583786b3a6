#pragma once
// One row of a table as a statement built from a delta row: the columns a
// rule takes from the row's fields, the columns it gives a value itself and
// the key columns that find the row. Turned into an insert, an update or a
// delete by TTableRow2Clause_Insert, _Update or _Delete.
//
// A column taken from a delta field is included only when the write assigns
// that field a new value (an insert: the field was given a value; an update:
// it was changed), so a rule never writes back what the client left alone.
// Columns given a value are always included. Every value is bound.

#include "DataSnap.Delta.h"
#include "SQL.Clauses.h"

class TTableRow {
public:
    explicit TTableRow(const QString& table);

    const QString& Table() const { return FTable; }
    // The field's new value when the write assigns one; the column takes the
    // field's name when none is given.
    TTableRow& AddField(const TDSPDelta& delta, const QString& field, const QString& column = QString());
    TTableRow& AddValue(const QString& column, const TVariant& value);
    // A key column: part of the condition of an update or delete.
    TTableRow& AddKey(const QString& column, const TVariant& value);
    // A further condition (a "<>" test, say) of an update or delete.
    TTableRow& AddCondition(const ISQLClausePtr& condition);

    bool HasColumns() const { return !FColumns.empty(); }
    const std::vector<std::pair<QString, TVariant>>& Columns() const { return FColumns; }
    ISQLClausePtr Where() const;

private:
    QString FTable;
    std::vector<std::pair<QString, TVariant>> FColumns;
    std::vector<ISQLClausePtr> FConditions;
};

class TTableRow2Clause_Insert {
public:
    static ISQLClausePtr Execute(const TTableRow& row);
};
// Nothing when the row has no column to set: no statement is better than an
// update that sets nothing.
class TTableRow2Clause_Update {
public:
    static ISQLClausePtr Execute(const TTableRow& row);
};
class TTableRow2Clause_Delete {
public:
    static ISQLClausePtr Execute(const TTableRow& row);
};
