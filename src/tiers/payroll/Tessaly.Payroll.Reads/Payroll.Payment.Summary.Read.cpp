/*
 * Builds and opens a grouped select that totals a pay run's net pay by payment type and method. A
 * single table of groupings feeds both the select list and the GROUP BY, with TPayroll_SQL_GroupBy
 * applying the requested grouping to each entry. ReadPaymentSummary opens the statement on the
 * session's read connection.
 */
#include "Payroll.Payment.Summary.Read.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Payroll.GroupBy.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// The prefix in the second member must match the aliases joined in PaymentSummarySelect: B is
// PT_TRANS, C is HR_EMP.
const TPaymentSummaryGroup kPaymentSummaryGroups[] = {
    { "Branch", "C.Branch", "Branch", "Branch" },
    { "Department", "C.Department", "Department", "Department" },
    { "HRGroup", "C.HRGroup", "HR Group", "Group" },
    { "Category", "C.Category", "Category", "Category" },
    { "Project", "B.Project", "Project", "Project" },
    { "Job", "B.Job", "Job", "Job" },
    { "Task", "B.Task", "Task", "Task" },
};

} // namespace

std::span<const TPaymentSummaryGroup> PaymentSummaryGroups()
{
    // The span points into a static array, so callers may keep it.
    return kPaymentSummaryGroups;
}

// The amount test applies to single transactions before they are summed: an NP row of 0 is dropped
// for PayType 3 but stays a row for PayType 1.
ISQLSelectClausePtr PaymentSummarySelect(int64_t prKey, const QString& groupName)
{
    TGroupBy groupBy;
    groupBy.SetItems(groupName);
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.PayType"), QStringLiteral("PayType"));
    select->AddField(QStringLiteral("A.PaymentMethod"), QStringLiteral("PaymentMethod"));
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("B.Amount")), QStringLiteral("TotalAmount"));
    select->AddField(std::make_shared<TSQLField_Aggregate_Count>(QStringLiteral("A.Employee")), QStringLiteral("EmployeeCount"));
    TPayroll_SQL_GroupBy sql(*select, groupBy);
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups())
        sql.Select(QLatin1String(g.Name), QLatin1String(g.Column));
    // PT_TRANS is joined on run and employee together. On the run key alone, each employee would
    // meet the transactions of the whole run and the sums would multiply.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLEqualsPredicate>("A.PRKey", "B.PRKey"), std::make_shared<TSQLEqualsPredicate>("A.Employee", "B.Employee") })),
        std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP C")), std::make_shared<TSQLEqualsPredicate>("A.Employee", "C.Code")));
    // A transfer of nothing is no payment; the run's key and the item type
    // are bound.
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLNotEqualsPredicate>("A.PayType", TValueInteger::New(3)),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLEqualsPredicate>("A.PayType", TValueInteger::New(3)),
                std::make_shared<TSQLGreaterThanPredicate>("B.Amount", TValueInteger::New(0)) }) }),
        std::make_shared<TSQLEqualsPredicate>("A.PRKey", TValueInt64::New(prKey)),
        std::make_shared<TSQLEqualsPredicate>("B.PIType", TValueString::New(QStringLiteral("NP"))) }));
    select->AddGroupBy(QStringLiteral("A.PayType"));
    select->AddGroupBy(QStringLiteral("A.PaymentMethod"));
    // Walks the same table as the Select loop above, with the same names and columns, because a
    // plain column in the select list has to be grouped as well.
    for (const TPaymentSummaryGroup& g : PaymentSummaryGroups())
        sql.GroupBy(QLatin1String(g.Name), QLatin1String(g.Column));
    // The ordinals mean the first two selected fields, PayType and PaymentMethod, so these must
    // stay first in the select list.
    select->AddOrderBy(QStringLiteral("1"));
    select->AddOrderBy(QStringLiteral("2"));
    return select;
}

IDSPtr ReadPaymentSummary(const IDataSnapBroker& broker, int64_t prKey, const QString& groupName)
{
    return DataSnapReadConnection(broker)->Open(PaymentSummarySelect(prKey, groupName));
}
