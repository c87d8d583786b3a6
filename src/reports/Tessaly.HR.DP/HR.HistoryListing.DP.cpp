/*
 * Lists the history entries of the employees chosen by up to eight code lists, with the employee
 * records and code tables linked to them. DefineTables makes a key table for each list and the
 * work table T_Emp. Process fills T_Emp with the employees that pass the lists, joins the history
 * to it, then filters, sorts and publishes. Key tables are matched to HREmployeeLists() by
 * position, so the arrays in DefineTables and Process must keep the order of that list and be at
 * least as long.
 */
#include "HR.HistoryListing.DP.h"

#include "HR.Loan.DP.h"
#include "Payroll.Schema.h"
#include "Payroll.WorkTables.h"

TDBReach TDP_HistoryListing::Reach() const
{
    return TDBReach().Reads({ QStringLiteral("HR_EMP_HISTORY"), QStringLiteral("HR_EMP"), QStringLiteral("HR_HISTORY_TYPE") });
}

void TDP_HistoryListing::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // While this is false, its default, both dates are ignored, in the title as well as in the
    // query.
    params.Add(QStringLiteral("SelectDate"), TValueBoolean::New(false));
    params.Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("HistoryType"), TValueList::New());
    // The parameter names come from the same list that DefineTables and Process walk, so the three
    // stay in step.
    for (const THREmployeeList& list : HREmployeeLists())
        params.Add(QLatin1String(list.Parameter), TValueList::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New(QString()));
}

QString TDP_HistoryListing::GetTitle()
{
    // Without a date range there is no period to print, so the title is empty.
    if (!GetParams().AsBoolean(QStringLiteral("SelectDate")))
        return QString();
    return QStringLiteral("%1 till %2").arg(DPShortDate(GetParams().AsDate(QStringLiteral("DateFrom"))), DPShortDate(GetParams().AsDate(QStringLiteral("DateTo"))));
}

void TDP_HistoryListing::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    T_HistoryType = NewKeyTable(connection, QStringLiteral("HR_HISTORY_TYPE"), GetParams().Get(QStringLiteral("HistoryType")));
    // Pointers to the members let the loop assign them by index: entry 0 goes to T_Employee, entry
    // 1 to T_Branch, entry 7 to T_Task.
    QString* keyTables[] = { &T_Employee, &T_Branch, &T_Department, &T_HRGroup, &T_Category, &T_Project, &T_Job, &T_Task };
    for (size_t i = 0; i < HREmployeeLists().size(); ++i)
        *keyTables[i] = NewKeyTable(connection, QLatin1String(HREmployeeLists()[i].Table), GetParams().Get(QLatin1String(HREmployeeLists()[i].Parameter)));
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

void TDP_HistoryListing::AddSQLFilter(
    const ISQLSelectClausePtr& select, const QString& list, const QString& keyColumn, const QString& column, const QString& tableWithAlias)
{
    // An empty list means no restriction, so no filter is added and the key table is not joined
    // in.
    if (GetParams().AsCodes(list).isEmpty())
        return;
    // "C.Code": the key table's column without its alias.
    select->Accept(TVisitor_SQLClause_Filter::New(tableWithAlias, column, keyColumn.section(u'.', -1)));
}

void TDP_HistoryListing::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    auto employees = TSQLSelectClause::New();
    // The same list builds the select and the insert's columns, which keeps the two in one order;
    // the insert pairs them by position.
    const QStringList columns { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" };
    for (const QString& column : columns)
        employees->AddField(QStringLiteral("A.") + column);
    employees->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    const QString keyTables[] = { T_Employee, T_Branch, T_Department, T_HRGroup, T_Category, T_Project, T_Job, T_Task };
    // A is HR_EMP itself, so the key tables take the letters from B on: index 2 gets D, its key
    // column is "D.Code" and its table is T_Department followed by " D".
    const char aliases[] = "BCDEFGHI";
    for (size_t i = 0; i < HREmployeeLists().size(); ++i) {
        const QString alias = QChar(QLatin1Char(aliases[i]));
        // The filters all go on the same select, so each list that is not empty narrows the choice
        // further.
        AddSQLFilter(employees, QLatin1String(HREmployeeLists()[i].Parameter), alias + QStringLiteral(".Code"),
            QStringLiteral("A.") + QLatin1String(HREmployeeLists()[i].Column), keyTables[i] + u' ' + alias);
    }
    auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
    for (const QString& column : columns)
        insert->AddColumn(column);
    insert->SetSelect(employees);
    connection->Execute(insert);

    auto entries = TSQLSelectClause::New();
    // The code is renamed because the "Employee" detail below is linked through a field of that
    // name in "Main".
    entries->AddField(QStringLiteral("B.Code"), QStringLiteral("Employee"));
    // Branch, department and the rest come from T_Emp, and so from the employee's record as it
    // stands at the run, not as it stood on the post date.
    for (const char* column : { "B.Name", "B.Branch", "B.Department", "B.HRGroup", "B.Category", "B.Project", "B.Job", "B.Task", "A.PostDate",
             "A.HistoryType", "A.Description" })
        entries->AddField(QLatin1String(column));
    // The inner join drops chosen employees who have no history entry.
    entries->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP_HISTORY A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), QStringLiteral("B.Code"))));
    if (GetParams().AsBoolean(QStringLiteral("SelectDate"))) {
        auto range = std::make_shared<TSQLAndBooleanExpr>();
        // Either end may be left open, and both given dates are included. With only DateFrom set,
        // the range is just A.PostDate >= DateFrom; with neither set, no condition is added.
        const TDateTime from = GetParams().AsDate(QStringLiteral("DateFrom")), to = GetParams().AsDate(QStringLiteral("DateTo"));
        if (!from.IsNull())
            range->Add(std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("A.PostDate"), TValueDate::New(from)));
        if (!to.IsNull())
            range->Add(std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.PostDate"), TValueDate::New(to)));
        if (range->Count() > 0)
            entries->SetWhere(range);
    }
    // C is free here, as this select uses only A and B.
    AddSQLFilter(entries, QStringLiteral("HistoryType"), QStringLiteral("C.Code"), QStringLiteral("A.HistoryType"), T_HistoryType + QStringLiteral(" C"));

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = connection->Open(entries);
    main->CopyFrom(*rows);
    // The sort fields are checked against those of "Main", so this must follow CopyFrom. With
    // nothing but blanks in the parameter the rows keep the order in which the query returned
    // them.
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy")).trimmed();
    if (!sortBy.isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    PublishParams();
    // Passing T_Emp limits the records to the chosen employees, and the columns of
    // EmployeeWithheld() are left out.
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld(), T_Emp);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    // Each first name serves twice, as the field of "Main" to link from and as the name of the
    // published item. "HRGroup" therefore has to be spelt like the field, although its table is
    // HR_GROUP.
    const std::pair<const char*, const char*> codeTables[] = { { "Branch", "HR_BRANCH" }, { "Department", "HR_DEPARTMENT" }, { "HRGroup", "HR_GROUP" },
        { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" }, { "Task", "HR_TASK" } };
    for (const auto& [name, table] : codeTables) {
        const IMemDataSetPtr codes = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(codes, source, QLatin1String(name), QStringLiteral("Code"));
        GetDataItems().Add(QLatin1String(name), codes);
    }
}
