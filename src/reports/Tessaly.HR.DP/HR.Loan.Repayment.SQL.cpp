/*
 * Gathers the figures of the loan repayment history inside the database, through insert-selects
 * into work tables and two closing selects. Pump collects the loans first, since what follows is
 * limited to them, and then writes each movement as a row of Main, with its amount in the columns
 * it concerns and 0 in the others. Define has to name the tables and the caller has to fill Emp
 * before Pump runs. The closing selects leave the balances at 0, in columns named as
 * TLoanRepaymentBalance expects them.
 */
#include "HR.Loan.Repayment.SQL.h"

#include "DB.TempTable.h"
#include "Payroll.WorkTables.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// The pattern carries the alias and %s stands for the table name, which is known only at run time:
// "%s B" reads the work table as B.
ISQLClausePtr LoanRel(const QString& pattern, const QString& table)
{
    return std::make_shared<TSQLTableClause>(pattern, QStringList { table });
}

// Compares two columns, as a join condition does; neither side is a bound value.
ISQLClausePtr LoanEq(const char* left, const char* right)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), QString::fromLatin1(right));
}

// A date handed to the database as a bound value where an expression of the
// select list stands.
class TLoanRepaymentDateValue : public TSQLClause {
public:
    explicit TLoanRepaymentDateValue(TDateTime date)
        : FDate(date)
    {
    }
    // In a select list no neighbouring column tells the database the type of a parameter, so the
    // cast states it.
    void Render(TSQLWriter& w) const override { w.Text(QStringLiteral("CAST(")).Param(TVariant(FDate)).Text(QStringLiteral(" AS DATE)")); }

private:
    TDateTime FDate;
};

// The ledger or schedule rows of the selected loans (the table aliased A).
ISQLSelectClausePtr OfSelectedLoans(const QString& source, const QString& loans)
{
    auto select = TSQLSelectClause::New();
    // The inner join drops the rows of loans not selected. Callers rely on the alias A for the
    // source, in their fields and in the conditions of TypesOf, Before and Within.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(source + QStringLiteral(" A")),
        LoanRel(QStringLiteral("%s B"), loans), LoanEq("A.ParentKey", "B.AutoKey")));
    return select;
}

ISQLClausePtr TypesOf(std::initializer_list<const char*> types)
{
    QStringList list;
    for (const char* t : types)
        list << QString::fromLatin1(t);
    return std::make_shared<TSQLINPredicate>(QStringLiteral("A.TransType"), list);
}

// Strictly before: a row dated on the first day of the range belongs to Within, so no row is
// counted both in the opening and inside the range.
ISQLClausePtr Before(const char* column, TDateTime date)
{
    return std::make_shared<TSQLLessThanPredicate>(QLatin1String(column), TValueDate::New(date));
}

// Both ends are included. Without a from there is no lower bound, so that every row up to to falls
// inside the range, which fits Pump bringing nothing forward in that case.
ISQLClausePtr Within(const char* column, TDateTime from, TDateTime to)
{
    auto range = std::make_shared<TSQLAndBooleanExpr>();
    if (!from.IsNull())
        range->Add(std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QLatin1String(column), TValueDate::New(from)));
    range->Add(std::make_shared<TSQLLessThanOrEqualsPredicate>(QLatin1String(column), TValueDate::New(to)));
    return range;
}

// The select's fields go to the columns by position, not by alias, so their order has to follow
// the list given here.
void PumpInto(const IDBConnectionPtr& connection, const QString& table, const QStringList& columns, const ISQLClausePtr& select)
{
    auto insert = std::make_shared<TSQLInsertClause>(table);
    for (const QString& c : columns)
        insert->AddColumn(c);
    insert->SetSelect(select);
    connection->Execute(insert);
}

// The order each select for Main must keep: S for scheduled, A for actual, CR lowering a balance
// and DR raising it. A swapped pair would still run, with the amounts in the wrong column.
const QStringList& MainColumns()
{
    static const QStringList columns { "ParentKey", "TransDate", "SCR", "ACR", "SDR", "ADR" };
    return columns;
}

} // namespace

void TLoanRepaymentSQL::Define(const IDBConnectionPtr& connection, TTempTable& tables, TTables& names)
{
    names.Loan = tables.Take(connection, PayrollWork::AutoKeys);
    names.Schedule = tables.Take(connection, PayrollWork::LoanSchedule);
    names.Main = tables.Take(connection, PayrollWork::LoanLines);
}

// The order of the steps counts: Loan is filled before it is joined, and Schedule before it is
// summed into Main. The inserts add to the tables and nothing here empties them, so a second call
// on the same tables would count the amounts twice.
void TLoanRepaymentSQL::Pump(const IDBConnectionPtr& connection, const TTables& t, TDateTime from, TDateTime to)
{
    // The loans of the chosen employees, active or not.
    auto loans = TSQLSelectClause::New();
    loans->AddField(QStringLiteral("A.AutoKey"));
    // A loan is taken once for each row of Emp with its code, so a code listed twice would double
    // the loan and its amounts.
    loans->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO A")), LoanRel(QStringLiteral("%s B"), t.Emp),
        LoanEq("A.Code", "B.Code")));
    PumpInto(connection, t.Loan, { QStringLiteral("AutoKey") }, loans);

    const QStringList scheduleColumns { QStringLiteral("ParentKey"), QStringLiteral("DR"), QStringLiteral("CR") };
    if (!from.IsNull()) {
        // Lent before the range, and scheduled before it: the scheduled
        // balance brought forward.
        auto lent = OfSelectedLoans(QStringLiteral("HR_LO_TRANS"), t.Loan);
        // One sum per loan. The schedule holds no lending, so the scheduled side takes it from the
        // ledger.
        lent->AddField(QStringLiteral("A.ParentKey")).AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("A.DR")), QStringLiteral("DR"));
        lent->AddField(QStringLiteral("0"), QStringLiteral("CR"));
        lent->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { Before("A.TransDate", from), TypesOf({ "LA", "LI" }) }));
        lent->AddGroupBy(QStringLiteral("A.ParentKey"));
        PumpInto(connection, t.Schedule, scheduleColumns, lent);

        auto due = OfSelectedLoans(QStringLiteral("HR_LO_SCHEDULE"), t.Loan);
        // One row per instalment, on the CR side; the sum over Schedule below takes them off the
        // lending.
        due->AddField(QStringLiteral("A.ParentKey")).AddField(QStringLiteral("0"), QStringLiteral("DR")).AddField(QStringLiteral("A.Amount"), QStringLiteral("CR"));
        due->SetWhere(Before("A.SchDate", from));
        PumpInto(connection, t.Schedule, scheduleColumns, due);

        // The opening entries, dated the day before the range.
        const TDateTime opening = from.AddDays(-1);
        auto scheduled = TSQLSelectClause::New();
        // With 1200 lent and two instalments of 100 due before the range, Schedule holds DR 1200
        // and twice CR 100, and the opening SDR is 1000.
        scheduled->AddField(QStringLiteral("ParentKey"))
            .AddField(std::make_shared<TLoanRepaymentDateValue>(opening), QStringLiteral("TransDate"))
            .AddField(QStringLiteral("0"), QStringLiteral("SCR"))
            .AddField(QStringLiteral("0"), QStringLiteral("ACR"))
            .AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("DR - CR")), QStringLiteral("SDR"))
            .AddField(QStringLiteral("0"), QStringLiteral("ADR"));
        scheduled->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s"), QStringList { t.Schedule }));
        scheduled->AddGroupBy(QStringLiteral("ParentKey"));
        PumpInto(connection, t.Main, MainColumns(), scheduled);

        auto actual = OfSelectedLoans(QStringLiteral("HR_LO_TRANS"), t.Loan);
        // The recorded opening comes straight from the ledger. If only one instalment of 100 was
        // repaid on the 1200 lent, ADR is 1100; DetailSelect joins it with the scheduled 1000 in
        // one row, as both carry the same date, and the discrepancy starts at -100.
        actual->AddField(QStringLiteral("A.ParentKey"))
            .AddField(std::make_shared<TLoanRepaymentDateValue>(opening), QStringLiteral("TransDate"))
            .AddField(QStringLiteral("0"), QStringLiteral("SCR"))
            .AddField(QStringLiteral("0"), QStringLiteral("ACR"))
            .AddField(QStringLiteral("0"), QStringLiteral("SDR"))
            .AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("A.DR - A.CR")), QStringLiteral("ADR"));
        actual->SetWhere(Before("A.TransDate", from));
        actual->AddGroupBy(QStringLiteral("A.ParentKey"));
        PumpInto(connection, t.Main, MainColumns(), actual);
    }

    // Leaves only now, so that the opening entries stand even when nothing falls inside the range.
    if (to.IsNull() || to < from)
        return;
    // Scheduled instalments, paid or not.
    auto instalments = OfSelectedLoans(QStringLiteral("HR_LO_SCHEDULE"), t.Loan);
    // The amount goes to SCR, the third column. Fields need no alias here, as the insert goes by
    // position.
    instalments->AddField(QStringLiteral("A.ParentKey"))
        .AddField(QStringLiteral("A.SchDate"))
        .AddField(QStringLiteral("A.Amount"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("0"));
    instalments->SetWhere(Within("A.SchDate", from, to));
    PumpInto(connection, t.Main, MainColumns(), instalments);

    // Repayments recorded: from the payroll and in advance.
    auto repaid = OfSelectedLoans(QStringLiteral("HR_LO_TRANS"), t.Loan);
    // The amount goes to ACR and so lowers only the actual balance. The scheduled one falls on the
    // instalment's own date, whenever the repayment came.
    repaid->AddField(QStringLiteral("A.ParentKey"))
        .AddField(QStringLiteral("A.TransDate"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("A.CR"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("0"));
    repaid->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { Within("A.TransDate", from, to), TypesOf({ "PR", "AD" }) }));
    PumpInto(connection, t.Main, MainColumns(), repaid);

    // New lending raises both balances alike.
    auto lending = OfSelectedLoans(QStringLiteral("HR_LO_TRANS"), t.Loan);
    // The same DR fills SDR and ADR, so lending by itself leaves the discrepancy unchanged.
    lending->AddField(QStringLiteral("A.ParentKey"))
        .AddField(QStringLiteral("A.TransDate"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("A.DR"))
        .AddField(QStringLiteral("A.DR"));
    lending->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { Within("A.TransDate", from, to), TypesOf({ "LA", "LI" }) }));
    PumpInto(connection, t.Main, MainColumns(), lending);
}

ISQLClausePtr TLoanRepaymentSQL::MainSelect(const TTables& t)
{
    auto select = TSQLSelectClause::New();
    for (const char* f : { "A.AutoKey", "A.DocNo", "A.DocDate", "A.Code", "A.Description", "A.IsActive", "C.Name", "C.Branch", "C.Department", "C.HRGroup",
             "C.Category", "C.Project", "C.Job", "C.Task" })
        select->AddField(QLatin1String(f));
    // The balances are worked out afterwards, in the money of the ledger.
    select->AddField(QStringLiteral("CAST(0 AS DECIMAL(18,2))"), QStringLiteral("SchBal"));
    select->AddField(QStringLiteral("CAST(0 AS DECIMAL(18,2))"), QStringLiteral("ActualBal"));
    // Reads the loans and not their movements, so a loan without any entry still gets its row. The
    // join with Emp supplies the employee's name and codes.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO A")), LoanRel(QStringLiteral("%s B"), t.Loan),
            LoanEq("A.AutoKey", "B.AutoKey")),
        LoanRel(QStringLiteral("%s C"), t.Emp), LoanEq("A.Code", "C.Code")));
    return select;
}

ISQLClausePtr TLoanRepaymentSQL::DetailSelect(const TTables& t)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.ParentKey")).AddField(QStringLiteral("A.TransDate"));
    // The aliases are the field names TLoanRepaymentBalance looks up; renaming one here means
    // renaming it there.
    for (const auto& [column, alias] : { std::pair { "A.SCR", "SchCR" }, std::pair { "A.ACR", "ActualCR" }, std::pair { "A.SDR", "SDR" }, std::pair { "A.ADR", "ADR" } })
        select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(QString::fromLatin1(column)), QString::fromLatin1(alias));
    for (const char* balance : { "SchBal", "ActualBal", "Discrepancy" })
        select->AddField(QStringLiteral("CAST(0 AS DECIMAL(18,2))"), QString::fromLatin1(balance));
    select->AddFrom(LoanRel(QStringLiteral("%s A"), t.Main));
    // Main may hold several rows for one loan and date, such as an instalment and its repayment.
    // Grouping makes them one step of the running balance.
    select->AddGroupBy(QStringLiteral("A.ParentKey")).AddGroupBy(QStringLiteral("A.TransDate"));
    return select;
}
