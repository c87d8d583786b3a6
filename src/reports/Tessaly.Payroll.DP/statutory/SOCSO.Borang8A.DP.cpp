/*
 * Turns the month's summed SOCSO amounts into the rows of "Main" and chains two detail datasets to
 * it, the employees below "Main" and the countries below the employees.
 */
#include "SOCSO.Borang8A.DP.h"

#include "Payroll.Statutory.DP.h"

void TDP_SOCSO_Borang8A::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_StatutoryMonthSchedule::Process(broker, connection);

    const IMemDataSetPtr main = StatutoryDP::NewContributionMain(connection, { "EmployeeSOCSO", "EmployerSOCSO", "Contribution", "Remuneration" });
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    const IMemDataSetPtr employees = Employees(connection);
    const auto select = StatutoryDP::MonthSums(year, month, { { "EmployeeSOCSO", "SE", true }, { "EmployerSOCSO", "SR", true }, { "Remuneration", "WS", false } });
    // The three names must match the ones given to MonthSums above; "Contribution" is a column of
    // main that the select does not supply.
    StatutoryDP::AppendPositiveTotals(main, *connection->Open(select), StatutoryDP::TEmployeeNames(employees), "EmployeeSOCSO", "EmployerSOCSO", "Remuneration");

    const IMemDataSetPtr nationality = DPNationality();
    main->Sort(QStringLiteral("Name"));
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    // This source must exist before the nationality link below uses it, and as a member it
    // outlives Process.
    FDataSource_Employee = TDataSourceFactory::New(employees);
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Nationality"), nationality);
}
