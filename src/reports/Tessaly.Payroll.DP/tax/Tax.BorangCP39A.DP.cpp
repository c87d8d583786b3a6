#include "Tax.BorangCP39A.DP.h"

#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

TDBReach TDP_Tax_BorangCP39A::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_BO"), QStringLiteral("PT_DT") });
}

void TDP_Tax_BorangCP39A::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    for (const char* name : { "Year", "Month", "PayYear", "PayMonth" })
        params.Add(QLatin1String(name), TValueInteger::New(0));
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("BankBranches"), TValueString::New());
    params.Add(QStringLiteral("PaymentDate"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_Tax_BorangCP39A::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_Tax_BorangCP39A::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);

    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
    T_PCB = TempTable().Take(connection, PayrollWork::CP39APCB);
}

void TDP_Tax_BorangCP39A::Pump_T_PCB_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable)
{
    connection->Execute(InsertInto(T_PCB, { "Employee", "Amount" })
            + QStringLiteral("SELECT B.Employee, B.Amount FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                             "INNER JOIN %1 C ON (B.TransKey = C.TransKey AND B.PIType = '%2') "
                             "INNER JOIN %3 D ON C.Employee = D.Code "
                             "WHERE A.PayYear = ? AND A.PayMonth = ? AND C.PayYear = ? AND C.Arrear = 1")
                  .arg(entryTable, piType, T_Emp),
        { GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")),
            GetParams().AsInteger(QStringLiteral("PayYear")) });
}

void TDP_Tax_BorangCP39A::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    CheckPayMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));

    connection->Execute(InsertInto(T_Emp, { "Code", "Name" }) + QStringLiteral("SELECT A.Code, A.Name FROM HR_EMP A")
        + (T_Employee.isEmpty() ? QString() : QStringLiteral(" INNER JOIN %1 B ON B.Code = A.Code").arg(T_Employee)));
    Pump_T_PCB(connection);

    const TAmountShape amount = AmountShape(connection);
    const IMemDataSetPtr main = OpenToMem(connection, QStringLiteral("Main"),
        QStringLiteral("SELECT A.Employee, B.Name, SUM(A.Amount * -1) AS PCBContribution, CAST(0 AS DECIMAL(%3, %4)) AS CP38Contribution "
                       "FROM %1 A INNER JOIN %2 B ON A.Employee = B.Code GROUP BY A.Employee, B.Name")
            .arg(T_PCB, T_Emp)
            .arg(amount.Precision)
            .arg(amount.Scale));
    DeleteZeroRows(main, { QStringLiteral("PCBContribution") });

    const IMemDataSetPtr nationality = DPNationality();
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);

    main->Sort(QStringLiteral("Name"));
    main->First();
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    FDataSource_Employee = TDataSourceFactory::New(employee);
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Nationality"), nationality);
    PublishParams();
}

void TDP_Tax_BorangCP39A_2008::Pump_T_PCB(const IDBConnectionPtr& connection)
{
    Pump_T_PCB_From(connection, QStringLiteral("PD"), QStringLiteral("PT_DT"));
    Pump_T_PCB_From(connection, QStringLiteral("PB"), QStringLiteral("PT_BO"));
}
