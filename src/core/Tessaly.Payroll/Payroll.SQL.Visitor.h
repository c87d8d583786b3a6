#pragma once
// Reusable conditions applied to a built select statement.

#include "DateTime.h"
#include "SQL.Intf.h"

// Leaves out the employees who resigned before a date: the select gets the
// condition "alias.ResignDate IS NULL OR alias.ResignDate >= date" (the date
// bound), joined by AND to what it already had. Any other clause is left as
// it is.
class TSQL_Exclude_Resigned_Employee : public TInterfacedObject, public virtual IVisitor_SQLClause {
public:
    // alias: how the employee table stands in the statement (a plain identifier).
    TSQL_Exclude_Resigned_Employee(const QString& alias, TDateTime dateFrom);
    void VisitSQLClause(const ISQLClausePtr& clause) override;

private:
    QString FAlias;
    TDateTime FDateFrom;
};
