/*
 * Builds the cheque listing of one pay run as in-memory data sets. CreateParams and DefineTables
 * prepare the parameters and the work tables, then Process fills T_Emp with the chosen employees
 * and reads "Main" with one select joined to it. The run, the payment method, the employee records
 * and the banks are added around that listing. The order inside Process matters: the select needs
 * T_Emp filled, and the payment method is linked to a Main that is already published.
 */
#include "Payroll.Cheque.DP.h"

void TDP_PayrollCheque::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollRunPayment::CreateParams(params);
    params.Add(QStringLiteral("PRKey"), TValueInt64::New(0)).Add(QStringLiteral("PaymentMethod"), TValueString::New());
    AddListParams(params, { "Employee", "Department", "Branch", "Group", "Category", "Project", "Job", "Task" });
    params.Add(QStringLiteral("SortBy"), TValueString::New());
}

void TDP_PayrollCheque::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollRunPayment::DefineTables(broker, connection);
    // The second list names the employee columns the report needs in T_Emp. NewIC and Passport are
    // among them because the select takes the identity from T_Emp under the alias D.
    DefineSelectionTables(connection, { "Employee", "Department", "Branch", "Group", "Category", "Project", "Job", "Task" },
        { "Name", "Branch", "Department", "HRGroup", "Category", "NewIC", "Passport" });
}

void TDP_PayrollCheque::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollRunPayment::Process(broker, connection);
    // Five of the eight lists describe the employee and are applied here. Project, Job and Task
    // belong to the pay rows and are applied to the select further down.
    FillEmployees(connection, { "Employee", "Department", "Branch", "Group", "Category" });

    // The employee's net-pay row of the run; neither his pay type nor the
    // sign of the amount is asked.
    const auto select = TSQLSelectClause::New();
    for (const char* field : { "B.Employee", "D.Name", "D.Branch", "D.Department", "D.HRGroup", "D.Category", "C.Project", "C.Job", "C.Task" })
        select->AddField(QLatin1String(field));
    select->AddField(IdentityColumn(QStringLiteral("D")), QStringLiteral("NewIC")).AddField(QStringLiteral("B.PaymentMethod"));
    select->AddField(QStringLiteral("C.Amount"), QStringLiteral("NetPay"));
    for (const char* field : { "B.ChequeDate", "B.Ref1", "B.Ref2" })
        select->AddField(QLatin1String(field));
    const auto info = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO B")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TValueInt64::New(GetParams().AsInt64(QStringLiteral("PRKey")))) }));
    // The inner join drops an employee who has no NP row in the run. Nothing is summed, so net-pay
    // rows of 800.00 and 200.00 on two projects give two rows in Main, not one of 1000.00.
    const auto trans = std::make_shared<TSQLInnerJoinClause>(info, std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS C")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PRKey"), QStringLiteral("C.PRKey")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), QStringLiteral("C.Employee")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.PIType"), TValueString::New(QStringLiteral("NP"))) }));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(trans, std::make_shared<TSQLTableClause>(QStringLiteral("%s D"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("C.Employee"), QStringLiteral("D.Code"))));
    select->SetWhere(
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PaymentMethod"), TValueString::New(GetParams().AsString(QStringLiteral("PaymentMethod")))));
    // The aliases E, F and G must differ from A to D, which the joins above already use.
    AddSQLFilter(select, QStringLiteral("Project"), QStringLiteral("E"), QStringLiteral("C.Project"));
    AddSQLFilter(select, QStringLiteral("Job"), QStringLiteral("F"), QStringLiteral("C.Job"));
    AddSQLFilter(select, QStringLiteral("Task"), QStringLiteral("G"), QStringLiteral("C.Task"));

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = connection->Open(select);
    main->CopyFrom(*rows);
    SortMain(main);

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    const IMemDataSetPtr paymentMethod = OpenPaymentMethod(connection);
    GetDataItems().Add(QStringLiteral("Process"), OpenProcess(connection));
    RunBanks(broker);
    const IMemDataSetPtr employee = EmployeeDetail(connection);
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    PublishEmployeeBanks(employee);
    // The link goes from Main's PaymentMethod to the method's Code, which is why the select
    // carries B.PaymentMethod although it is the same in each row.
    LinkDetail(paymentMethod, GetMainDataSource(), QStringLiteral("PaymentMethod"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("PaymentMethod"), paymentMethod);
    PublishMethodBanks(paymentMethod);
}
