/*
 * Gathers the employees a payment listing covers and the rows that go beside them: the pay run,
 * the payment method and the banks. DefineSelectionTables comes first, as it makes the key tables
 * in FKeyTables, notes the columns in FEmployeeColumns and takes T_Emp; FillEmployees and
 * AddSQLFilter then work from those. EmployeeDetail reads T_Emp, so it must follow FillEmployees.
 * RunBanks must come before PublishEmployeeBanks and PublishMethodBanks, which assert the lists it
 * leaves.
 */
#include "Payroll.RunPayment.DP.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

TDBReach TDP_PayrollRunPayment::Reach() const
{
    // The bank processor's own reach is added because RunBanks executes it within this one.
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_TRANS"), QStringLiteral("PR_PM") }).Add(ReachOf(QStringLiteral("HR.Bank.DP")));
}

const TDP_PayrollRunPayment::TCodeList* TDP_PayrollRunPayment::FindList(const QString& name)
{
    // Static, so the pointer FindList returns stays valid after the call. Project, Job and Task
    // have no employee column and would fail the assertion in FillEmployees; they can serve
    // AddSQLFilter, where the caller names the column.
    static const TCodeList lists[] = {
        { "Employee", "HR_EMP", "Code" },
        { "Branch", "HR_BRANCH", "Branch" },
        { "Department", "HR_DEPARTMENT", "Department" },
        { "Group", "HR_GROUP", "HRGroup" },
        { "Category", "HR_CATEGORY", "Category" },
        { "Project", "HR_PROJECT", nullptr },
        { "Job", "HR_JOB", nullptr },
        { "Task", "HR_TASK", nullptr },
    };
    for (const TCodeList& l : lists)
        if (name.compare(QLatin1String(l.Parameter), Qt::CaseInsensitive) == 0)
            return &l;
    // An unknown name gives null, which both callers turn into an assertion.
    return nullptr;
}

void TDP_PayrollRunPayment::AddListParams(TDataProcessorParams& params, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        params.Add(QLatin1String(name), TValueList::New());
}

void TDP_PayrollRunPayment::DefineSelectionTables(
    const IDBConnectionPtr& connection, std::initializer_list<const char*> lists, const QStringList& employeeColumns)
{
    // Cleared so that a second call does not leave key tables of earlier codes, which AddSQLFilter
    // would find first.
    FKeyTables.clear();
    for (const char* name : lists) {
        const TCodeList* list = FindList(QLatin1String(name));
        TESSALY_ASSERT(list, "A selection list without its code table");
        const QStringList codes = GetParams().AsCodes(QLatin1String(name));
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(name), NewKeyTable(connection, QLatin1String(list->CodeTable), codes));
    }
    // Code is put in front here, so employeeColumns must not name it again, or FillEmployees would
    // insert the column twice.
    FEmployeeColumns = QStringList { QStringLiteral("Code") } + employeeColumns;
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

void TDP_PayrollRunPayment::AddSQLFilter(const ISQLSelectClausePtr& select, const QString& list, const QString& alias, const QString& column)
{
    // A list without codes has no entry here, so the loop ends without touching the select.
    for (const auto& [name, table] : FKeyTables)
        if (name.compare(list, Qt::CaseInsensitive) == 0) {
            select->Accept(TVisitor_SQLClause_Filter::New(table + u' ' + alias, column, QStringLiteral("Code")));
            return;
        }
}

void TDP_PayrollRunPayment::FillEmployees(const IDBConnectionPtr& connection, std::initializer_list<const char*> lists)
{
    const auto select = TSQLSelectClause::New();
    for (const QString& column : FEmployeeColumns)
        select->AddField(QStringLiteral("A.") + column);
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
    // The alias moves on even for a list without codes: with Employee empty and Branch filled,
    // Branch is still joined as C. A stays HR_EMP itself.
    char alias = 'B';
    for (const char* name : lists) {
        const TCodeList* list = FindList(QLatin1String(name));
        TESSALY_ASSERT(list && list->EmployeeColumn, "An employee list without its HR_EMP column");
        AddSQLFilter(select, QLatin1String(name), QString(QLatin1Char(alias++)), QStringLiteral("A.") + QLatin1String(list->EmployeeColumn));
    }
    const auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
    // An INSERT from a SELECT pairs columns by position, so these must come in the order of the
    // select's fields; both loops run over FEmployeeColumns for that.
    for (const QString& column : FEmployeeColumns)
        insert->AddColumn(column);
    insert->SetSelect(select);
    connection->Execute(insert);
}

void TDP_PayrollRunPayment::SortMain(const IMemDataSetPtr& main)
{
    const QString sortBy = GetParams().AsString(QStringLiteral("SortBy")).trimmed();
    if (!sortBy.isEmpty())
        main->Sort(CheckedFieldList(*main, sortBy, QStringLiteral("SortBy")));
    main->First();
}

namespace {
IMemDataSetPtr RunPaymentRows(const IDBConnectionPtr& connection, const QString& name, const QString& table, const QString& key, const IValuePtr& value)
{
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.*")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { table }));
    // The key column comes from the code and only the value from the parameters; no matching row
    // gives an empty dataset, which GetTitle allows for.
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.") + key, value));
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    const IDSPtr rows = connection->Open(select);
    ds->CopyFrom(*rows);
    ds->First();
    return ds;
}
} // namespace

IMemDataSetPtr TDP_PayrollRunPayment::OpenProcess(const IDBConnectionPtr& connection)
{
    return RunPaymentRows(connection, QStringLiteral("Process"), QStringLiteral("PT_Process"), QStringLiteral("PRKey"),
        TValueInt64::New(GetParams().AsInt64(QStringLiteral("PRKey"))));
}

IMemDataSetPtr TDP_PayrollRunPayment::OpenPaymentMethod(const IDBConnectionPtr& connection)
{
    return RunPaymentRows(connection, QStringLiteral("PaymentMethod"), QStringLiteral("PR_PM"), QStringLiteral("Code"),
        TValueString::New(GetParams().AsString(QStringLiteral("PaymentMethod"))));
}

IMemDataSetPtr TDP_PayrollRunPayment::EmployeeDetail(const IDBConnectionPtr& connection)
{
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    return employee;
}

void TDP_PayrollRunPayment::RunBanks(const IDataProcessorBrokerPtr& broker)
{
    FBanks = NewDataProcessor(QStringLiteral("HR.Bank.DP"));
    FBanks->Execute(broker);
    FMethodBanks = FBanks->GetDataItems().Get(QStringLiteral("Main"));
    FEmployeeBanks = TMemDataSet::New(QStringLiteral("Bank"));
    FEmployeeBanks->CopyFrom(*FMethodBanks);
    FEmployeeBanks->First();
    FMethodBanks->First();
}

void TDP_PayrollRunPayment::PublishEmployeeBanks(const IMemDataSetPtr& employee)
{
    TESSALY_ASSERT(FEmployeeBanks, "The bank list is read first");
    FEmployeeDS = TDataSourceFactory::New(employee);
    LinkDetail(FEmployeeBanks, FEmployeeDS, QStringLiteral("Bank"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Bank"), FEmployeeBanks);
}

void TDP_PayrollRunPayment::PublishMethodBanks(const IMemDataSetPtr& paymentMethod)
{
    TESSALY_ASSERT(FMethodBanks, "The bank list is read first");
    FPaymentMethodDS = TDataSourceFactory::New(paymentMethod);
    LinkDetail(FMethodBanks, FPaymentMethodDS, QStringLiteral("Bank"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("PaymentMethodBank"), FMethodBanks);
}

QString TDP_PayrollRunPayment::GetTitle()
{
    const IMemDataSetPtr process = GetDataItems().Find(QStringLiteral("Process"));
    if (!process || process->IsEmpty())
        return QString();
    // The title comes from the first row wherever the cursor stood, and the dataset is left there.
    process->First();
    return process->FieldByName(QStringLiteral("Description1"))->AsString();
}

QString TDP_PayrollRunPayment::IdentityColumn(const QString& alias)
{
    // NULLIF turns an empty NewIC into null, and COALESCE then passes to Passport: '' and 'P123'
    // give 'P123'. A null NewIC goes the same way; when Passport is null too, the result is null.
    return QStringLiteral("COALESCE(NULLIF(%1.NewIC, ''), %1.Passport)").arg(alias);
}
