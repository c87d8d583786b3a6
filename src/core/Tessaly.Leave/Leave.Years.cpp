/*
 * Builds the SQL for the leave screens' yearly figures. LeaveDaysOfYear and LeaveOtherYears run
 * their statements at once through DataSnapReadConnection, and both join the leave rows to HR_EMP
 * by way of LeaveOfEmployees. LeaveNavigatorSelect takes no broker and only returns a statement,
 * which the caller has to open through the user's read connection for the same restriction to
 * apply.
 */
#include "Leave.Years.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// relation A of the employees the user may see (the join keeps an
// application of a removed employee out, as the views do a restricted one's).
ISQLClausePtr LeaveOfEmployees(const char* relation)
{
    return std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%1 A").arg(QLatin1String(relation))),
        std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), QStringLiteral("B.Code")));
}

// Appends to years and skips those already there, so successive calls can share one list. yearOf
// goes into the SQL as written, as a column or an expression, and a row whose year is null fails
// the not-equals test and drops out.
void LeaveAddYears(const IDataSnapBroker& broker, const char* relation, const QString& yearOf, int year, QList<int>& years)
{
    auto select = TSQLSelectClause::New();
    select->SetDistinct(true);
    select->AddField(yearOf).AddFrom(LeaveOfEmployees(relation));
    select->SetWhere(std::make_shared<TSQLNotEqualsPredicate>(yearOf, TValueInteger::New(year)));
    select->AddOrderBy(QStringLiteral("1"));
    for (const IDSPtr ds = DataSnapReadConnection(broker)->Open(select); !ds->Eof(); ds->Next())
        if (!years.contains(ds->Field(0)->AsInteger()))
            years << ds->Field(0)->AsInteger();
}

} // namespace

TBcd LeaveDaysOfYear(const IDataSnapBroker& broker, int year)
{
    auto select = TSQLSelectClause::New();
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(TSQLOperand("A.LeaveDay")), QString()).AddFrom(LeaveOfEmployees("V_LV_APP"));
    // BETWEEN includes both ends, so the upper bound is the last millisecond of 31 December; with
    // plain midnight, a leave date holding a later time that day would be missed.
    select->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.LeaveDate"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1)),
        TValueDate::New(TDateTime::EncodeDateTime(year, 12, 31, 23, 59, 59, 999))));
    const IDSPtr ds = DataSnapReadConnection(broker)->Open(select);
    // A SUM over no rows still returns one row, holding null, so the Eof test alone would not
    // catch a year without leave.
    return ds->Eof() || ds->Field(0)->IsNull() ? TBcd() : ds->Field(0)->AsBcd();
}

QList<int> LeaveOtherYears(const IDataSnapBroker& broker, int year)
{
    // The order is per source, not overall: entitlements in 2021 and 2023 with applications in
    // 2020 and 2023 give 2021, 2023, 2020.
    QList<int> years;
    LeaveAddYears(broker, "LV_ENTITLE", QStringLiteral("A.EntitleYear"), year, years);
    LeaveAddYears(broker, "V_LV_APP", QStringLiteral("EXTRACT(YEAR FROM A.LeaveDate)"), year, years);
    return years;
}

ISQLClausePtr LeaveNavigatorSelect(int year, const QStringList& fields, const TFieldDefs& employeeColumns)
{
    // Correlated subquery: its B is the application view, while A refers to the employee row of
    // the outer statement. EXISTS keeps one row per employee however many applications there are.
    auto applied = TSQLSelectClause::New();
    applied->AddField(QStringLiteral("1")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("V_LV_APP B")));
    applied->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Code"), QStringLiteral("A.Code")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("EXTRACT(YEAR FROM B.LeaveDate)"), TValueInteger::New(year)) }));
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.Name"));
    select->AddField(std::make_shared<TSQLSimpleCaseClause>(std::make_shared<TSQLExistsPredicate>(applied), TSQLOperand("'1'"), TSQLOperand("'0'")),
        QStringLiteral("Attr"));
    // The employee's further fields, spelled as the table's own columns.
    for (const QString& field : fields) {
        // These three are already selected above, and a second copy would give the result
        // duplicate column names.
        if (field.compare(QLatin1String("Code"), Qt::CaseInsensitive) == 0 || field.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0
            || field.compare(QLatin1String("Attr"), Qt::CaseInsensitive) == 0)
            continue;
        // The name put into the SQL comes from the column definition, never from the caller's
        // text; a field that matches no column is left out.
        for (const auto& def : employeeColumns)
            if (def.Name.compare(field, Qt::CaseInsensitive) == 0) {
                select->AddField(QStringLiteral("A.") + def.Name);
                break;
            }
    }
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    // The null test is needed because comparing a null ResignDate with a date is never true in
    // SQL. An active employee who resigns in June 2024 is listed for 2024 but not for 2025.
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.IsActive"), TValueInteger::New(1)),
        std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLNullPredicate>(QStringLiteral("A.ResignDate")),
            std::make_shared<TSQLGreaterThanPredicate>(QStringLiteral("A.ResignDate"), TValueDate::New(TDateTime::EncodeDate(year, 1, 1))) }) }));
    select->AddOrderBy(QStringLiteral("A.Code"));
    return select;
}
