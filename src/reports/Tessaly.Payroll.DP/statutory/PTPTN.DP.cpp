/*
 * Builds a month's deduction list in one pass. DefineTables takes the work table T_Emp, so it has
 * to run before Process, which fills it with codes and names, sums the pay lines against it and
 * publishes the result with the employees' records linked. DeductionType() is virtual and bound
 * into the query, so a descendant gets another list by overriding it alone.
 */
#include "PTPTN.DP.h"

#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

TDBReach TDP_PTPTN::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_DE") });
}

void TDP_PTPTN::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

QString TDP_PTPTN::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_PTPTN::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
}

void TDP_PTPTN::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    CheckPayMonth(year, month);

    connection->Execute(InsertInto(T_Emp, { "Code", "Name" }) + QStringLiteral("SELECT Code, Name FROM HR_EMP"));
    // Lines are stored negative, so the sign is turned: two lines of -100 and -50 give one row of
    // 150. The PIType test belongs to the join because only a 'DE' line may be matched to PT_DE by
    // TransKey. An employee without a row in T_Emp drops out.
    const IMemDataSetPtr main = OpenToMem(connection, QStringLiteral("Main"),
        QStringLiteral("SELECT B.Employee, D.Name, SUM(-B.Amount) AS Amount FROM PT_PROCESS A "
                       "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                       "INNER JOIN PT_DE C ON (B.TransKey = C.TransKey AND B.PIType = 'DE') "
                       "INNER JOIN %1 D ON B.Employee = D.Code "
                       "WHERE A.PayYear = ? AND A.PayMonth = ? AND C.DeductionType = ? GROUP BY B.Employee, D.Name")
            .arg(T_Emp),
        { year, month, DeductionType() });
    // The query has no ORDER BY; the order by name is made here in memory.
    main->Sort(QStringLiteral("Name"));
    main->First();
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"));

    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
}
