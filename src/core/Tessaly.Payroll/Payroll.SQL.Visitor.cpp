#include "Payroll.SQL.Visitor.h"

#include "SQL.Clauses.h"

TSQL_Exclude_Resigned_Employee::TSQL_Exclude_Resigned_Employee(const QString& alias, TDateTime dateFrom)
    : FAlias(CheckSQLIdentifier(alias))
    , FDateFrom(dateFrom)
{
}

void TSQL_Exclude_Resigned_Employee::VisitSQLClause(const ISQLClausePtr& clause)
{
    const auto select = Supports<ISQLSelectClause>(clause);
    if (!select)
        return;
    const QString column = FormatSQLPattern(QStringLiteral("%s.ResignDate"), { FAlias });
    const auto group = std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLNullPredicate>(column),
        std::make_shared<TSQLGreaterThanOrEqualsPredicate>(column, TValueDate::New(FDateFrom)) });
    const ISQLClausePtr where = select->GetWhere();
    if (!where) {
        select->SetWhere(group);
        return;
    }
    // Appended to an AND list it is one more member; an OR list (or a single
    // condition) is kept whole inside a new AND, so the resigned employees
    // never come back through another branch of the OR.
    const auto list = Supports<ISQLBooleanExpr>(where);
    if (list && list->Operator() == QLatin1String("AND")) {
        list->Add(group);
        return;
    }
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { where, group }));
}
