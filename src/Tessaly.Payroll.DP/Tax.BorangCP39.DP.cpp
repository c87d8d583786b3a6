/*
 * Builds the month's tax deduction remittance, with one row per employee and separate PCB and CP38
 * amounts. Process fills T_Emp with the candidate employees, the pump methods collect payroll
 * amounts in T_PCB marked C1 or C2, and a final select turns those marks into two columns. The
 * derived classes differ only in which items they pump as C1. DefineTables must have created both
 * temporary tables first.
 */
#include "Tax.BorangCP39.DP.h"

#include "Payroll.DP.TaxReturns.h"

using namespace PayrollReturnsDP;

void TDP_Tax_BorangCP39::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Ref"), TValueString::New());
    params.Add(QStringLiteral("BankBranches"), TValueString::New());
    params.Add(QStringLiteral("PaymentDate"), TValueDate::New(TDateTime()));
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_Tax_BorangCP39::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

TDBParams TDP_Tax_BorangCP39::YearMonth() const
{
    // The const_cast is there to reach GetParams from a const method; the parameters are only
    // read. The order, year then month, must match the placeholders of the selects that use this
    // list.
    auto& p = const_cast<TDP_Tax_BorangCP39*>(this)->GetParams();
    return { p.AsInteger(QStringLiteral("Year")), p.AsInteger(QStringLiteral("Month")) };
}

void TDP_Tax_BorangCP39::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    // T_Employee exists only when employees were chosen, whereas T_Emp is created on every run and
    // holds the employees actually reported.
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);

    auto e = TempTable().NewClause();
    e->AddString(QStringLiteral("Code"), ColumnSize(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code")), true);
    e->AddString(QStringLiteral("Name"), ColumnSize(connection, QStringLiteral("HR_EMP"), QStringLiteral("Name")));
    T_Emp = TempTable().Add(connection, e, { QStringLiteral("Code") });

    const TAmountShape amount = AmountShape(connection);
    // One employee can have several rows here, C1 beside C2 or C1 from more than one pump, so
    // readers of the table have to sum.
    auto t = TempTable().NewClause();
    t->AddString(QStringLiteral("Employee"), ColumnSize(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Employee")), true);
    t->AddString(QStringLiteral("Col"), 20);
    t->AddDecimal(QStringLiteral("Amount"), amount.Precision, amount.Scale);
    T_PCB = TempTable().Add(connection, t, { QStringLiteral("Employee") });
}

// Adds one C1 row per employee, summed over all runs of the pay month. The types are spliced into
// the SQL as quoted text: PC and PA become IN ('PC', 'PA').
void TDP_Tax_BorangCP39::Pump_PCB_Of(const IDBConnectionPtr& connection, const QStringList& piTypes)
{
    // The item types are this unit's constants.
    connection->Execute(InsertInto(T_PCB, { "Employee", "Col", "Amount" })
            + QStringLiteral("SELECT B.Employee, 'C1', SUM(B.Amount) FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN %1 C ON B.Employee = C.Code "
                             "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType IN ('%2') GROUP BY B.Employee")
                  .arg(T_Emp, piTypes.join(QStringLiteral("', '"))),
        YearMonth());
}

// Adds C1 amounts of items that have an entry row in the given table, matched by TransKey, so that
// arrears can be told apart. In a run of 2008, an entry marked as arrears for pay year 2007 is
// left out, while one for 2008, or one with Arrear 0, counts. The year is therefore bound twice,
// once for the run and once for the entry.
void TDP_Tax_BorangCP39::Pump_PCB_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable)
{
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    connection->Execute(InsertInto(T_PCB, { "Employee", "Col", "Amount" })
            + QStringLiteral("SELECT B.Employee, 'C1', SUM(B.Amount) FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                             "INNER JOIN %1 C ON (B.TransKey = C.TransKey AND B.PIType = '%2') "
                             "INNER JOIN %3 D ON C.Employee = D.Code "
                             "WHERE A.PayYear = ? AND A.PayMonth = ? AND (C.PayYear = ? OR C.Arrear = 0) GROUP BY B.Employee")
                  .arg(entryTable, piType, T_Emp),
        { year, GetParams().AsInteger(QStringLiteral("Month")), year });
}

// Copies each TP transaction as its own C2 row without grouping; the final select in Process does
// the summing.
void TDP_Tax_BorangCP39::Pump_T_PCB_Col_C2(const IDBConnectionPtr& connection)
{
    connection->Execute(InsertInto(T_PCB, { "Employee", "Col", "Amount" })
            + QStringLiteral("SELECT B.Employee, 'C2', B.Amount FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN %1 C ON B.Employee = C.Code "
                             "WHERE A.PayYear = ? AND A.PayMonth = ? AND B.PIType = 'TP'")
                  .arg(T_Emp),
        YearMonth());
}

void TDP_Tax_BorangCP39::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    CheckPayMonth(GetParams().AsInteger(QStringLiteral("Year")), GetParams().AsInteger(QStringLiteral("Month")));

    // Resigned employees are candidates too: a deduction of their last pay
    // is remitted like any other.
    connection->Execute(InsertInto(T_Emp, { "Code", "Name" }) + QStringLiteral("SELECT A.Code, A.Name FROM HR_EMP A")
        + (T_Employee.isEmpty() ? QString() : QStringLiteral(" INNER JOIN %1 B ON B.Code = A.Code").arg(T_Employee)));
    // The pumps join T_Emp, so it must be filled by now; with an empty table they would insert
    // nothing.
    Pump_T_PCB_Col_C1(connection);
    Pump_T_PCB_Col_C2(connection);

    // Multiplying by -1 turns amounts stored as negative into positive remittances. C1 rows of
    // -100 and -20 with a C2 row of -50 give a PCBContribution of 120 and a CP38Contribution of
    // 50.
    const IMemDataSetPtr main = OpenToMem(connection, QStringLiteral("Main"),
        QStringLiteral("SELECT A.Employee, B.Name, "
                       "SUM(CASE A.Col WHEN 'C1' THEN A.Amount * -1 ELSE 0 END) AS PCBContribution, "
                       "SUM(CASE A.Col WHEN 'C2' THEN A.Amount * -1 ELSE 0 END) AS CP38Contribution "
                       "FROM %1 A INNER JOIN %2 B ON A.Employee = B.Code GROUP BY A.Employee, B.Name")
            .arg(T_PCB, T_Emp));
    DeleteZeroRows(main, { QStringLiteral("PCBContribution"), QStringLiteral("CP38Contribution") });

    const IMemDataSetPtr nationality = NewNationality();
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);

    main->Sort(QStringLiteral("Name"));
    // Puts the cursor on the first name after the sort, before the detail datasets are linked to
    // main.
    main->First();
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    // The employee dataset is a detail of main and at the same time the master of nationality,
    // hence its own data source, held in a field.
    FDataSource_Employee = TDataSourceFactory::New(employee);
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
    LinkDetail(nationality, FDataSource_Employee, QStringLiteral("Nationality"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Nationality"), nationality);
    PublishParams();
}

// Takes PC amounts directly, but PD and PB through their entry tables so that the arrears test
// applies. An employee may get up to three C1 rows, which the final select adds up.
void TDP_Tax_BorangCP39_2008::Pump_T_PCB_Col_C1(const IDBConnectionPtr& connection)
{
    Pump_PCB_Of(connection, { QStringLiteral("PC") });
    Pump_PCB_From(connection, QStringLiteral("PD"), QStringLiteral("PT_DT"));
    Pump_PCB_From(connection, QStringLiteral("PB"), QStringLiteral("PT_BO"));
}

// Takes PC and PA in a single pass with no entry table and so no arrears test, giving at most one
// C1 row per employee.
void TDP_Tax_BorangCP39_2009::Pump_T_PCB_Col_C1(const IDBConnectionPtr& connection)
{
    Pump_PCB_Of(connection, { QStringLiteral("PC"), QStringLiteral("PA") });
}
