/*
 * Reports a month's HRDF levy and the remuneration it is based on, summed by the groups the user
 * chose. DefineTables sets up key tables for the filled code lists and takes two work tables;
 * WriteSteps brings a pending levy up to date; Process then fills the employee table and reads
 * everything through it. "Main" comes from the levy lines and "Detail" from the pay lines, broken
 * down by item type. The data sets published with "Main" are linked to it, except the month's
 * PT_HRDF rows and the parameters.
 */
#include "HRDF.DP.h"

#include "Payroll.DP.HRDFLevy.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.GroupBy.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

namespace {

// The parameter name does several jobs: it names the code list, its key table in FKeyTables, the
// column of "Main" that the table is linked by, and the published data item. A new entry gets its
// parameter and key table by itself, but its filter, its group columns and the link of "Detail"
// have to be added in Process.
struct THRDFList {
    const char* Parameter;
    const char* Table;
};
constexpr THRDFList kHRDFLists[] = { { "Employee", "HR_EMP" }, { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" },
    { "HRGroup", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };

// The remuneration base broken down: field, item type.
constexpr std::pair<const char*, const char*> kHRDFBreakdown[] = { { "Wages", "WA" }, { "Allowance", "AL" }, { "Overtime", "OT" },
    { "Commission", "CO" }, { "PaidLeave", "PL" }, { "DirectorFee", "DT" }, { "Bonus", "BO" }, { "Deduction", "DE" },
    { "UnpaidLeave", "UL" } };

// Tested against ContribAttr to pick the lines of "Detail": an attribute of 20 (16 + 4) passes,
// one of 8 does not.
constexpr int kHRDFBit = 16;

} // namespace

// The levy's own reach is added because WriteSteps may compute the month, not just read it.
TDBReach TDP_HRDF::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_HRDF") }).Add(PayrollHRDFLevyReach());
}

void TDP_HRDF::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    for (const auto& l : kHRDFLists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
    params.Add(QStringLiteral("GroupBy"), TValueString::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New());
    params.Add(QStringLiteral("SysGroupBy"), TValueString::New());
    params.Add(QStringLiteral("IncludeZeroHRDF"), TValueBoolean::New(false));
}

int TDP_HRDF::GetGroupLevel() { return TCalcGroupLevel::ForSummary(GetParams()); }

QString TDP_HRDF::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

// Only a list with codes gets a key table. An empty list has no entry in FKeyTables, so
// AddListFilter leaves the query alone and every code passes.
void TDP_HRDF::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // Cleared first, so that a further run on the same object does not filter by the lists of the
    // run before.
    FKeyTables.clear();
    for (const auto& l : kHRDFLists) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(l.Parameter));
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(l.Parameter), NewKeyTable(connection, QLatin1String(l.Table), codes));
    }
    // Only the names are taken here; Process fills T_Emp with the admitted employees and hands
    // T_Levy to the levy reading.
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
    T_Levy = TempTable().Take(connection, PayrollWork::LevyLines);
}

void TDP_HRDF::WriteSteps(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::WriteSteps(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    // The month is checked before the levy step, which writes for the year and month it is given.
    CheckPayMonth(year, month);
    // The month, if still pending, is computed and committed before the
    // reads begin, so they see its levy.
    RunPendingHRDFLevy(connection, [&](THRDFProcessor& hrdf, const IDBConnectionPtr& c) { hrdf.ProcessMonth(c, year, month); });
}

// Restricts a select to the codes of one list, by the key table kept under that list's name. The
// alias must not occur yet in the same select: the employee query has A in use and starts at B,
// the summary has A and B in use and starts at C.
void TDP_HRDF::AddListFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& column)
{
    for (const auto& [name, table] : FKeyTables)
        if (name == list)
            select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + alias, column, QStringLiteral("Code")));
}

void TDP_HRDF::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));

    // 1. The employees the five employee lists admit.
    {
        // One list of columns drives both the select and the insert, which are matched by
        // position; the names are the same in HR_EMP and in the work table.
        const QStringList columns { "Code", "Name", "Branch", "Department", "HRGroup", "Category" };
        auto select = TSQLSelectClause::New();
        for (const QString& column : columns)
            select->AddField(QStringLiteral("A.") + column);
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        AddListFilter(select, QStringLiteral("Employee"), QStringLiteral("B"), QStringLiteral("A.Code"));
        AddListFilter(select, QStringLiteral("Branch"), QStringLiteral("C"), QStringLiteral("A.Branch"));
        AddListFilter(select, QStringLiteral("Department"), QStringLiteral("D"), QStringLiteral("A.Department"));
        AddListFilter(select, QStringLiteral("HRGroup"), QStringLiteral("E"), QStringLiteral("A.HRGroup"));
        AddListFilter(select, QStringLiteral("Category"), QStringLiteral("F"), QStringLiteral("A.Category"));
        auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
        for (const QString& column : columns)
            insert->AddColumn(column);
        insert->SetSelect(select);
        connection->Execute(insert);
    }

    // 2. The grouping used: an employee is always shown with his name.
    QStringList groups;
    // Blank pieces are dropped and the rest trimmed: "Employee; ;Job" becomes Employee and Job,
    // and with the name added the grouping is "Employee;Job;Name". Without an employee group no
    // name is added.
    for (const QString& g : GetParams().AsString(QStringLiteral("GroupBy")).split(u';'))
        if (!g.trimmed().isEmpty())
            groups << g.trimmed();
    if (groups.contains(QStringLiteral("Employee"), Qt::CaseInsensitive) && !groups.contains(QStringLiteral("Name"), Qt::CaseInsensitive))
        groups << QStringLiteral("Name");
    // The grouping really used is kept apart from what the user typed in "GroupBy", and goes out
    // with the parameters at the end.
    GetParams().Set(QStringLiteral("SysGroupBy"), TValueString::New(groups.join(u';')));
    TGroupBy groupBy;
    groupBy.SetDelimiter(u';');
    groupBy.SetItems(groups.join(u';'));

    // 3.-4. "Main": the month's levy and base per pay run, employee,
    // project, job and task, then summed by the groups. Year and month are
    // bound. A month still pending (a user who reaches only some employees
    // leaves it so) is read as its computation would write it.
    const QString lines = PayrollLinesWithPendingLevy(connection, T_Levy, year * 100 + month, year * 100 + month);
    // Turns the lines of two item types into two columns of one row: 'WH' gives the remuneration
    // and 'HR' the levy. The rows stay separate per pay run, which matters for the zero filter of
    // the summary.
    auto runs = TSQLSelectClause::New();
    runs->AddField(QStringLiteral("A.PRKey")).AddField(QStringLiteral("B.Employee")).AddField(QStringLiteral("B.Project"));
    runs->AddField(QStringLiteral("B.Job")).AddField(QStringLiteral("B.Task"));
    runs->AddField(QStringLiteral("SUM(CASE B.PIType WHEN 'WH' THEN B.Amount ELSE 0 END)"), QStringLiteral("Remuneration"));
    runs->AddField(QStringLiteral("SUM(CASE B.PIType WHEN 'HR' THEN B.Amount ELSE 0 END)"), QStringLiteral("HRDF"));
    runs->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLViewClause>(lines + QStringLiteral(" B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), "B.PRKey")));
    runs->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(month)),
        std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), QStringList { QStringLiteral("HR"), QStringLiteral("WH") }) }));
    for (const char* column : { "A.PRKey", "B.Employee", "B.Project", "B.Job", "B.Task" })
        runs->AddGroupBy(QLatin1String(column));

    // For each group, the column that supplies it: A is the summed levy lines, B the admitted
    // employees. The same array serves the select and the GROUP BY, so that the two cannot drift
    // apart.
    const std::pair<const char*, const char*> mainGroups[] = { { "Employee", "A.Employee" }, { "Name", "B.Name" }, { "Branch", "B.Branch" },
        { "Department", "B.Department" }, { "HRGroup", "B.HRGroup" }, { "Category", "B.Category" }, { "Project", "A.Project" },
        { "Job", "A.Job" }, { "Task", "A.Task" } };
    auto summary = TSQLSelectClause::New();
    TPayroll_SQL_GroupBy mainSQL(*summary, groupBy);
    for (const auto& [group, column] : mainGroups)
        mainSQL.Select(QLatin1String(group), QLatin1String(column));
    summary->AddField(QStringLiteral("SUM(A.Remuneration)"), QStringLiteral("Remuneration"));
    summary->AddField(QStringLiteral("SUM(A.HRDF)"), QStringLiteral("HRDF"));
    // The inner join with T_Emp is what applies the five employee lists here; lines of employees
    // outside it drop out.
    summary->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("RESULTSET A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), "B.Code")));
    // The filter works on the rows per run, before the summing. With 1,000 and a levy of 10 in one
    // run and 500 and no levy in another, the employee shows a remuneration of 1,000; with
    // "IncludeZeroHRDF" it is 1,500. The levy is 10 both times.
    if (!GetParams().AsBoolean(QStringLiteral("IncludeZeroHRDF")))
        summary->SetWhere(std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("A.HRDF"), "0"));
    for (const auto& [group, column] : mainGroups)
        mainSQL.GroupBy(QLatin1String(group), QLatin1String(column));
    // Project, job and task belong to the pay line and not to the employee, so they are filtered
    // here: an employee who worked on two projects keeps only the lines of the chosen one.
    AddListFilter(summary, QStringLiteral("Project"), QStringLiteral("C"), QStringLiteral("A.Project"));
    AddListFilter(summary, QStringLiteral("Job"), QStringLiteral("D"), QStringLiteral("A.Job"));
    AddListFilter(summary, QStringLiteral("Task"), QStringLiteral("E"), QStringLiteral("A.Task"));
    auto with = std::make_shared<TSQLWithClause>(summary);
    // The name must be the one the summary selects from.
    with->Add(QStringLiteral("RESULTSET"), runs);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*connection->Open(with));
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // The sort fields come from the user, so they are checked against the fields of "Main", which
    // depend on the grouping. A blank "SortBy" leaves the rows as the query returned them.
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();

    // 5. "Detail": the base by item type, for the same groups.
    const std::pair<const char*, const char*> detailGroups[] = { { "Employee", "B.Employee" }, { "Branch", "C.Branch" },
        { "Department", "C.Department" }, { "HRGroup", "C.HRGroup" }, { "Category", "C.Category" }, { "Project", "B.Project" },
        { "Job", "B.Job" }, { "Task", "B.Task" } };
    // Sums the pay lines themselves instead of the levy lines, under the same grouping, so that
    // its rows can be linked to those of "Main".
    auto breakdown = TSQLSelectClause::New();
    TPayroll_SQL_GroupBy detailSQL(*breakdown, groupBy);
    for (const auto& [group, column] : detailGroups)
        detailSQL.Select(QLatin1String(group), QLatin1String(column));
    QStringList types;
    // Each item type gets its own column and also enters the list for the IN condition below.
    // Together they make "Total" the sum of the columns: wages of 3,000 and an allowance of 200
    // give 3,200. Amounts are added as stored, with no change of sign for deductions or unpaid
    // leave.
    for (const auto& [field, type] : kHRDFBreakdown) {
        breakdown->AddField(QStringLiteral("SUM(CASE B.PIType WHEN '%1' THEN B.Amount ELSE 0 END)").arg(QLatin1String(type)), QLatin1String(field));
        types << QLatin1String(type);
    }
    breakdown->AddField(QStringLiteral("SUM(B.Amount)"), QStringLiteral("Total"));
    breakdown->AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), "B.PRKey")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), "C.Code")));
    // Both conditions must hold: the type is one of the breakdown and the line itself carries the
    // bit, so an allowance without it is not in the base shown.
    breakdown->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(month)),
        std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), types),
        TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), kHRDFBit) }));
    for (const auto& [group, column] : detailGroups)
        detailSQL.GroupBy(QLatin1String(group), QLatin1String(column));
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    detail->CopyFrom(*connection->Open(breakdown));
    detail->First();

    // 6.-8.
    const IMemDataSetPtr hrdf = OpenToMem(connection, QStringLiteral("HRDF"), QStringLiteral("SELECT * FROM PT_HRDF WHERE PayYear = ? AND PayMonth = ?"),
        { year, month });
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);

    // 9.
    TDataItems& items = GetDataItems();
    // "Main" goes in before its data source is asked for, since every link below hangs on that
    // source.
    items.Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    const QString links = QStringLiteral("Employee;Branch;Department;HRGroup;Category;Project;Job;Task");
    LinkDetail(detail, source, links, links);
    items.Add(QStringLiteral("Detail"), detail);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
    // The employees are skipped because they were published just above from the admitted rows; the
    // other tables are loaded for their own lists and linked by code, whether or not the user
    // chose any codes.
    for (const auto& l : kHRDFLists) {
        if (QLatin1String(l.Parameter) == QLatin1String("Employee"))
            continue;
        const IMemDataSetPtr table = TTableToMemDS::New(connection, QLatin1String(l.Table));
        LinkDetail(table, source, QLatin1String(l.Parameter), QStringLiteral("Code"));
        items.Add(QLatin1String(l.Parameter), table);
    }
    items.Add(QStringLiteral("HRDF"), hrdf);
    // Comes after "SysGroupBy" has been set, so the published parameters carry the grouping in
    // use.
    PublishParams();
}
