/*
 * Breaks one month's tax lines down by employee and item type, using the same row kinds as the
 * yearly statement. Process collects the sums in one work table, cuts that down to the employees
 * the user may see, and only then derives the employee codes, "Main" and "Detail" from it.
 * "Detail" and "Employee" are linked to the main data source, so both follow the current employee.
 */
#include "Tax.CP8.Detail.DP.h"

#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Reach.h"
#include "Tax.CP8.Rows.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

TDBReach TDP_Tax_CP8_Detail::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_DE"), QStringLiteral("TAX_RECEIPT") });
}

void TDP_Tax_CP8_Detail::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

QString TDP_Tax_CP8_Detail::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_Tax_CP8_Detail::DefineTables(const IDataProcessorBrokerPtr&, const IDBConnectionPtr& connection)
{
    T_Emp = TempTable().Take(connection, PayrollWork::CodeKeys);
    T_Trans = TempTable().Take(connection, PayrollWork::CP8DetailLines);
}

void TDP_Tax_CP8_Detail::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    CheckPayMonth(year, month);

    // A line can feed several columns: ContribAttr 8 passes the mask 76 of B1 but not the 68 of
    // B2, while 4 passes both. Zakat is read from the "DE" lines but stored as "ZA". Grouped by
    // employee, a kind without lines adds no row here.
    for (const TCP8RowKind& k : CP8RowKinds())
        connection->Execute(InsertInto(T_Trans, { "Employee", "Seq", "PIType", "Col", "Amount" })
                + QStringLiteral("SELECT B.Employee, %1, '%2', '%3', SUM(B.Amount) ")
                      .arg(k.Seq)
                      .arg(QLatin1String(k.PIType), QLatin1String(k.Col))
                + CP8RowSource(k) + QStringLiteral(" GROUP BY B.Employee"),
            { year, month });
    // Has to come before the codes are taken and the sets are opened, since all three read T_Trans
    // and would otherwise include the employees removed here.
    KeepEmployeesOfUser(broker, connection, T_Trans, QStringLiteral("Employee"));
    connection->Execute(InsertInto(T_Emp, { "Code" }) + QStringLiteral("SELECT DISTINCT Employee FROM %1").arg(T_Trans));

    // One text serves both queries: %1 becomes the alias "A." where HR_EMP is joined, and nothing
    // where the table stands alone.
    const QString columns = QStringLiteral("SUM(CASE %1Col WHEN 'B1' THEN %1Amount ELSE 0 END) AS B1, "
                                           "SUM(CASE %1Col WHEN 'B2' THEN %1Amount ELSE 0 END) AS B2, "
                                           "SUM(CASE %1Col WHEN 'B3' THEN %1Amount ELSE 0 END) AS B3, "
                                           "SUM(CASE %1Col WHEN 'B5' THEN %1Amount ELSE 0 END) AS B5");
    const IMemDataSetPtr main = OpenToMem(connection, QStringLiteral("Main"),
        QStringLiteral("SELECT A.Employee, B.Name, %1 FROM %2 A INNER JOIN HR_EMP B ON A.Employee = B.Code GROUP BY A.Employee, B.Name")
            .arg(columns.arg(QStringLiteral("A.")), T_Trans));
    // A type has the same Seq under B1 and B2, so a wage of 3000 counting for both comes out as
    // one row, "WA" with 3000 in each column.
    const IMemDataSetPtr detail = OpenToMem(connection, QStringLiteral("Detail"),
        QStringLiteral("SELECT Employee, Seq, PIType, %1 FROM %2 GROUP BY Employee, Seq, PIType").arg(columns.arg(QString()), T_Trans));
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);

    main->Sort(QStringLiteral("Name"));
    main->First();
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    PublishParams();
    // Asked for only once "Main" is sorted and among the items, as both details are linked to it.
    const IDataSourcePtr source = GetMainDataSource();
    LinkDetail(detail, source, QStringLiteral("Employee"), QStringLiteral("Employee;Seq;PIType"));
    items.Add(QStringLiteral("Detail"), detail);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
}
