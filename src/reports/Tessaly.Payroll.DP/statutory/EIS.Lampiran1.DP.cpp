/*
 * Lists a month's EIS contributions per employee, with the wages they were based on. One query
 * sums the pay lines of the month by item type, and a shared helper turns its rows into "Main",
 * taking the names from the employee data set loaded beforehand.
 */
#include "EIS.Lampiran1.DP.h"

#include "Payroll.Reach.h"
#include "Payroll.Statutory.DP.h"

TDBReach TDP_EIS_Lampiran1::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS") });
}

void TDP_EIS_Lampiran1::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

QString TDP_EIS_Lampiran1::GetTitle()
{
    return StatutoryDP::MonthTitle(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));
}

void TDP_EIS_Lampiran1::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const IMemDataSetPtr main = StatutoryDP::NewContributionMain(connection, { "EmployeeEIS", "EmployerEIS", "Total", "Remuneration" });
    const IMemDataSetPtr employees = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"));
    // Each entry pairs a result column with the item type it sums; AppendPositiveTotals then finds
    // the columns by these names, so both calls must use the same ones.
    const auto select = StatutoryDP::MonthSums(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")),
        { { "EmployeeEIS", "IE", true }, { "EmployerEIS", "IR", true }, { "Remuneration", "WI", false } });
    StatutoryDP::AppendPositiveTotals(main, *connection->Open(select), StatutoryDP::TEmployeeNames(employees), "EmployeeEIS", "EmployerEIS", "Remuneration");

    main->Sort(QStringLiteral("Name"));
    // "Main" is added before GetMainDataSource is called, because the employee rows are linked to
    // that source.
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
}
