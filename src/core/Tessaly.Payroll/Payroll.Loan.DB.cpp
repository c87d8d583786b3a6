/*
 * Collects a run's loans and their due instalments, spreads each loan's balance over them and
 * writes the outcome as inserts and updates. Process reads the loans first, with balances summed
 * from the ledger, then attaches the instalments by parent key; with no loan to repay it stops
 * before the second query. TRepaymentCalculator fills in the repayments, and the resulting
 * statements are gathered in a list and executed only once all loans are worked out.
 */
#include "Payroll.Loan.DB.h"

#include <QtCore/QSet>
#include <map>

#include "DB.Connection.h"
#include "Payroll.Loan.h"
#include "Payroll.ResStr.HR.h"
#include "SQL.Clauses.h"

namespace {

ISQLClausePtr Eq(const QString& column, TSQLOperand value)
{
    return std::make_shared<TSQLEqualsPredicate>(column, std::move(value));
}

ISQLClausePtr Rel(const QString& relation)
{
    return std::make_shared<TSQLTableClause>(relation);
}

ISQLClausePtr Insert(const QString& table, std::initializer_list<std::pair<const char*, IValuePtr>> values)
{
    auto insert = std::make_shared<TSQLInsertClause>(table);
    for (const auto& [column, value] : values)
        insert->AddValue(QLatin1String(column), value);
    return insert;
}

// The condition on AutoKey limits the update to the row with that key; without it the whole table
// would change.
ISQLClausePtr SetWhereKey(const QString& table, const char* column, int value, int64_t key)
{
    auto update = std::make_shared<TSQLUpdateClause>(table);
    update->AddValue(QLatin1String(column), TValueInteger::New(value));
    update->SetWhere(Eq(QStringLiteral("AutoKey"), TValueInt64::New(key)));
    return update;
}

} // namespace

TLoanRepaymentProcessor::TLoanRepaymentProcessor(TDateTime aDateFrom, TDateTime aDateTo, QString aDescription,
    std::optional<QStringList> aEmployees)
    : FDateFrom(aDateFrom)
    , FDateTo(aDateTo)
    , FDescription(std::move(aDescription))
    , FEmployees(std::move(aEmployees))
{
}

void TLoanRepaymentProcessor::Process(const IDBConnectionPtr& aConn)
{
    // The active loans are few beside the employees a run names: they are
    // read whole and kept when their employee is named, where lists of the
    // named codes cost a statement of a thousand marks prepared for each
    // thousand employees, loans or none.
    // Codes compare as the database compares them: trailing blanks aside.
    const auto code = [](QString c) {
        // "E01  " becomes "E01"; leading blanks stay, and a code of blanks only becomes empty.
        while (c.endsWith(u' '))
            c.chop(1);
        return c;
    };
    // No list and an empty list differ: without a list this set is not consulted, while an empty
    // list matches no loan, so Process ends before writing.
    QSet<QString> employees;
    if (FEmployees)
        for (const QString& e : *FEmployees)
            employees.insert(code(e));
    std::map<int64_t, std::unique_ptr<TLoan>> loans;
    auto open = TSQLSelectClause::New();
    open->AddField(QStringLiteral("A.AutoKey")).AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.Description"));
    // Debits raise and credits lower what is owed: a debit of 500 with credits of 100 and 150
    // leaves 250. The inner join drops a loan that has no ledger row.
    open->AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("B.DR - B.CR")), QStringLiteral("Balance"));
    open->AddField(QStringLiteral("C.Project")).AddField(QStringLiteral("C.Job")).AddField(QStringLiteral("C.Task"));
    open->AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(Rel(QStringLiteral("HR_LO A")), Rel(QStringLiteral("HR_LO_TRANS B")), Eq("A.AutoKey", "B.ParentKey")),
        Rel(QStringLiteral("HR_EMP C")), Eq("A.Code", "C.Code")));
    // A named employee's loan is taken even when the employee is inactive; only a run without a
    // list also asks for C.IsActive = 1.
    if (FEmployees)
        open->SetWhere(Eq("A.IsActive", TValueInteger::New(1)));
    else
        open->SetWhere(std::make_shared<TSQLAndBooleanExpr>(
            std::initializer_list<ISQLClausePtr> { Eq("A.IsActive", TValueInteger::New(1)), Eq("C.IsActive", TValueInteger::New(1)) }));
    for (const char* column : { "A.AutoKey", "A.Code", "A.Description", "C.Project", "C.Job", "C.Task" })
        open->AddGroupBy(QLatin1String(column));
    for (const IDSPtr ds = aConn->Open(open); !ds->Eof(); ds->Next()) {
        const QString employee = ds->FieldByName(QStringLiteral("Code"))->AsString();
        if (FEmployees && !employees.contains(code(employee)))
            continue;
        auto loan = std::make_unique<TLoan>(ds->FieldByName(QStringLiteral("AutoKey"))->AsInt64(), employee,
            ds->FieldByName(QStringLiteral("Description"))->AsString(), ds->FieldByName(QStringLiteral("Balance"))->AsCurrency());
        loan->SetProject(ds->FieldByName(QStringLiteral("Project"))->AsString())
            .SetJob(ds->FieldByName(QStringLiteral("Job"))->AsString())
            .SetTask(ds->FieldByName(QStringLiteral("Task"))->AsString());
        // std::move is only a cast here: the key is still read through the pointer before the
        // assignment empties it.
        loans[loan->AutoKey()] = std::move(loan);
    }
    if (loans.empty())
        return;

    auto due = TSQLSelectClause::New();
    for (const char* column : { "B.AutoKey", "B.ParentKey", "B.SchDate", "B.Amount" })
        due->AddField(QLatin1String(column));
    // The query is not narrowed to the run's employees, so instalments of other active loans come
    // back too and are dropped by the lookup in loans.
    due->AddFrom(std::make_shared<TSQLInnerJoinClause>(Rel(QStringLiteral("HR_LO A")), Rel(QStringLiteral("HR_LO_SCHEDULE B")), Eq("A.AutoKey", "B.ParentKey")));
    // Both ends of the range count. The IsPaid condition keeps an instalment marked by an earlier
    // run from being repaid again.
    due->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { Eq("A.IsActive", TValueInteger::New(1)),
        std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("B.SchDate"), TValueDate::New(FDateFrom)),
        std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("B.SchDate"), TValueDate::New(FDateTo)),
        Eq("B.IsPaid", TValueInteger::New(0)) }));
    due->AddOrderBy(QStringLiteral("B.SchDate")).AddOrderBy(QStringLiteral("B.AutoKey"));
    for (const IDSPtr ds = aConn->Open(due); !ds->Eof(); ds->Next()) {
        const auto it = loans.find(ds->FieldByName(QStringLiteral("ParentKey"))->AsInt64());
        if (it != loans.end())
            it->second->AddSchedule(std::make_unique<TSchedule>(ds->FieldByName(QStringLiteral("AutoKey"))->AsInt64(),
                ds->FieldByName(QStringLiteral("SchDate"))->AsDate(), ds->FieldByName(QStringLiteral("Amount"))->AsCurrency()));
    }

    const QString repayment = LoadResString(rc_AutoRepayment);
    std::vector<ISQLClausePtr> statements;
    for (auto& [key, loan] : loans) {
        TRepaymentCalculator::Calculate(*loan);
        for (int i = 0; i < loan->ScheduleCount(); ++i) {
            const TSchedule& s = loan->Schedules(i);
            // Instalments reached after the balance ran out get no rows and no paid mark. With 250
            // owed and four instalments of 100, the repayments are 100, 100, 50 and 0, and the
            // fourth is skipped here.
            if (s.Repayment().IsZero())
                continue;
            // Both keys are drawn before either row is built, because each row stores the other's:
            // HR_LO_TransNo in the deduction, TransKey in the ledger.
            const int64_t pending = aConn->NextValue(QStringLiteral("PT_LO"));
            const int64_t ledger = aConn->NextValue(QStringLiteral("HR_LO_TRANS"));
            statements.push_back(Insert(QStringLiteral("PT_LO"),
                { { "TransKey", TValueInt64::New(pending) }, { "EntryDate", TValueDate::New(s.Date()) }, { "TransDate", TValueDate::New(s.Date()) },
                    { "PostDate", TValueDate::New(s.Date()) }, { "Employee", TValueString::New(loan->Employee()) },
                    { "Project", TValueString::New(loan->Project()) }, { "Job", TValueString::New(loan->Job()) },
                    { "Task", TValueString::New(loan->Task()) },
                    { "Description", TValueString::New(QStringLiteral("%1 - %2").arg(repayment, loan->Description())) },
                    { "Amount", TValueCurrency::New(s.Repayment()) }, { "HR_LO_TransNo", TValueInt64::New(ledger) } }));
            // The ledger text ends with the run's description, the deduction's with the loan's.
            // The two-argument arg fills both marks in one pass, so a "%1" inside a description
            // stays as it is.
            statements.push_back(Insert(QStringLiteral("HR_LO_TRANS"),
                { { "AutoKey", TValueInt64::New(ledger) }, { "ParentKey", TValueInt64::New(loan->AutoKey()) },
                    { "TransDate", TValueDate::New(s.Date()) }, { "TransType", TValueString::New(QStringLiteral("PR")) },
                    { "Description", TValueString::New(QStringLiteral("%1 - %2").arg(repayment, FDescription)) },
                    { "DR", TValueCurrency::New(Currency()) }, { "CR", TValueCurrency::New(s.Repayment()) },
                    { "HR_LO_ScheduleNo", TValueInt64::New(s.AutoKey()) }, { "TransKey", TValueInt64::New(pending) } }));
            statements.push_back(SetWhereKey(QStringLiteral("HR_LO_SCHEDULE"), "IsPaid", 1, s.AutoKey()));
            // NewBalance is the figure after all the run's instalments, so a paid-off loan queues
            // this update with each repaid instalment, setting the same 0 each time.
            if (loan->NewBalance().IsZero())
                statements.push_back(SetWhereKey(QStringLiteral("HR_LO"), "IsActive", 0, loan->AutoKey()));
        }
    }
    // No loan row is written before this point, so an error while reading or calculating leaves
    // none behind. An error within the loop goes to the caller, whose transaction has to undo the
    // statements already run.
    for (const ISQLClausePtr& statement : statements)
        aConn->Execute(statement);
}
