/*
 * Builds the yearly listings: twelve months of pay-item amounts side by side with their total, one
 * row per chosen group. A run checks the pay month, makes key tables for the lists that are
 * filled, settles the grouping, then fills a work table of employees and sums the pay lines joined
 * to it. The derived classes steer this through the virtual methods that name the types to sum,
 * the types to take off again and the source of the lines. The key tables, the group names and the
 * employee table's name are members set before Process, which relies on them.
 */
#include "Payroll.Yearly.DP.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <algorithm>

#include "HR.Common.h"
#include "Payroll.MY.h"
#include "Payroll.GroupBy.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

namespace {

// The lists of the yearly listings with their code tables, in the order
// their parameters are declared.
struct TYearlyList {
    // This name does three jobs: it declares the parameter, reads its codes and is the key by
    // which AddSQLFilter finds the list's key table.
    const char* Parameter;
    const char* Table;
};
constexpr TYearlyList kYearlyLists[] = { { "Employee", "HR_EMP" }, { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" },
    { "Group", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };

// The code tables published beside "Main", each with the field of "Main"
// it follows.
constexpr std::pair<const char*, const char*> kYearlyLookups[] = { { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" },
    { "HRGroup", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };

// Gives a month as one number that sorts by date, so April 2023 is 202304 and March 2024 is
// 202403. The numbers jump from 202312 to 202401: compare them, but step through months on the
// dates.
int YearlyPeriodOf(const QDate& month)
{
    return month.year() * 100 + month.month();
}

} // namespace

void CheckYearMonth(int year, int month)
{
    // A listing of no month would fail half-way in a date routine, after
    // its tables were made; say what is missing instead.
    if (year == 0 || month == 0)
        throw EDataProcessorError(QStringLiteral("Year and month must be given"));
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw EDataProcessorError(QStringLiteral("%1/%2 is not a pay month").arg(year).arg(month));
}

QString YearlyMonthCaption(const QDate& month)
{
    // The program's month names are English whatever the user's locale.
    return QStringLiteral("%1-%2").arg(QLocale::c().monthName(month.month(), QLocale::ShortFormat)).arg(month.year());
}

// --- TDP_PayrollYearly_Common --------------------------------------------------------

TDBReach TDP_PayrollYearly_Common::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS") });
}

// Year and Month start at 0, which DoExecute refuses, so a caller has to set both.
void TDP_PayrollYearly_Common::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    for (const auto& l : kYearlyLists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
    params.Add(QStringLiteral("GroupBy"), TValueString::New())
        .Add(QStringLiteral("SortBy"), TValueString::New())
        .Add(QStringLiteral("Year"), TValueInteger::New(0))
        .Add(QStringLiteral("Month"), TValueInteger::New(0))
        .Add(QStringLiteral("ReportType"), TValueString::New())
        .Add(QStringLiteral("SysGroupBy"), TValueString::New());
}

void TDP_PayrollYearly_Common::DoExecute(const IDataProcessorBrokerPtr& broker)
{
    CheckYearMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
    TDBDataProcessor::DoExecute(broker);
}

// Builds the date straight from the parameters without checking them. In a run DoExecute has
// already refused a bad month; GetTitle can be asked earlier and tests the date itself.
QDate TDP_PayrollYearly_Common::LastMonth()
{
    const TDataProcessorParams& params = GetParams();
    return QDate(params.AsInteger(QStringLiteral("Year")), params.AsInteger(QStringLiteral("Month")), 1);
}

QDate TDP_PayrollYearly_Common::FirstMonth()
{
    // Both ends count, so eleven months back gives twelve: March 2024 leads to April 2023.
    // Starting from day 1 means that no shorter month can cut the date.
    return LastMonth().addMonths(-11);
}

QString TDP_PayrollYearly_Common::GetTitle()
{
    // Before Year and Month are set the date is invalid, and the title is then empty rather than
    // an error.
    const QDate last = LastMonth();
    if (!last.isValid())
        return QString();
    // The twelve months by name: "April 2023 to March 2024" (a first day
    // shown as the month's end read as a period starting on it).
    const QLocale english(QLocale::English);
    return QStringLiteral("%1 to %2").arg(english.toString(last.addMonths(-11), QStringLiteral("MMMM yyyy")), english.toString(last, QStringLiteral("MMMM yyyy")));
}

void TDP_PayrollYearly_Common::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // An empty list restricts nothing and needs no table.
    FKeyTables.clear();
    // A list left empty gets no entry here, and AddSQLFilter reads a missing entry as no
    // restriction.
    for (const auto& l : kYearlyLists) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(l.Parameter));
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(l.Parameter), NewKeyTable(connection, QLatin1String(l.Table), codes));
    }

    T_Emp = TempTable().Take(connection, PayrollWork::Employees);

}

void TDP_PayrollYearly_Common::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::BeforeProcess(broker, connection);
    // Names separated by ";" or blanks; a listing by employee shows his
    // name too (once: the template is told each group once).
    QStringList& groups = GetGroupBy();
    // A run of separators counts as one, so "Branch; Department" gives two names and no empty one
    // between them.
    groups = GetParams().AsString(QStringLiteral("GroupBy")).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    // "Employee;Branch" becomes "Employee;Branch;Name". The test ignores case, so a caller's own
    // "name" is not doubled.
    if (groups.contains(QStringLiteral("Employee"), Qt::CaseInsensitive) && !groups.contains(QStringLiteral("Name"), Qt::CaseInsensitive))
        groups << QStringLiteral("Name");
    // Hands the settled list, with any added Name, back as a parameter; GroupBy itself stays as
    // the caller gave it.
    GetParams().Set(QStringLiteral("SysGroupBy"), TValueString::New(groups.join(u';')));
}

// Restricts a field to the codes of one list by adding its key table to the select. The list name
// must be spelled as in kYearlyLists, since an unknown name filters nothing and raises no error.
// The alias must still be free in that select.
void TDP_PayrollYearly_Common::AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& field)
{
    for (const auto& [name, table] : FKeyTables)
        if (name == list) {
            select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + alias, field, QStringLiteral("Code")));
            return;
        }
}

void TDP_PayrollYearly_Common::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);

    // 1. The employees.
    {
        auto select = TSQLSelectClause::New();
        for (const char* column : { "Code", "Name", "Branch", "Department", "HRGroup", "Category" })
            select->AddField(QStringLiteral("A.") + QLatin1String(column));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        // These five lists test the employee's own record. Project, Job and Task are left out here
        // because they test the pay line and are applied to the second select.
        AddSQLFilter(select, QStringLiteral("Employee"), QStringLiteral("B"), QStringLiteral("A.Code"));
        AddSQLFilter(select, QStringLiteral("Branch"), QStringLiteral("C"), QStringLiteral("A.Branch"));
        AddSQLFilter(select, QStringLiteral("Department"), QStringLiteral("D"), QStringLiteral("A.Department"));
        AddSQLFilter(select, QStringLiteral("Group"), QStringLiteral("E"), QStringLiteral("A.HRGroup"));
        AddSQLFilter(select, QStringLiteral("Category"), QStringLiteral("F"), QStringLiteral("A.Category"));
        auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
        // The insert pairs its columns with the selected fields by position, so this list and the
        // one in the select above must keep the same names in the same order.
        for (const char* column : { "Code", "Name", "Branch", "Department", "HRGroup", "Category" })
            insert->AddColumn(QLatin1String(column));
        insert->SetSelect(select);
        connection->Execute(insert);
    }

    // 2.-6. "Main": the items of the twelve months grouped as they are read
    // (a copy of the year's lines first cost as much again); the same
    // columns whatever is chosen, grouped by the chosen ones only.
    const QDate first = FirstMonth(), last = LastMonth();
    // The SQL twin of YearlyPeriodOf: both must build the number alike, or the month columns and
    // the window below would match the wrong runs.
    const QString period = QStringLiteral("P.PayYear * 100 + P.PayMonth");
    const QStringList deducted = GetDeductedPITypes();
    // Lines of a deducted type are summed with their sign turned. With advances excluded, a gross
    // pay of 5000 and an advance paid of 1000 give 5000 - 1000 = 4000; a gross deduction of -1500
    // and an advance deducted of -500 give -1500 + 500 = -1000.
    const TSQLOperand amount = deducted.isEmpty() ? TSQLOperand(QStringLiteral("A.Amount"))
                                                  : TSQLOperand(std::make_shared<TSQLSimpleCaseClause>(
                                                      std::make_shared<TSQLINPredicate>(QStringLiteral("A.PIType"), deducted),
                                                      TSQLOperand(QStringLiteral("-A.Amount")), TSQLOperand(QStringLiteral("A.Amount"))));
    TGroupBy groupBy;
    groupBy.SetDelimiter(u';');
    groupBy.SetItems(GetGroupBy().join(u';'));
    auto select = TSQLSelectClause::New();
    TPayroll_SQL_GroupBy sql(*select, groupBy);
    // One array feeds both the select and the group-by below, which keeps the two in step. Name to
    // Category come from the employee table, but Project, Job and Task from the pay line, so
    // grouping by project can give one employee several rows.
    const std::pair<const char*, const char*> groups[] = { { "Employee", "A.Employee" }, { "Name", "B.Name" }, { "Branch", "B.Branch" },
        { "Department", "B.Department" }, { "HRGroup", "B.HRGroup" }, { "Category", "B.Category" }, { "Project", "A.Project" }, { "Job", "A.Job" },
        { "Task", "A.Task" } };
    for (const auto& [name, column] : groups)
        sql.Select(QLatin1String(name), QLatin1String(column));
    for (int i = 1; i <= 12; ++i) {
        // Each month column adds a line's amount when its run falls in that month and 0 otherwise,
        // so one pass over the lines fills the twelve columns. A group without lines in a month
        // shows 0 there, not null.
        const auto month = std::make_shared<TSQLSimpleCaseClause>(
            std::make_shared<TSQLEqualsPredicate>(period, TValueInteger::New(YearlyPeriodOf(first.addMonths(i - 1)))), amount, TSQLOperand(QStringLiteral("0")));
        select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(month), QStringLiteral("m%1").arg(i));
    }
    // Needs no month test: the where clause admits just the twelve periods, so this equals m1 to
    // m12 added up.
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(amount), QStringLiteral("Total"));
    // The run supplies the pay month, and the inner join to the employee table applies the
    // employee lists. An employee without matching lines gets no row in "Main". The text from
    // Lines is followed by the alias A, so an override must return something that can take one,
    // such as a table name or a select in brackets.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS P")),
            std::make_shared<TSQLViewClause>(Lines(connection) + QStringLiteral(" A")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("P.PRKey"), "A.PRKey")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), "B.Code")));
    QStringList types = GetPITypes();
    // The deducted types have to pass the filter as well, or the turned sign above would never
    // meet a line.
    types << deducted;
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLBetweenPredicate>(period, TValueInteger::New(YearlyPeriodOf(first)), TValueInteger::New(YearlyPeriodOf(last))),
        std::make_shared<TSQLINPredicate>(QStringLiteral("A.PIType"), types) }));
    // The aliases start at C because P, A and B already stand for the runs, the lines and the
    // employees.
    AddSQLFilter(select, QStringLiteral("Project"), QStringLiteral("C"), QStringLiteral("A.Project"));
    AddSQLFilter(select, QStringLiteral("Job"), QStringLiteral("D"), QStringLiteral("A.Job"));
    AddSQLFilter(select, QStringLiteral("Task"), QStringLiteral("E"), QStringLiteral("A.Task"));
    for (const auto& [name, column] : groups)
        sql.GroupBy(QLatin1String(name), QLatin1String(column));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    {
        const IDSPtr rows = connection->Open(select);
        main->CopyFrom(*rows);
    }
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    // A blank SortBy leaves the rows in the order in which the database returned them.
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();

    // 7. The captions of the months, and whether the listing's amounts are
    // deductions (kept negative, stated as amounts).
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (int i = 1; i <= 12; ++i) {
        TFieldDef d;
        d.Name = QStringLiteral("m%1").arg(i);
        d.DataType = TFieldType::String;
        d.Size = 20;
        header->AddField(d);
    }
    header->AddField(NewFieldDef(QStringLiteral("Deduction"), TFieldType::Boolean));
    header->Append();
    // The captions are set by position, m1 at 0 to m12 at 11, so the month fields must stay ahead
    // of "Deduction" in the header.
    for (int i = 1; i <= 12; ++i)
        header->SetValue(i - 1, YearlyMonthCaption(first.addMonths(i - 1)));
    header->SetValue(QStringLiteral("Deduction"), TVariant(ListsDeductions()));
    header->Post();

    // 8.-10. Publish; each lookup follows "Main".
    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    // The links name fields of "Main" that the user may not have grouped by. They hold because the
    // select carries the nine group columns whatever is chosen.
    for (const auto& [field, table] : kYearlyLookups) {
        const IMemDataSetPtr ds = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(ds, source, QLatin1String(field), QStringLiteral("Code"));
        GetDataItems().Add(QLatin1String(field), ds);
    }
    PublishParams();
    GetDataItems().Add(QStringLiteral("Header"), header);
}

QString TDP_PayrollYearly_Common::Lines(const IDBConnectionPtr&)
{
    // The base listing reads the lines as stored and has no use for the connection, which is there
    // for overrides.
    return QStringLiteral("PT_TRANS");
}

bool TDP_PayrollYearly_Common::ListsDeductions() const
{
    // The payroll keeps deductions and contributions negative: the items of
    // a class of the negative sign, and their gross.
    const IPayrollItemCatalogPtr catalog = TMY_Payroll::GetPayrollItemCatalog();
    const QStringList types = GetPITypes();
    // The test for an empty list is needed because all_of is true of no types at all. One type
    // kept positive is enough to make the answer false. GD is accepted by name, without asking the
    // catalogue, and the types taken off again are not looked at.
    return !types.isEmpty() && std::all_of(types.begin(), types.end(), [&](const QString& type) {
        return type == QLatin1String("GD") || (catalog->ContainsKey(type) && catalog->GetValue(type).GetSign() < 0);
    });
}

// --- Gross pay and gross deduction ------------------------------------------------------------

void TDP_PayrollYearly_GrossAdvance::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollYearly_Common::CreateParams(params);
    params.Add(QStringLiteral("ExcludeAdvance"), TValueBoolean::New(false));
}

QStringList TDP_PayrollYearly_GrossAdvance::GetDeductedPITypes()
{
    // The type taken off depends on the listing: AA for gross pay, AD for gross deduction. With
    // the switch off the list is empty and Process sums the plain amounts.
    if (GetParams().AsBoolean(QStringLiteral("ExcludeAdvance")))
        return { AdvanceType() };
    return {};
}
