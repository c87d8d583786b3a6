/*
 * Turns the code lists of a report into key tables, joins them with the employee master and fills
 * T_Emp from that select in one INSERT. DefineTables has to run first, as it sets both T_Emp and
 * the key table names that EmployeeSelect reads. The period report adds two dates, refused in
 * DefineTables when the start is blank or after the end, and in BeforeProcess a check of the clock
 * records.
 */
#include "TA.DP.Selection.h"

#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.TA.h"
#include "Payroll.WorkTables.h"

namespace {

// Read by both EmployeeSelect and FillEmployees, so the selected values and the insert's columns
// match by position. A name added here must exist in HR_EMP and in the T_Emp table.
const char* const kTAEmployeeColumns[] = { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };

} // namespace

// --- TDP_TASelection ---------------------------------------------------------------

TDBReach TDP_TASelection::Reach() const
{
    return TDBReach().Reads({ QStringLiteral("HR_EMP") });
}

void TDP_TASelection::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    for (const TTASelectionList& l : FLists)
        params.Add(l.Param, TValueList::New());
}

void TDP_TASelection::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // Without this, a list that held codes in an earlier run and is empty now would still be
    // joined through its old table.
    FKeyTables.clear();
    // An empty list restricts nothing and is never joined, so it needs no
    // table.
    for (const TTASelectionList& l : FLists) {
        const QStringList codes = GetParams().AsCodes(l.Param);
        if (!codes.isEmpty())
            FKeyTables[l.Param] = NewKeyTable(connection, l.Table, codes);
    }
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

QString TDP_TASelection::KeyTable(const QString& param) const
{
    const auto it = FKeyTables.find(param);
    return it == FKeyTables.end() ? QString() : it->second;
}

ISQLSelectClausePtr TDP_TASelection::EmployeeSelect(const ISQLClausePtr& from, QChar firstAlias) const
{
    auto select = TSQLSelectClause::New();
    for (const char* column : kTAEmployeeColumns)
        select->AddField(QStringLiteral("A.") + QLatin1String(column));
    select->AddFrom(from);
    // Counting from 'B', the eight lists of the period report take B to I: with codes for
    // Department alone, its key table is joined as D.
    char16_t alias = firstAlias.unicode();
    for (const TTASelectionList& l : FLists) {
        const QString table = KeyTable(l.Param);
        // Aliases follow the order of the lists whether or not a list holds
        // codes, as the statements of each report name them.
        const QChar a(alias++);
        // A list without a Column still has its key table and uses up its alias, but adds no
        // filter here; KeyTable gives its name.
        if (table.isEmpty() || l.Column.isEmpty())
            continue;
        select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + a, QStringLiteral("A.") + l.Column, QStringLiteral("Code")));
    }
    return select;
}

void TDP_TASelection::FillEmployees(const IDBConnectionPtr& connection, const ISQLSelectClausePtr& select) const
{
    auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
    for (const char* column : kTAEmployeeColumns)
        insert->AddColumn(QString::fromLatin1(column));
    insert->SetSelect(select);
    connection->Execute(insert);
}

// --- TDP_TAPeriodReport ------------------------------------------------------------

namespace {

std::vector<TTASelectionList> TAPeriodReportLists()
{
    // The order decides the aliases in EmployeeSelect: a list put in the middle shifts each later
    // one by a letter. Param and Column may differ, as "Group" restricts HRGroup and "Employee"
    // restricts Code.
    return {
        { QStringLiteral("Employee"), QStringLiteral("HR_EMP"), QStringLiteral("Code") },
        { QStringLiteral("Branch"), QStringLiteral("HR_BRANCH"), QStringLiteral("Branch") },
        { QStringLiteral("Department"), QStringLiteral("HR_DEPARTMENT"), QStringLiteral("Department") },
        { QStringLiteral("Group"), QStringLiteral("HR_GROUP"), QStringLiteral("HRGroup") },
        { QStringLiteral("Category"), QStringLiteral("HR_CATEGORY"), QStringLiteral("Category") },
        { QStringLiteral("Project"), QStringLiteral("HR_PROJECT"), QStringLiteral("Project") },
        { QStringLiteral("Job"), QStringLiteral("HR_JOB"), QStringLiteral("Job") },
        { QStringLiteral("Task"), QStringLiteral("HR_TASK"), QStringLiteral("Task") },
    };
}

} // namespace

TDP_TAPeriodReport::TDP_TAPeriodReport()
    : TDP_TASelection(TAPeriodReportLists())
{
}

void TDP_TAPeriodReport::CreateParams(TDataProcessorParams& params)
{
    TDP_TASelection::CreateParams(params);
    params.Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime()));
}

// The time of day is dropped here and in DateTo, so the two compare as whole days: 15:00 to 09:00
// of one date is a valid period of one day.
TDateTime TDP_TAPeriodReport::DateFrom() { return GetParams().AsDate(QStringLiteral("DateFrom")).DateOnly(); }
TDateTime TDP_TAPeriodReport::DateTo() { return GetParams().AsDate(QStringLiteral("DateTo")).DateOnly(); }

QString TDP_TAPeriodReport::GetTitle() { return QStringLiteral("%1 till %2").arg(DPShortDate(DateFrom()), DPShortDate(DateTo())); }

void TDP_TAPeriodReport::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    // A period that is not one is told before any table is made.
    if (DateFrom().IsNull())
        RaiseResString(rc_DateFromCannotLeaveBlank);
    if (DateFrom() > DateTo())
        RaiseResString(rc_DateFromMustBeEarlierThanDateTo);
    TDP_TASelection::DefineTables(broker, connection);
}

void TDP_TAPeriodReport::BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TASelection::BeforeProcess(broker, connection);
    // Read in the run's snapshot, so the report and the check agree.
    if (!CheckValid(connection))
        RaiseResString(rc_CannotViewReport, { DPShortDate(DateFrom()), DPShortDate(DateTo()) });
}

TDBReach TDP_TAPeriodReport::Reach() const
{
    return TDP_TASelection::Reach().Reads({ QStringLiteral("TA_SUMMARY") });
}

bool TDP_TAPeriodReport::CheckValid(const IDBConnectionPtr& connection)
{
    // Status 2: a clock-in without its clock-out or the reverse; the
    // report would count such a day wrongly for whoever it belongs to.
    const IDSPtr incomplete = connection->Open(QStringLiteral("SELECT FIRST 1 AutoKey FROM TA_SUMMARY WHERE TransDate BETWEEN ? AND ? AND ClockStatus = 2"),
        { TVariant(DateFrom()), TVariant(DateTo()) });
    // One row is enough to refuse the period, hence FIRST 1. A period without any summary rows
    // passes.
    return incomplete->Eof();
}

void TDP_TAPeriodReport::FillSelectedEmployees(const IDBConnectionPtr& connection) const
{
    // The master needs the alias A, which EmployeeSelect writes before each column; the key tables
    // start at B to keep clear of it.
    FillEmployees(connection, EmployeeSelect(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")), u'B'));
}
