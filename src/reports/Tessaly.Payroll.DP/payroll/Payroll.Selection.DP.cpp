/*
 * Turns the parameters of a pay listing into key tables and SQL fragments, gathers the chosen
 * employees, and makes the lookups, title and coverage texts. DefineSelectionTables must run
 * first: it fills FKeyTables, from which ListFilter and EmployeeTable make their text, and takes
 * T_Emp. FillEmp then writes the employees into T_Emp, which the shorter PublishLookups reads
 * back. SetCoverage reads the runs of a table the caller has filled.
 */
#include "Payroll.Selection.DP.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

namespace {

struct TSelectionList {
    // The parameter's name is also the key under which FKeyTables holds the list, so ListFilter
    // must be given the same spelling and case.
    const char* Parameter;
    const char* Table;
};
constexpr TSelectionList kSelectionLists[] = { { "Employee", "HR_EMP" }, { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" },
    { "Group", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };

// The first name serves both as the field of "Main" that is followed and as the name of the
// published dataset, hence HRGroup here where the parameter is called Group.
constexpr std::pair<const char*, const char*> kSelectionLookups[] = { { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" },
    { "HRGroup", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };

} // namespace

TDBReach TDP_PayrollSelection::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS") });
}

IDataProcessorPtr TDP_PayrollSelection::NewEmployeeListing()
{
    const IDataProcessorPtr dp = NewDataProcessor(QStringLiteral("HR.Employee.DP"));
    dp->GetParams().Set(QStringLiteral("Details"), TValueBoolean::New(false));
    return dp;
}

TFieldDef SelectionFieldLike(const IDBConnectionPtr& connection, const QString& table, const QString& column, const QString& name)
{
    // The loop works on a copy, so the changes below do not reach the definition it was read from.
    for (TFieldDef d : connection->GetFieldDefs(table))
        if (d.Name.compare(column, Qt::CaseInsensitive) == 0) {
            d.Name = name.isEmpty() ? column : name;
            // Not required, so that a row may leave the field unset, as the cross table's rows do
            // for fields they are not grouped by.
            d.Required = false;
            return d;
        }
    throw EDataProcessorError(QStringLiteral("%1 has no column %2").arg(table, column));
}

void TDP_PayrollSelection::AddSelectionParams(TDataProcessorParams& params)
{
    for (const auto& l : kSelectionLists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
}

void TDP_PayrollSelection::DefineSelectionTables(const IDBConnectionPtr& connection, bool withRuns)
{
    FKeyTables.clear();
    for (const auto& l : kSelectionLists) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(l.Parameter));
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(l.Parameter), NewKeyTable(connection, QLatin1String(l.Table), codes));
    }
    if (withRuns) {
        const QStringList runs = GetParams().AsCodes(QStringLiteral("PRKey"));
        if (!runs.isEmpty())
            FKeyTables.emplace_back(QStringLiteral("PRKey"), NewKeyTable(connection, QStringLiteral("PT_PROCESS"), runs));
    }
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

QString TDP_PayrollSelection::ListFilter(const QString& list, const QString& column) const
{
    // The text starts with AND, so the statement it is added to must already have a WHERE; FillEmp
    // writes 1 = 1 for that. Only the run list is keyed by PRKey, the others by Code.
    for (const auto& [name, table] : FKeyTables)
        if (name == list)
            return QStringLiteral(" AND %1 IN (SELECT %2 FROM %3)").arg(column, list == QLatin1String("PRKey") ? QStringLiteral("PRKey") : QStringLiteral("Code"), table);
    return QString();
}

QString TDP_PayrollSelection::EmployeeTable(const QString& alias) const
{
    // KE is taken by the key table here, so the caller's alias must be something else.
    for (const auto& [name, table] : FKeyTables)
        if (name == QLatin1String("Employee"))
            return QStringLiteral("%1 KE JOIN HR_EMP %2 ON %2.Code = KE.Code").arg(table, alias);
    return QStringLiteral("HR_EMP %1").arg(alias);
}

void TDP_PayrollSelection::FillEmp(const IDBConnectionPtr& connection)
{
    // The filters are joined by AND: employees E1 and E2 with branch B1 leave only those of the
    // two who are in B1. When none of the five lists names codes, the whole of HR_EMP goes in.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code, Name, Branch, Department, HRGroup, Category) "
                                       "SELECT A.Code, A.Name, A.Branch, A.Department, A.HRGroup, A.Category FROM HR_EMP A WHERE 1 = 1")
                            .arg(T_Emp)
        + ListFilter(QStringLiteral("Employee"), QStringLiteral("A.Code")) + ListFilter(QStringLiteral("Branch"), QStringLiteral("A.Branch"))
        + ListFilter(QStringLiteral("Department"), QStringLiteral("A.Department")) + ListFilter(QStringLiteral("Group"), QStringLiteral("A.HRGroup"))
        + ListFilter(QStringLiteral("Category"), QStringLiteral("A.Category")));
}

void TDP_PayrollSelection::PublishLookups(const IDBConnectionPtr& connection)
{
    PublishLookups(connection, TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp));
}

void TDP_PayrollSelection::PublishLookups(const IDBConnectionPtr& connection, const IMemDataSetPtr& employee)
{
    const IDataSourcePtr source = GetMainDataSource();
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    for (const auto& [field, table] : kSelectionLookups) {
        const IMemDataSetPtr ds = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(ds, source, QLatin1String(field), QStringLiteral("Code"));
        GetDataItems().Add(QLatin1String(field), ds);
    }
}

void TDP_PayrollSelection::SortBySortBy(const IMemDataSetPtr& dataset)
{
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    if (!sortBy.trimmed().isEmpty())
        dataset->Sort(CheckedFieldList(*dataset, sortBy, QStringLiteral("SortBy")));
    dataset->First();
}

QString TDP_PayrollSelection::RunsTitle()
{
    const QStringList runs = GetParams().AsCodes(QStringLiteral("PRKey"));
    if (runs.isEmpty())
        return QStringLiteral("All process selected");
    if (runs.size() > 1)
        return QStringLiteral("%1 process selected").arg(runs.size());
    // Only a single run needs the published rows; until "Process" is published its title is empty.
    const IMemDataSetPtr process = GetDataItems().Find(QStringLiteral("Process"));
    if (!process || process->IsEmpty())
        return QString();
    return process->FieldByName(QStringLiteral("Description1"))->AsString();
}

void TDP_PayrollSelection::AddCoverageParams(TDataProcessorParams& params)
{
    params.Add(QStringLiteral("Period"), TValueString::New()).Add(QStringLiteral("Runs"), TValueString::New());
}

void TDP_PayrollSelection::SetCoverage(const IDBConnectionPtr& connection, const QString& runTable)
{
    struct TCovered {
        int Year, Month;
        QString Description;
    };
    std::vector<TCovered> runs;
    // The order matters: the first and last rows are taken below as the start and end of the
    // period, and PRKey settles the order of runs in one month.
    for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT A.PayYear, A.PayMonth, A.Description1 FROM PT_PROCESS A JOIN %1 B ON A.PRKey = B.PRKey "
                                                             "ORDER BY A.PayYear, A.PayMonth, A.PRKey")
                                                  .arg(runTable));
         !rows->Eof(); rows->Next())
        runs.push_back({ rows->Field(0)->AsInteger(), rows->Field(1)->AsInteger(), rows->Field(2)->AsString() });
    QString period, covered;
    if (!runs.empty()) {
        // Month names are English whatever the user's locale.
        const QLocale english(QLocale::English);
        const auto month = [&english](const TCovered& r) { return QStringLiteral("%1 %2").arg(english.monthName(r.Month), QString::number(r.Year)); };
        period = month(runs.front());
        // Two runs of March 2024 give "March 2024" and "2 payrolls", while December 2023 and
        // January 2024 give "December 2023 to January 2024". The year is compared too, so March
        // 2023 and March 2024 are not taken for one month.
        if (runs.back().Year != runs.front().Year || runs.back().Month != runs.front().Month)
            period += QStringLiteral(" to ") + month(runs.back());
        covered = runs.size() == 1 ? runs.front().Description : QStringLiteral("%1 payrolls").arg(runs.size());
    }
    // Without runs both are set to empty text, so an earlier value does not remain.
    GetParams().Set(QStringLiteral("Period"), TValueString::New(period));
    GetParams().Set(QStringLiteral("Runs"), TValueString::New(covered));
}
