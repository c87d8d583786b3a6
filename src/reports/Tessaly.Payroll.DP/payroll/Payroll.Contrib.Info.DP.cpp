/*
 * Shows which pay items counted towards which contribution. DefineTables makes a key table for
 * each selection list that has values, and these restrict the queries. Process then fills T_Emp,
 * writes one row per employee and contribution kind into T_Detail, and reads "Main" from PT_TRANS
 * and "Detail" from T_Detail. T_Emp must be filled before the rest, because the pay-item queries
 * reach the chosen employees by joining it. GetTitle depends on the published "Process" data set
 * when a single run is chosen.
 */
#include "Payroll.Contrib.Info.DP.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

namespace {

// The item types in the one order of the detail table's columns, its
// inserts and both selections.
struct TContribItemType {
    // Serves twice: as the PIType value looked for in PT_TRANS and as the column name in T_Detail,
    // so it must also be a valid SQL name.
    const char* Code;
    // The column name under which the type is published in Main and Detail.
    const char* Name;
};
// A new type needs an entry here and a column of the same code in the T_Detail work table, because
// the insert names its columns from this array.
constexpr TContribItemType kContribItemTypes[] = { { "WA", "Wages" }, { "AL", "Allowance" }, { "OT", "Overtime" }, { "CO", "Commission" },
    { "CL", "Claim" }, { "PL", "PaidLeave" }, { "DT", "Director" }, { "BO", "Bonus" }, { "AA", "AdvancePaid" }, { "CP", "Compensation" },
    { "LO", "Loan" }, { "DE", "Deduction" }, { "TP", "CP38" }, { "UL", "UnpaidLeave" }, { "AD", "AdvanceDeduct" } };

// The bits of the contribution attribute: EPF, SOCSO, PCB, EA, HRDF, OT,
// additional PCB, EIS.
constexpr int kContribKinds[] = { 1, 2, 4, 8, 16, 32, 64, 128 };

// Pairs a selection parameter with the table its values are keys of; DefineTables uses the pair to
// make the key table.
struct TContribList {
    const char* Parameter;
    const char* Table;
};
constexpr TContribList kContribLists[] = { { "PRKey", "PT_PROCESS" }, { "Employee", "HR_EMP" }, { "Branch", "HR_BRANCH" },
    { "Department", "HR_DEPARTMENT" }, { "Group", "HR_GROUP" }, { "Category", "HR_CATEGORY" }, { "Project", "HR_PROJECT" }, { "Job", "HR_JOB" },
    { "Task", "HR_TASK" } };

} // namespace

TDBReach TDP_PayrollContribInfo::Reach() const
{
    // PT_TRANS supplies the amounts of Main and Detail, and PT_PROCESS the records of the runs.
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS") });
}

void TDP_PayrollContribInfo::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    for (const auto& l : kContribLists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New());
}

QString TDP_PayrollContribInfo::GetTitle()
{
    // The title follows the number of runs chosen: none means all of them, and three give "3
    // process selected.".
    const int runs = int(GetParams().AsCodes(QStringLiteral("PRKey")).size());
    if (runs == 0)
        return QStringLiteral("All process selected.");
    if (runs > 1)
        return QStringLiteral("%1 process selected.").arg(runs);
    // For a single run the text comes from the published data, so the title stays empty until
    // Process has run, and also when the run has no record.
    const IMemDataSetPtr process = GetDataItems().Find(QStringLiteral("Process"));
    if (!process || process->IsEmpty())
        return QString();
    process->First();
    return process->FieldByName(QStringLiteral("Description1"))->AsString();
}

void TDP_PayrollContribInfo::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // An empty list restricts nothing and needs no table.
    FKeyTables.clear();
    // FKeyTables is emptied first so that a second execution does not filter by the tables of the
    // one before.
    for (const auto& l : kContribLists) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(l.Parameter));
        // Having an entry in FKeyTables is itself the sign that a list restricts. AddListFilter
        // and the choice of runs in Process both rely on it.
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(l.Parameter), NewKeyTable(connection, QLatin1String(l.Table), codes));
    }

    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
    // A column for each pay item type: the report writes its own.
    T_Detail = TempTable().Take(connection, PayrollWork::ContribDetail);
}

void TDP_PayrollContribInfo::AddListFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& field,
    const QString& keyField)
{
    // A list without an entry falls through the loop and leaves the select as it was, so callers
    // may pass each list without testing it first.
    for (const auto& [name, table] : FKeyTables)
        if (name == list) {
            select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + alias, field, keyField));
            return;
        }
}

void TDP_PayrollContribInfo::AddSQLFilter(const ISQLSelectClausePtr& select)
{
    // The run list is matched on PRKey and the others on Code. The aliases P to S stay clear of A
    // and B, which the selects over PT_TRANS use.
    AddListFilter(select, QStringLiteral("PRKey"), QStringLiteral("P"), QStringLiteral("A.PRKey"), QStringLiteral("PRKey"));
    AddListFilter(select, QStringLiteral("Project"), QStringLiteral("Q"), QStringLiteral("A.Project"), QStringLiteral("Code"));
    AddListFilter(select, QStringLiteral("Job"), QStringLiteral("R"), QStringLiteral("A.Job"), QStringLiteral("Code"));
    AddListFilter(select, QStringLiteral("Task"), QStringLiteral("S"), QStringLiteral("A.Task"), QStringLiteral("Code"));
}

// An attribute is a sum of bits, so one item can count for several kinds. With attribute 5 (1 + 4)
// the test holds for kinds 1 and 4, and for kind 2 it gives 0 and the amount is left out. A null
// attribute fails the test as well and yields 0.
ISQLClausePtr TDP_PayrollContribInfo::GetCaseClause(const QString& piType, int kind)
{
    // The kinds are this unit's constants, never outside input.
    return std::make_shared<TSQLSimpleCaseClause>(
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(piType)),
            std::make_shared<TSQLTextClause>(QStringLiteral("BIN_AND(A.ContribAttr, %1) <> 0").arg(kind)) }),
        TSQLOperand(QStringLiteral("A.Amount")), TSQLOperand(QStringLiteral("0")));
}

// Builds an INSERT ... SELECT that sums all the types for one kind in a single pass. The type and
// the bit are tested inside the sums and not in a WHERE, so an employee with pay items but none of
// this kind still gets a row of zeros.
ISQLClausePtr TDP_PayrollContribInfo::GetInsertSQL(int kind)
{
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Employee"));
    // The ContribAttr column of T_Detail holds the kind itself, such as 16, not the attribute of
    // the items.
    select->AddField(QString::number(kind));
    for (const auto& type : kContribItemTypes)
        select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(GetCaseClause(QLatin1String(type.Code), kind)), QLatin1String(type.Code));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), "B.Code")));
    AddSQLFilter(select);
    select->AddGroupBy(QStringLiteral("A.Employee"));
    auto insert = std::make_shared<TSQLInsertClause>(T_Detail);
    // The insert pairs columns with the select by position: employee, kind, then the types in the
    // array's order. A change to one side must be made on the other.
    insert->AddColumn(QStringLiteral("Employee")).AddColumn(QStringLiteral("ContribAttr"));
    for (const auto& type : kContribItemTypes)
        insert->AddColumn(QLatin1String(type.Code));
    insert->SetSelect(select);
    return insert;
}

void TDP_PayrollContribInfo::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);

    // 1. The employees.
    {
        const QStringList columns { "Code", "Name", "Branch", "Department", "HRGroup", "Category" };
        auto select = TSQLSelectClause::New();
        for (const QString& column : columns)
            select->AddField(QStringLiteral("A.") + column);
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        // Only the lists that describe an employee are applied here. The run, project, job and
        // task lists restrict PT_TRANS through AddSQLFilter.
        AddListFilter(select, QStringLiteral("Employee"), QStringLiteral("B"), QStringLiteral("A.Code"), QStringLiteral("Code"));
        AddListFilter(select, QStringLiteral("Department"), QStringLiteral("C"), QStringLiteral("A.Department"), QStringLiteral("Code"));
        AddListFilter(select, QStringLiteral("Branch"), QStringLiteral("D"), QStringLiteral("A.Branch"), QStringLiteral("Code"));
        AddListFilter(select, QStringLiteral("Group"), QStringLiteral("E"), QStringLiteral("A.HRGroup"), QStringLiteral("Code"));
        AddListFilter(select, QStringLiteral("Category"), QStringLiteral("F"), QStringLiteral("A.Category"), QStringLiteral("Code"));
        auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
        for (const QString& column : columns)
            insert->AddColumn(column);
        insert->SetSelect(select);
        connection->Execute(insert);
    }

    // 2. The parts of each kind.
    for (int kind : kContribKinds)
        connection->Execute(GetInsertSQL(kind));

    // 3. "Main": the totals per employee.
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Employee"));
    for (const char* column : { "Name", "Branch", "Department", "HRGroup", "Category" })
        select->AddField(QStringLiteral("B.") + QLatin1String(column));
    // These sums ignore the attribute, so each item counts once. An allowance of 100.00 with
    // attribute 5 adds 100.00 here but appears in two Detail rows, so the kinds' totals do not add
    // up to Main.
    for (const auto& type : kContribItemTypes)
        select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(std::make_shared<TSQLSimpleCaseClause>(
                             std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(QLatin1String(type.Code))),
                             TSQLOperand(QStringLiteral("A.Amount")), TSQLOperand(QStringLiteral("0")))),
            QLatin1String(type.Name));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), "B.Code")));
    AddSQLFilter(select);
    for (const char* column : { "A.Employee", "B.Name", "B.Branch", "B.Department", "B.HRGroup", "B.Category" })
        select->AddGroupBy(QLatin1String(column));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    // The opened result is a temporary that lives until the end of this statement, long enough for
    // the copy.
    main->CopyFrom(*connection->Open(select));
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy"));
    if (!sortBy.trimmed().isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();

    // 4. "Detail": each kind's parts and their total, deductions with their
    // stored sign.
    QStringList fields { "Employee", "ContribAttr" }, total;
    for (const auto& type : kContribItemTypes) {
        fields << QStringLiteral("%1 AS %2").arg(QLatin1String(type.Code), QLatin1String(type.Name));
        // Without COALESCE one null part would make the whole Total null.
        total << QStringLiteral("COALESCE(%1, 0)").arg(QLatin1String(type.Code));
    }
    // The result reads "COALESCE(WA, 0) + COALESCE(AL, 0) + ... AS Total", in the order of the
    // types.
    fields << total.join(QStringLiteral(" + ")) + QStringLiteral(" AS Total");
    const IMemDataSetPtr detail = TMemDataSet::New(QStringLiteral("Detail"));
    detail->CopyFrom(*connection->Open(QStringLiteral("SELECT %1 FROM %2").arg(fields.join(QStringLiteral(", ")), T_Detail)));

    // 5.-6. The employees' records and the runs.
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    QString runs;
    for (const auto& [name, table] : FKeyTables)
        if (name == QLatin1String("PRKey"))
            runs = table;
    // No chosen run means no key table, and then the whole of PT_PROCESS is loaded, in keeping
    // with an empty list restricting nothing.
    const IMemDataSetPtr process = runs.isEmpty() ? TTableToMemDS::New(connection, QStringLiteral("PT_PROCESS"))
                                                  : TTableToMemDS::New(connection, QStringLiteral("PT_PROCESS"), runs, QStringLiteral("PRKey"));

    // 7.-8. Publish.
    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    // Main is already added, so its data source can serve as master. Detail and the employee
    // record both follow Main's Employee.
    LinkDetail(detail, source, QStringLiteral("Employee"), QStringLiteral("Employee;ContribAttr"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    PublishParams();
    GetDataItems().Add(QStringLiteral("Process"), process);
}
