/*
 * Shows a month's work schedule as whole weeks, giving the calendar days as "Main" and the
 * employees concerned as "Employee". DefineTables refuses an impossible month first; Process then
 * works in two steps, since the choice of employees depends on their calendar. The first query
 * picks the employees for T_Emp, and the second reads the days of those in it. WithoutSchedule
 * turns the first step round to find employees with no session at all, and the session list is
 * then ignored.
 */
#include "TA.WorkSchedule.Summary.DP.h"

#include "Payroll.Schema.h"


namespace {

// Process applies the Session entry itself, through KeyTable, to the calendar's Session column in
// both of its queries.
std::vector<TTASelectionList> TAWorkScheduleLists()
{
    return {
        { QStringLiteral("Employee"), QStringLiteral("HR_EMP"), QStringLiteral("Code") },
        { QStringLiteral("Branch"), QStringLiteral("HR_BRANCH"), QStringLiteral("Branch") },
        { QStringLiteral("Department"), QStringLiteral("HR_DEPARTMENT"), QStringLiteral("Department") },
        { QStringLiteral("HRGroup"), QStringLiteral("HR_GROUP"), QStringLiteral("HRGroup") },
        { QStringLiteral("Category"), QStringLiteral("HR_CATEGORY"), QStringLiteral("Category") },
        { QStringLiteral("Project"), QStringLiteral("HR_PROJECT"), QStringLiteral("Project") },
        { QStringLiteral("Job"), QStringLiteral("HR_JOB"), QStringLiteral("Job") },
        { QStringLiteral("Task"), QStringLiteral("HR_TASK"), QStringLiteral("Task") },
        // Restricts the calendar's session, not an employee column.
        { QStringLiteral("Session"), QStringLiteral("TA_SESSION"), QString() },
    };
}

QString TAShortMonthName(int month)
{
    static const char* const names[12] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    // A month outside 1 to 12 comes back as digits instead of indexing outside the table, so
    // GetTitle still works with the default Month of 0.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString::number(month);
}

} // namespace

TDBReach TDP_WorkSchedule_Summary::Reach() const
{
    return TDP_TASelection::Reach().Reads({ QStringLiteral("TA_CALENDAR"), QStringLiteral("TA_SESSION") });
}

TDP_WorkSchedule_Summary::TDP_WorkSchedule_Summary()
    : TDP_TASelection(TAWorkScheduleLists())
{
}

std::pair<TDateTime, TDateTime> TDP_WorkSchedule_Summary::Period(int year, int month)
{
    const QDate first(year, month, 1);
    // QDate accepts years before 1, so the year is tested on its own besides isValid.
    if (year < 1 || month < 1 || month > 12 || !first.isValid())
        throw EDataProcessorError(QStringLiteral("Year %1 and month %2 name no month").arg(year).arg(month));
    const QDate last(year, month, first.daysInMonth());
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. For May 2024 the 1st is a Wednesday (3),
    // so 1 - 3 steps back two days to 29 April; the 31st is a Friday (5), so 7 - 5 steps on two
    // days to 2 June.
    return { TDateTime::FromDate(first.addDays(1 - first.dayOfWeek())), TDateTime::FromDate(last.addDays(7 - last.dayOfWeek())) };
}

void TDP_WorkSchedule_Summary::CreateParams(TDataProcessorParams& params)
{
    TDP_TASelection::CreateParams(params);
    params.Add(QStringLiteral("WithoutSchedule"), TValueBoolean::New(false));
    // Year and Month start at 0, which Period refuses, so a run has to set both.
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

QString TDP_WorkSchedule_Summary::GetTitle()
{
    return QStringLiteral("%1 %2").arg(TAShortMonthName(GetParams().AsInteger(QStringLiteral("Month"))))
        .arg(GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_WorkSchedule_Summary::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    // A month that does not exist is told before any table is made.
    Period(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
    TDP_TASelection::DefineTables(broker, connection);
}

void TDP_WorkSchedule_Summary::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TASelection::Process(broker, connection);
    const auto [from, to] = Period(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
    const bool withoutSchedule = GetParams().AsBoolean(QStringLiteral("WithoutSchedule"));
    // The session list chooses days only when the report is not after the
    // employees without any session.
    const QString sessions = withoutSchedule ? QString() : KeyTable(QStringLiteral("Session"));

    // Because the join is inner, an employee without a calendar row in the period is not listed,
    // not even with WithoutSchedule.
    const ISQLSelectClausePtr employees = EmployeeSelect(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
                                                             std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR B")),
                                                             std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), QStringLiteral("A.Code"))),
        u'C');
    employees->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("B.CalDate"), TValueDate::New(from), TValueDate::New(to)));
    if (withoutSchedule) {
        for (const char* column : { "A.Code", "A.Name", "A.Branch", "A.Department", "A.HRGroup", "A.Category", "A.Project", "A.Job", "A.Task" })
            employees->AddGroupBy(QString::fromLatin1(column));
        // COUNT skips nulls, so it gives the number of an employee's days that have a session.
        // With 34 days without one and a single day with one it gives 1, and the employee is left
        // out.
        employees->SetHaving(std::make_shared<TSQLEqualsPredicate>(
            std::make_shared<TSQLTextClause>(QStringLiteral("COUNT(CASE WHEN B.Session IS NOT NULL THEN B.AutoKey ELSE NULL END)")),
            TValueInteger::New(0)));
    } else {
        // The join repeats an employee for each calendar day; DISTINCT folds the repeats into one.
        employees->SetDistinct(true);
        if (!sessions.isEmpty())
            employees->Accept(TVisitor_SQLClause_Filter::New(sessions + QStringLiteral(" K"), QStringLiteral("B.Session"), QStringLiteral("Code")));
    }
    // The days query and the Employee dataset both use T_Emp, so it has to be filled before
    // either.
    FillEmployees(connection, employees);

    auto days = TSQLSelectClause::New();
    for (const char* f : { "A.Employee", "A.CalDate", "A.DayType", "A.Session", "C.Color" })
        days->AddField(QString::fromLatin1(f));
    // The outer join keeps days without a session, with a null Color. Under WithoutSchedule that
    // is every row of Main.
    days->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), QStringLiteral("B.Code"))),
        std::make_shared<TSQLTableClause>(QStringLiteral("TA_SESSION C")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Session"), QStringLiteral("C.Code"))));
    days->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.CalDate"), TValueDate::New(from), TValueDate::New(to)));
    // With a session list this inner join also drops the days that have another session or none,
    // even for employees already chosen.
    if (!sessions.isEmpty()) {
        // Joined to the whole relation, so the session table stays outer.
        days->SetFrom(0, std::make_shared<TSQLInnerJoinClause>(days->GetFrom(0), std::make_shared<TSQLTableClause>(QStringLiteral("%s D"), QStringList { sessions }),
                             std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Session"), QStringLiteral("D.Code"))));
    }
    days->AddOrderBy(QStringLiteral("A.CalDate"));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = connection->Open(days);
    main->CopyFrom(*rows);
    main->First();

    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld(), T_Emp);
    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    PublishParams();
}
