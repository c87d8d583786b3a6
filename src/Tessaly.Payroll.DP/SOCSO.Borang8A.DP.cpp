/*
 * Builds the month's SOCSO contribution report from the payroll transactions. DefineTables decides
 * how employees are narrowed and leaves the table names in T_Employee and T_Emp, so it has to run
 * before Process, which fills the employee table, gathers the month's sums into the main dataset
 * and publishes it with employee and nationality details.
 */
#include "SOCSO.Borang8A.DP.h"

#include "Payroll.Statutory.DP.h"

void TDP_SOCSO_Borang8A::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    // Year and Month start at 0, so the caller has to set both before the report can select a real
    // pay month.
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("PaymentMethod"), TValueString::New());
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_SOCSO_Borang8A::GetTitle()
{
    return StatutoryDP::MonthTitle(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
}

void TDP_SOCSO_Borang8A::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    // An empty table name stands for no choice of employees, not for a choice of nobody.
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
    // Without a list every employee counts: HR_EMP itself serves, and the
    // month's read need not wait for a copy of it.
    T_Emp = codes.isEmpty() ? QString() : StatutoryDP::NewEmployeeTable(TempTable(), connection);
}

void TDP_SOCSO_Borang8A::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // T_Emp has a name only when employees were chosen; it must be filled before the month's
    // select, which reads its employees through it.
    if (!T_Emp.isEmpty())
        StatutoryDP::FillEmployeeTable(connection, T_Emp, T_Employee);

    const IMemDataSetPtr main = StatutoryDP::NewContributionMain(connection, { "EmployeeSOCSO", "EmployerSOCSO", "Contribution", "Remuneration" });
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    const auto select = StatutoryDP::MonthSums(StatutoryDP::EmployeeRelation(T_Emp), year, month,
        { { "EmployeeSOCSO", "SE", true }, { "EmployerSOCSO", "SR", true }, { "Remuneration", "WS", false } });
    // The select yields the two SOCSO sides and the remuneration but no Contribution, a column
    // that exists only in main.
    StatutoryDP::AppendPositiveTotals(main, *connection->Open(select), "EmployeeSOCSO", "EmployerSOCSO", "Remuneration");

    const IMemDataSetPtr nationality = StatutoryDP::NewNationality();
    const IMemDataSetPtr employees = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    main->Sort(QStringLiteral("Name"));
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    // The details form a chain: employees follow the current main row by code, and nationality
    // follows the current employee. The second link needs a data source over the employees, which
    // is kept in a field.
    FDataSource_Employee = TDataSourceFactory::New(employees);
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Nationality"), nationality);
}
