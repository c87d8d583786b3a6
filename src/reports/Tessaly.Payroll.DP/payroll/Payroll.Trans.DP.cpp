/*
 * Builds the datasets for listings of one kind of payroll transaction, along two paths that end
 * alike. The monthly path copies the rows the caller hands over and collects their distinct
 * employee codes; the yearly path queries the kind's table through the pay runs of one year. Both
 * publish their rows as "Main" and then call PublishPayrollTransDetails, which links the lookup
 * datasets to it. DefineTables must run before Process, since it sets the name of the key table
 * that Process fills.
 */
#include "Payroll.Trans.DP.h"

#include <set>
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

namespace {

// "Employee" (the rows given), "Project", "Job", "Task" following "Main",
// "Nationality" following "Employee", then the kind's item master.
void PublishPayrollTransDetails(TDataItems& items, const IDataSourcePtr& main, const IDBConnectionPtr& connection, const IMemDataSetPtr& employee,
    IDataSourcePtr& employeeSource, const std::pair<QString, QString>& master)
{
    LinkDetail(employee, main, QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
    for (const auto& [name, table] : { std::pair { "Project", "HR_PROJECT" }, std::pair { "Job", "HR_JOB" }, std::pair { "Task", "HR_TASK" } }) {
        const IMemDataSetPtr ds = TTableToMemDS::New(connection, QLatin1String(table));
        LinkDetail(ds, main, QLatin1String(name), QStringLiteral("Code"));
        items.Add(QLatin1String(name), ds);
    }
    // Nationality follows the employee's row, not the row of "Main", so it needs a source over the
    // employee dataset. The source goes into the caller's field and so outlives this call.
    employeeSource = TDataSourceFactory::New(employee);
    const IMemDataSetPtr nationality = DPNationality();
    LinkDetail(nationality, employeeSource, QStringLiteral("Nationality"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Nationality"), nationality);
    // A kind without an item master returns an empty pair and gets no extra dataset; otherwise
    // first names the dataset and second the table.
    if (!master.first.isEmpty()) {
        const IMemDataSetPtr ds = TTableToMemDS::New(connection, master.second);
        LinkDetail(ds, main, QStringLiteral("Code"), QStringLiteral("Code"));
        items.Add(master.first, ds);
    }
}

} // namespace

// --- Monthly ----------------------------------------------------------------------

TDBReach TDP_PayrollTrans::Reach() const
{
    TDBReach reach = PayrollRecordWhole();
    if (const QString master = ItemMaster().second; !master.isEmpty())
        reach.Reads({ master });
    return reach;
}

void TDP_PayrollTrans::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("MainDataItem"), TValueDataSet::New());
}

void TDP_PayrollTrans::DefineTables(const IDataProcessorBrokerPtr&, const IDBConnectionPtr& connection)
{
    T_Employee = TempTable().Take(connection, PayrollWork::CodeKeys);
}

void TDP_PayrollTrans::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // The cast gives null for a value of another type, so a wrong parameter and an absent dataset
    // both end in the error below.
    const auto given = std::dynamic_pointer_cast<IValueDataSet>(GetParams().Get(QStringLiteral("MainDataItem")));
    const IMemDataSetPtr rows = given ? given->GetDataSet() : nullptr;
    if (!rows)
        throw EDataProcessorError(QStringLiteral("No rows were given to print"));

    // A copy, so the grid the user looks at stays on its row.
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddFields(rows->FieldDefs());
    // The copy loop moves the cursor of the caller's own dataset, so its position is noted here
    // and put back afterwards.
    const int at = rows->RecNo();
    for (rows->First(); !rows->Eof(); rows->Next())
        main->AppendFrom(*rows);
    rows->SetRecNo(at);
    main->First();

    // Rows for E1, E2, E1 put two codes into the key table, as the set refuses the second E1.
    // Without an "Employee" field the table stays empty.
    std::set<QString> seen;
    if (main->FindField(QStringLiteral("Employee")))
        for (main->First(); !main->Eof(); main->Next()) {
            const QString code = main->FieldByName(QStringLiteral("Employee"))->AsString();
            if (seen.insert(code).second)
                connection->Execute(QStringLiteral("INSERT INTO %1 (Code) VALUES (?)").arg(T_Employee), { code });
        }
    main->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishPayrollTransDetails(GetDataItems(), GetMainDataSource(), connection, TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Employee),
        FDataSource_Employee, ItemMaster());
}

// --- Yearly -----------------------------------------------------------------------

TDBReach TDP_PayrollTrans_Yearly::Reach() const
{
    TDBReach reach = PayrollRecordWhole().Reads({ GetPITable(), QStringLiteral("PT_TRANS"), QStringLiteral("PT_PROCESS") });
    if (const QString master = ItemMaster().second; !master.isEmpty())
        reach.Reads({ master });
    return reach;
}

void TDP_PayrollTrans_Yearly::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

QString TDP_PayrollTrans_Yearly::GetTitle()
{
    return QString::number(GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_PayrollTrans_Yearly::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    T_Emp = TempTable().Take(connection, PayrollWork::CodeKeys);
}

void TDP_PayrollTrans_Yearly::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // Every employee qualifies, so the join on this table drops just the entries whose employee
    // has no HR_EMP record.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code) SELECT Code FROM HR_EMP").arg(T_Emp));

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    {
        // The type test matters where kinds share a table: PT_AD serves both AA and AD, and
        // B.PIType tells them apart. Table names go into the text because they cannot be bound;
        // type and year are bound in the order of their marks. An entry matched by two PT_TRANS
        // rows appears twice.
        const IDSPtr rows = connection->Open(QStringLiteral("SELECT A.* FROM %1 A JOIN PT_TRANS B ON A.TransKey = B.TransKey AND B.PIType = ? "
                                                            "JOIN PT_PROCESS C ON B.PRKey = C.PRKey JOIN %2 D ON B.Employee = D.Code "
                                                            "WHERE C.PayYear = ?")
                                                 .arg(GetPITable(), T_Emp),
            { GetPIType(), GetParams().AsInteger(QStringLiteral("Year")) });
        main->CopyFrom(*rows);
    }
    // The query asks for no order, so the listing's order comes from this sort.
    main->Sort(QStringLiteral("Employee;PostDate;TransDate"));
    main->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishPayrollTransDetails(GetDataItems(), GetMainDataSource(), connection, TTableToMemDS::New(connection, QStringLiteral("HR_EMP")),
        FDataSource_Employee, ItemMaster());
}
