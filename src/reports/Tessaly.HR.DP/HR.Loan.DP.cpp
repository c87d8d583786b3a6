/*
 * Builds the datasets of three loan listings: loans with their ledgers and schedules, outstanding
 * balances, and repayments over a period. TDP_Loan and TDP_Loan_Repayment_History first write
 * their selection to a work table taken in DefineTables, so the queries that follow work on the
 * same choice. TDP_Loan_Outstanding needs no work table of its own and gets its figures from one
 * grouped query. Where there are details, "Main" is published first and they are then linked to
 * its data source.
 */
#include "HR.Loan.DP.h"

#include "HR.Loan.Repayment.Balance.h"
#include "Payroll.Schema.h"
#include "Payroll.WorkTables.h"

namespace {

// Runs the select and returns its rows under the given name, placed on the first one.
IMemDataSetPtr LoanQueryToMemDS(const IDBConnectionPtr& connection, const QString& name, const ISQLClausePtr& select)
{
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    const IDSPtr rows = connection->Open(select);
    ds->CopyFrom(*rows);
    ds->First();
    return ds;
}

// The table's name replaces %s in the pattern: "%s B" with a work table W gives "W B", which sets
// the alias the join conditions rely on.
ISQLClausePtr LoanTable(const QString& pattern, const QString& table)
{
    return std::make_shared<TSQLTableClause>(pattern, QStringList { table });
}

// Both arguments are column names with their aliases, not values to compare with.
ISQLClausePtr LoanColumnsEqual(const char* left, const char* right)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), QString::fromLatin1(right));
}

// Every column of a loan table (A) for the loans of the key table (B).
ISQLSelectClausePtr LoanRowsOf(const char* table, const char* keyColumn, const QString& loans)
{
    // The key column depends on the table: a loan is found by its own "A.AutoKey", a ledger or
    // schedule row by "A.ParentKey", which holds the AutoKey of its loan.
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.*"));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QLatin1String(table) + QStringLiteral(" A")),
        LoanTable(QStringLiteral("%s B"), loans), LoanColumnsEqual(keyColumn, "B.AutoKey")));
    return select;
}

// The loans with their ledgers and schedules.
TDBReach LoanReach()
{
    // Employees are not included; a listing that also reads HR_EMP adds it to this result.
    return TDBReach().Reads({ QStringLiteral("HR_LO"), QStringLiteral("HR_LO_TRANS"), QStringLiteral("HR_LO_SCHEDULE") });
}

} // namespace

// --- TDP_Loan ------------------------------------------------------------------------

TDBReach TDP_Loan::Reach() const
{
    return LoanReach().Reads({ QStringLiteral("HR_EMP") });
}

TDBReach TDP_Loan_Outstanding::Reach() const
{
    // LoanReach() is not used because this listing never reads the schedules, and it takes the
    // employee's code from the loan itself.
    return TDBReach().Reads({ QStringLiteral("HR_LO"), QStringLiteral("HR_LO_TRANS") });
}

TDBReach TDP_Loan_Repayment_History::Reach() const
{
    return LoanReach().Reads({ QStringLiteral("HR_EMP") });
}

void TDP_Loan::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // These are the keys of the loans to print; an empty list prints every loan.
    params.Add(QStringLiteral("AutoKey"), TValueList::New());
}

void TDP_Loan::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // The key table is made on AutoKey rather than Code, so this call names the column and passes
    // the list's codes itself.
    T_Loan = NewKeyTable(connection, QStringLiteral("HR_LO"), QStringLiteral("AutoKey"), GetParams().AsCodes(QStringLiteral("AutoKey")));
    T_Main = TempTable().Take(connection, PayrollWork::AutoKeys);
}

void TDP_Loan::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    auto chosen = TSQLSelectClause::New();
    chosen->AddField(QStringLiteral("A.AutoKey")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO A")));
    // Filtered only when keys were given. Otherwise all rows of HR_LO go into T_Main.
    if (!GetParams().AsCodes(QStringLiteral("AutoKey")).isEmpty())
        chosen->Accept(TVisitor_SQLClause_Filter::New(T_Loan + QStringLiteral(" B"), QStringLiteral("A.AutoKey"), QStringLiteral("AutoKey")));
    // Storing the keys once lets the three queries below join to the same set of loans, so no
    // ledger or schedule row is read for a loan outside "Main".
    auto insert = std::make_shared<TSQLInsertClause>(T_Main);
    insert->AddColumn(QStringLiteral("AutoKey"));
    insert->SetSelect(chosen);
    connection->Execute(insert);

    // The keys are BIGINT columns and arrive as 64-bit integers, so the
    // links compare integers as they are.
    // The documents print by their number.
    auto loans = LoanRowsOf("HR_LO", "A.AutoKey", T_Main);
    // AutoKey settles the order of loans that share a document number.
    loans->AddOrderBy(QStringLiteral("A.DocNo")).AddOrderBy(QStringLiteral("A.AutoKey"));
    const IMemDataSetPtr main = LoanQueryToMemDS(connection, QStringLiteral("Main"), loans);
    auto transactions = LoanRowsOf("HR_LO_TRANS", "A.ParentKey", T_Main);
    // Groups the ledger by loan and puts each loan's entries in date order, the same fields the
    // link below names.
    transactions->AddOrderBy(QStringLiteral("A.ParentKey")).AddOrderBy(QStringLiteral("A.TransDate"));
    const IMemDataSetPtr transaction = LoanQueryToMemDS(connection, QStringLiteral("Transaction"), transactions);
    auto schedules = LoanRowsOf("HR_LO_SCHEDULE", "A.ParentKey", T_Main);
    schedules->AddOrderBy(QStringLiteral("A.ParentKey")).AddOrderBy(QStringLiteral("A.SchDate"));
    const IMemDataSetPtr schedule = LoanQueryToMemDS(connection, QStringLiteral("Schedule"), schedules);
    // No work table is passed here, so the records are not limited to the employees of the chosen
    // loans; the link on Code picks the right one for each loan.
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld());

    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    // AutoKey of the loan is matched with ParentKey; TransDate has no partner in "Main" and only
    // follows as a further key field.
    LinkDetail(transaction, source, QStringLiteral("AutoKey"), QStringLiteral("ParentKey;TransDate"));
    GetDataItems().Add(QStringLiteral("Transaction"), transaction);
    LinkDetail(schedule, source, QStringLiteral("AutoKey"), QStringLiteral("ParentKey;SchDate"));
    GetDataItems().Add(QStringLiteral("Schedule"), schedule);
    LinkDetail(employee, source, QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
}

// --- TDP_Loan_Outstanding --------------------------------------------------------------

void TDP_Loan_Outstanding::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // True by default, in which case "T_Emp" is not read. When it is false, "T_Emp" must name a
    // table of employee codes.
    params.Add(QStringLiteral("AllEmployee"), TValueBoolean::New(true));
    params.Add(QStringLiteral("T_Emp"), TValueString::New(QString()));
}

void TDP_Loan_Outstanding::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.AutoKey")).AddField(QStringLiteral("A.DocNo")).AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.Description"));
    // A side left empty counts as nothing: the balance of a loan is never
    // lost to one NULL.
    select->AddField(QStringLiteral("COALESCE(SUM(B.DR), 0)"), QStringLiteral("Amount"));
    // Debits of 1000 with credits of 300 and 200 give an Amount of 1000 and a Balance of 500. With
    // no credit at all SUM(B.CR) is NULL and counts as 0, so the Balance is 1000.
    select->AddField(QStringLiteral("COALESCE(SUM(B.DR), 0) - COALESCE(SUM(B.CR), 0)"), QStringLiteral("Balance"));
    // The inner join leaves out a loan without any ledger entry. A loan fully repaid stays in,
    // with a Balance of 0.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO_TRANS B")), LoanColumnsEqual("A.AutoKey", "B.ParentKey")));
    // Every selected column that is not a sum has to be grouped by, so a column added to the
    // select above must be added here too.
    for (const char* column : { "A.AutoKey", "A.DocNo", "A.Code", "A.Description" })
        select->AddGroupBy(QLatin1String(column));
    if (!GetParams().AsBoolean(QStringLiteral("AllEmployee"))) {
        const QString employees = TempTableParam(connection, GetParams().AsString(QStringLiteral("T_Emp")));
        // A missing table stops the run, since going on without the filter would list the loans of
        // all employees to a caller who asked for some.
        if (employees.isEmpty())
            throw EDataProcessorError(QStringLiteral("T_Emp names no table of employees"));
        select->Accept(TVisitor_SQLClause_Filter::New(employees + QStringLiteral(" C"), QStringLiteral("A.Code"), QStringLiteral("Code")));
    }
    // The only item of this listing; no order is set on the query, so none can be relied on.
    GetDataItems().Add(QStringLiteral("Main"), LoanQueryToMemDS(connection, QStringLiteral("Main"), select));
}

// --- TDP_Loan_Repayment_History ---------------------------------------------------------

void TDP_Loan_Repayment_History::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("DateFrom"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("DateTo"), TValueDate::New(TDateTime()));
    for (const THREmployeeList& list : HREmployeeLists())
        params.Add(QLatin1String(list.Parameter), TValueList::New());
    params.Add(QStringLiteral("SortBy"), TValueString::New(QString()));
}

QString TDP_Loan_Repayment_History::GetTitle()
{
    // There is no switch for the dates here: the period is part of this listing, and the title is
    // built from both ends whatever they hold.
    return QStringLiteral("%1 till %2").arg(DPShortDate(GetParams().AsDate(QStringLiteral("DateFrom"))), DPShortDate(GetParams().AsDate(QStringLiteral("DateTo"))));
}

void TDP_Loan_Repayment_History::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // The order must follow HREmployeeLists(), as the loop fills the members by index; entry 3
    // goes to T_Group.
    QString* keyTables[] = { &T_Employee, &T_Branch, &T_Department, &T_Group, &T_Category, &T_Project, &T_Job, &T_Task };
    for (size_t i = 0; i < HREmployeeLists().size(); ++i)
        *keyTables[i] = NewKeyTable(connection, QLatin1String(HREmployeeLists()[i].Table), GetParams().Get(QLatin1String(HREmployeeLists()[i].Parameter)));
    // Emp is set before FTables is handed to Define, which receives the same set of temporary
    // tables.
    FTables.Emp = TempTable().Take(connection, PayrollWork::Employees);
    TLoanRepaymentSQL::Define(connection, TempTable(), FTables);
}

void TDP_Loan_Repayment_History::PumpTable(const IDBConnectionPtr& connection, const QString& table, const ISQLSelectClausePtr& select)
{
    // INSERT ... SELECT pairs columns by position, so the given select must yield these nine
    // fields in this order.
    auto insert = std::make_shared<TSQLInsertClause>(table);
    for (const char* column : { "Code", "Name", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task" })
        insert->AddColumn(QLatin1String(column));
    insert->SetSelect(select);
    connection->Execute(insert);
}

void TDP_Loan_Repayment_History::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    auto employees = TSQLSelectClause::New();
    // The same nine columns in the order PumpTable inserts them; a change here has to be made
    // there as well.
    for (const char* column : { "A.Code", "A.Name", "A.Branch", "A.Department", "A.HRGroup", "A.Category", "A.Project", "A.Job", "A.Task" })
        employees->AddField(QLatin1String(column));
    employees->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    const QString keyTables[] = { T_Employee, T_Branch, T_Department, T_Group, T_Category, T_Project, T_Job, T_Task };
    // A is HR_EMP, so key table 0 takes B and key table 7 takes I. A list without codes is skipped
    // and restricts nothing.
    const char aliases[] = "BCDEFGHI";
    for (size_t i = 0; i < HREmployeeLists().size(); ++i)
        if (!GetParams().AsCodes(QLatin1String(HREmployeeLists()[i].Parameter)).isEmpty())
            employees->Accept(TVisitor_SQLClause_Filter::New(keyTables[i] + u' ' + QLatin1Char(aliases[i]),
                QStringLiteral("A.") + QLatin1String(HREmployeeLists()[i].Column), QStringLiteral("Code")));
    PumpTable(connection, FTables.Emp, employees);

    // Runs after PumpTable, because it is given FTables and the employees in Emp must be in place
    // by then. The selects for "Main" and "Detail" read from the same FTables and so come after
    // it.
    TLoanRepaymentSQL::Pump(connection, FTables, GetParams().AsDate(QStringLiteral("DateFrom")), GetParams().AsDate(QStringLiteral("DateTo")));

    const IMemDataSetPtr main = LoanQueryToMemDS(connection, QStringLiteral("Main"), TLoanRepaymentSQL::MainSelect(FTables));
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy")).trimmed();
    // AutoKey and DocNo always end the sort, so loans equal in the chosen fields still have a
    // fixed order. A SortBy of "Name" becomes "Name;AutoKey;DocNo"; an empty one leaves
    // "AutoKey;DocNo".
    main->Sort((sortBy.isEmpty() ? QString() : CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")) + u';') + QStringLiteral("AutoKey;DocNo"));
    const IMemDataSetPtr detail = LoanQueryToMemDS(connection, QStringLiteral("Detail"), TLoanRepaymentSQL::DetailSelect(FTables));
    // Applied before the detail is linked, while "Detail" still shows the rows of all loans and
    // not just those of the current one.
    TLoanRepaymentBalance::Apply(*main, *detail);

    GetDataItems().Add(QStringLiteral("Main"), main);
    const IDataSourcePtr source = GetMainDataSource();
    LinkDetail(detail, source, QStringLiteral("AutoKey"), QStringLiteral("ParentKey;TransDate"));
    GetDataItems().Add(QStringLiteral("Detail"), detail);
    PublishParams();
    // Limited to the employees in FTables.Emp and read without the columns of EmployeeWithheld().
    const IMemDataSetPtr employee = TTableToMemDS::Without(connection, QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld(), FTables.Emp);
    LinkDetail(employee, source, QStringLiteral("Code"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
}
