/*
 * Turns a leave report's list parameters into joins that choose its employees, writes those
 * employees to a work table, and publishes them with their code tables for the printed report.
 * DefineKeyTables records one key table per filled list in FKeyTables, and the filter methods look
 * the names up there, so it has to run before a select is filtered. FillEmployees writes into the
 * table that DefineEmployeeTable took, and PublishEmployeeLookups reads that same table once
 * "Main" is in place. The free functions build field definitions and copy query results into
 * memory.
 */
#include "Leave.DP.Common.h"

#include "Payroll.SQL.Visitor.h"
#include "Payroll.Schema.h"
#include "Payroll.WorkTables.h"

// FillEmployees uses each name both as a column of HR_EMP and as a column of the work table, so a
// name added here must exist in both.
const QStringList& LeaveEmployeeColumns()
{
    static const QStringList columns { "Code", "Name", "Department", "Branch", "HRGroup", "Category", "Project", "Job", "Task" };
    return columns;
}

TFieldDef LeaveDayField(const QString& name)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = TFieldType::Decimal;
    // Eighteen digits with eight after the point leave ten for whole days.
    d.Precision = kLeaveDayPrecision;
    d.Scale = kLeaveDayScale;
    return d;
}

TFieldDef LeaveTextField(const QString& name, int size)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = TFieldType::String;
    d.Size = size;
    return d;
}

TBcd LeaveDays(const IDSField& field)
{
    return field.IsNull() ? TBcd() : field.AsBcd();
}

IMemDataSetPtr LeaveOpenToMemDS(const IDBConnectionPtr& connection, const QString& name, const ISQLClausePtr& select)
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    const IDSPtr rows = connection->Open(select);
    ds->CopyFrom(*rows);
    ds->First();
    return ds;
}

// --- TDP_LeaveReport -------------------------------------------------------------------

void TDP_LeaveReport::CheckYear(int year)
{
    // The company database keeps dates of years 1 to 9999; a report of no
    // year would otherwise fail half-way with a date error, or worse, count
    // nothing and look like a report of a year without leave.
    if (year < 1900 || year > 9999)
        throw EDataProcessorError(QStringLiteral("Year %1 is not a year a leave report can cover: give the year of the report").arg(year));
}

void TDP_LeaveReport::CheckPeriod(TDateTime dateFrom, TDateTime dateTo)
{
    if (dateFrom.IsNull() || dateTo.IsNull())
        throw EDataProcessorError(QStringLiteral("Give the first and the last day of the report's period"));
    // Only the dates are compared, so a period of one day passes even when its end carries an
    // earlier time than its start.
    if (dateTo.DateOnly() < dateFrom.DateOnly())
        throw EDataProcessorError(
            QStringLiteral("The report's period ends (%1) before it begins (%2)").arg(DPShortDate(dateTo), DPShortDate(dateFrom)));
}

void TDP_LeaveReport::AddListParams(TDataProcessorParams& params, const QStringList& lists) const
{
    for (const QString& list : lists)
        params.Add(list, TValueList::New());
}

void TDP_LeaveReport::DefineKeyTables(const IDBConnectionPtr& connection, const QStringList& lists)
{
    // Starting empty keeps a repeated call from finding the key tables of an earlier one.
    FKeyTables.clear();
    for (const QString& list : lists) {
        QString table;
        if (list.compare(QStringLiteral("LeaveType"), Qt::CaseInsensitive) == 0)
            table = QStringLiteral("LV_TYPE");
        for (const THREmployeeList& l : HREmployeeLists())
            if (list.compare(QLatin1String(l.Parameter), Qt::CaseInsensitive) == 0)
                table = QLatin1String(l.Table);
        // The check comes before the codes are read, so an unknown list name fails even when its
        // list is empty.
        TESSALY_ASSERT(!table.isEmpty(), "A list without a code table");
        // An empty list restricts nothing and needs no table.
        const QStringList codes = GetParams().AsCodes(list);
        if (!codes.isEmpty())
            FKeyTables.emplace_back(list, NewKeyTable(connection, table, codes));
    }
}

// An empty result means the list held no codes or was not given to DefineKeyTables;
// FilterEmployees skips such a list, while AddSQLFilter has already seen codes and asserts.
QString TDP_LeaveReport::KeyTable(const QString& list) const
{
    for (const auto& [name, table] : FKeyTables)
        if (name.compare(list, Qt::CaseInsensitive) == 0)
            return table;
    return QString();
}

void TDP_LeaveReport::AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& field,
    const QString& keyField)
{
    if (GetParams().AsCodes(list).isEmpty())
        return;
    const QString table = KeyTable(list);
    TESSALY_ASSERT(!table.isEmpty(), "A list filter without its key table");
    select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + alias, field, keyField));
}

void TDP_LeaveReport::FilterEmployees(const ISQLSelectClausePtr& select)
{
    // The letter advances only for a list that has a key table: with just two lists filled, they
    // get B and C wherever they stand in HREmployeeLists. Other joins added to the same select
    // must keep clear of these letters.
    char alias = 'B';
    for (const THREmployeeList& l : HREmployeeLists()) {
        if (KeyTable(QLatin1String(l.Parameter)).isEmpty())
            continue;
        AddSQLFilter(select, QLatin1String(l.Parameter), QString(QLatin1Char(alias++)), QStringLiteral("A.") + QLatin1String(l.Column));
    }
}

QString TDP_LeaveReport::DefineEmployeeTable(const IDBConnectionPtr& connection)
{
    return TempTable().Take(connection, PayrollWork::Employees);
}

void TDP_LeaveReport::FillEmployees(const IDBConnectionPtr& connection, const QString& table, const QStringList& columns, TDateTime resignedBefore)
{
    auto select = TSQLSelectClause::New();
    for (const QString& column : columns)
        select->AddField(QStringLiteral("A.") + column);
    // The alias must be A, since FilterEmployees and the resignation filter both refer to it.
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    FilterEmployees(select);
    if (!resignedBefore.IsNull())
        select->Accept(std::make_shared<TSQL_Exclude_Resigned_Employee>(QStringLiteral("A"), resignedBefore));
    auto insert = std::make_shared<TSQLInsertClause>(table);
    // Same list and order as the select above, because INSERT ... SELECT matches columns by
    // position.
    for (const QString& column : columns)
        insert->AddColumn(column);
    insert->SetSelect(select);
    connection->Execute(insert);
}

TDBReach TDP_LeaveReport::Reach() const
{
    return TDBReach().Reads({ QStringLiteral("HR_EMP") });
}

void TDP_LeaveReport::PublishEmployeeLookups(const IDBConnectionPtr& connection, const QString& employees, const QString& mainField, bool codeTables)
{
    const IDataSourcePtr source = GetMainDataSource();
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld(), employees);
    LinkDetail(employee, source, mainField, QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    if (codeTables) {
        // The first name of each pair is both the field of "Main" to link on and the name the
        // dataset is published under, so a report asking for code tables needs all these fields in
        // "Main".
        const std::pair<const char*, const char*> tables[] = { { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" },
            { "HRGroup", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };
        for (const auto& [name, table] : tables) {
            const IMemDataSetPtr ds = TTableToMemDS::New(connection, QLatin1String(table));
            LinkDetail(ds, source, QLatin1String(name), QStringLiteral("Code"));
            GetDataItems().Add(QLatin1String(name), ds);
        }
    }
    PublishParams();
}
