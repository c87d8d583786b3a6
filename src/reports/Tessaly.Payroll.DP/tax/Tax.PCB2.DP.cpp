/*
 * Builds the yearly statement by pumping pay lines into work tables and summing them in SQL.
 * Process fills T_Emp first, because the pump queries join to it; the pumps then write lines
 * marked C1 or C2 into T_Trans and arrears into T_Arrear. Subclasses decide only which item types
 * make up C1 and whether arrears are gathered, so one Process serves them all. The sums become the
 * month columns of "Main", the year's receipts are copied beside them, and arrears and employee
 * records are linked to it as details.
 */
#include "Tax.PCB2.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

namespace {

// The lists in the order their filters apply: parameter, code table,
// employee column.
struct TPCB2List {
    const char* Parameter;
    const char* Table;
    const char* Column;
};
// Parameter and column differ in two entries: "Employee" is matched on Code and "Group" on
// HRGroup. The table is the one the chosen codes belong to.
constexpr TPCB2List kPCB2Lists[] = { { "Employee", "HR_EMP", "Code" }, { "Branch", "HR_BRANCH", "Branch" },
    { "Department", "HR_DEPARTMENT", "Department" }, { "Group", "HR_GROUP", "HRGroup" }, { "Category", "HR_CATEGORY", "Category" },
    { "Project", "HR_PROJECT", "Project" }, { "Job", "HR_JOB", "Job" }, { "Task", "HR_TASK", "Task" } };

} // namespace

TDBReach TDP_Tax_PCB2::Reach() const
{
    // The pump and receipt queries below read these tables; a query on a further table needs its
    // name added here.
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_BO"), QStringLiteral("PT_DT"), QStringLiteral("TAX_RECEIPT") });
}

void TDP_Tax_PCB2::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    // The parameters are made from the same array that DefineTables walks, so a list added there
    // is both offered and applied as a filter.
    for (const auto& l : kPCB2Lists)
        params.Add(QLatin1String(l.Parameter), TValueList::New());
    params.Add(QStringLiteral("PrintingDate"), TValueDate::New(TDateTime()));
}

QString TDP_Tax_PCB2::GetTitle() { return QString::number(GetParams().AsInteger(QStringLiteral("Year"))); }

void TDP_Tax_PCB2::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    // The object may be run again, and key tables left from an earlier run would otherwise still
    // be joined.
    FKeyTables.clear();
    for (const auto& l : kPCB2Lists) {
        const QStringList codes = GetParams().AsCodes(QLatin1String(l.Parameter));
        // An empty list means no restriction, not nobody. With only two branches chosen, one key
        // table is made and Process adds one join.
        if (!codes.isEmpty())
            FKeyTables.emplace_back(QLatin1String(l.Column), NewKeyTable(connection, QLatin1String(l.Table), codes));
    }
    T_Emp = TempTable().Take(connection, PayrollWork::Employees);
    T_Trans = TempTable().Take(connection, PayrollWork::PCB2Lines);
    T_Arrear = TempTable().Take(connection, PayrollWork::PCB2Arrears);
}

void TDP_Tax_PCB2::Pump_PCB_Of(const IDBConnectionPtr& connection, const QStringList& piTypes)
{
    // The amounts are turned in sign, so deductions held as negative amounts print as positive
    // ones: March lines of -100.00 and -20.50 give one C1 row of 120.50. The month is that of the
    // pay run. The item types are set into the text, {PC, PA} becoming IN ('PC', 'PA'), while the
    // year is bound as a parameter.
    connection->Execute(InsertInto(T_Trans, { "Employee", "PayMonth", "Col", "Amount" })
            + QStringLiteral("SELECT B.Employee, A.PayMonth, 'C1', SUM(B.Amount * -1) FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN %1 C ON B.Employee = C.Code "
                             "WHERE A.PayYear = ? AND B.PIType IN ('%2') GROUP BY B.Employee, A.PayMonth")
                  .arg(T_Emp, piTypes.join(QStringLiteral("', '"))),
        { GetParams().AsInteger(QStringLiteral("Year")) });
}

void TDP_Tax_PCB2::Pump_PCB_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable)
{
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    // The line itself does not tell which year it is for, so its entry is joined by TransKey; the
    // item type in the join keeps out other lines with that key. For a run year of 2008, an entry
    // of 2008 counts, and so does one of 2007 with Arrear 0. One of 2007 with Arrear 1 does not,
    // and is left to Pump_T_Arrear_From. The two bound years are the run's and the entry's, in
    // that order.
    connection->Execute(InsertInto(T_Trans, { "Employee", "PayMonth", "Col", "Amount" })
            + QStringLiteral("SELECT B.Employee, A.PayMonth, 'C1', SUM(B.Amount * -1) FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                             "INNER JOIN %1 C ON (B.TransKey = C.TransKey AND B.PIType = '%2') "
                             "INNER JOIN %3 D ON C.Employee = D.Code "
                             "WHERE A.PayYear = ? AND (C.PayYear = ? OR C.Arrear = 0) GROUP BY B.Employee, A.PayMonth")
                  .arg(entryTable, piType, T_Emp),
        { year, year });
}

void TDP_Tax_PCB2::Pump_T_Trans_Col_C2(const IDBConnectionPtr& connection)
{
    // Shaped like the C1 rows but for TP lines; the mark C2 is what sends them to the CP38 columns
    // in Process.
    connection->Execute(InsertInto(T_Trans, { "Employee", "PayMonth", "Col", "Amount" })
            + QStringLiteral("SELECT B.Employee, A.PayMonth, 'C2', SUM(B.Amount * -1) FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey INNER JOIN %1 C ON B.Employee = C.Code "
                             "WHERE A.PayYear = ? AND B.PIType = 'TP' GROUP BY A.PayMonth, B.Employee")
                  .arg(T_Emp),
        { GetParams().AsInteger(QStringLiteral("Year")) });
}

void TDP_Tax_PCB2::Pump_T_Arrear_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable)
{
    // Director's fees and bonuses alike are printed as "Bonus".
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    // The condition excludes whatever Pump_PCB_From admits, so no line can be counted both in a
    // month and as an arrear. In a 2010 run, lines of -300 and -50 on a 2008 entry with Arrear 1
    // give one row for 2008 of 350.
    connection->Execute(InsertInto(T_Arrear, { "Employee", "PayYear", "PIType", "PCBAmount" })
            + QStringLiteral("SELECT B.Employee, C.PayYear, 'Bonus', SUM(B.Amount * -1) FROM PT_PROCESS A "
                             "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                             "INNER JOIN %1 C ON (B.TransKey = C.TransKey AND B.PIType = '%2') "
                             "INNER JOIN %3 D ON C.Employee = D.Code "
                             "WHERE A.PayYear = ? AND C.PayYear < ? AND C.Arrear = 1 GROUP BY B.Employee, C.PayYear")
                  .arg(entryTable, piType, T_Emp),
        { year, year });
}

void TDP_Tax_PCB2::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));

    // 1. The employees every non-empty list admits.
    QString employees = InsertInto(T_Emp, { "Code", "Name" }) + QStringLiteral("SELECT A.Code, A.Name FROM HR_EMP A");
    int alias = 0;
    // Each inner join narrows the result, so an employee must be in every list given. The first
    // table, on Branch, adds "INNER JOIN <table> K1 ON K1.Code = A.Branch", the next uses K2. An
    // employee whose column is null drops out once that column is filtered; with no lists everyone
    // is taken.
    for (const auto& [column, table] : FKeyTables)
        employees += QStringLiteral(" INNER JOIN %1 K%2 ON K%2.Code = A.%3").arg(table).arg(++alias).arg(column);
    connection->Execute(employees);

    // 2. The year's rows.
    Pump_T_Trans_Col_C1(connection);
    Pump_T_Trans_Col_C2(connection);
    // The base version does nothing, so a subclass that does not override it still publishes
    // "Arrears", only without rows.
    Pump_T_Arrear(connection);

    // 3.-4. The month columns and totals.
    QStringList columns { QStringLiteral("A.Employee"), QStringLiteral("B.Name") };
    // This turns rows into 24 columns. For C1 and month 3 it yields a sum over PayMonth = 3 and
    // Col = 'C1' named m3_PCB. ELSE 0 makes a month without deductions 0 rather than null.
    for (const auto& [col, kind] : { std::pair { "C1", "PCB" }, std::pair { "C2", "CP38" } })
        for (int m = 1; m <= 12; ++m)
            columns << QStringLiteral("SUM(CASE WHEN A.PayMonth = %1 AND A.Col = '%2' THEN A.Amount ELSE 0 END) AS m%1_%3")
                           .arg(m)
                           .arg(QLatin1String(col), QLatin1String(kind));
    // The totals are taken from the same rows without a test on the month, so they agree with the
    // twelve columns as long as PayMonth lies in 1 to 12.
    columns << QStringLiteral("SUM(CASE A.Col WHEN 'C1' THEN A.Amount ELSE 0 END) AS TotalPCB")
            << QStringLiteral("SUM(CASE A.Col WHEN 'C2' THEN A.Amount ELSE 0 END) AS TotalCP38");
    const IDSPtr sums = connection->Open(QStringLiteral("SELECT %1 FROM %2 A INNER JOIN %3 B ON A.Employee = B.Code GROUP BY A.Employee, B.Name")
                                             .arg(columns.join(QStringLiteral(", ")), T_Trans, T_Emp));

    // 5.-6. The receipts of each month: the smallest number and the
    // earliest date, each taken apart.
    QStringList receiptColumns { QStringLiteral("PayYear") };
    // There is no ELSE here, so a month without a receipt stays null, and MIN passes over the
    // nulls of other rows. As number and date are minimised separately, they may come from
    // different receipts: "A5" of the 20th and "A7" of the 12th give "A5" with the 12th.
    for (const auto& [docType, kind] : { std::pair { 0, "PCB" }, std::pair { 1, "CP38" } })
        for (int m = 1; m <= 12; ++m)
            for (const char* field : { "DocNo", "DocDate" })
                receiptColumns << QStringLiteral("MIN(CASE WHEN PayMonth = %1 AND DocType = %2 THEN %3 END) AS m%1_%4_%3")
                                      .arg(m)
                                      .arg(docType)
                                      .arg(QLatin1String(field), QLatin1String(kind));
    // GROUP BY gives one row for the year or, when it has no receipts, none at all. Without it the
    // aggregates would return a row of nulls, and the emptiness test below would not work.
    const IMemDataSetPtr receipts = OpenToMem(connection, QStringLiteral("Receipt"),
        QStringLiteral("SELECT %1 FROM TAX_RECEIPT WHERE PayYear = ? GROUP BY PayYear").arg(receiptColumns.join(QStringLiteral(", "))), { year });

    // 7.-8. "Main": the sums with the year's receipts on every row.
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Employee")));
    main->AddField(ColumnDef(connection, QStringLiteral("HR_EMP"), QStringLiteral("Name")));
    const TFieldDef amount = ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Amount"));
    const TFieldDef docNo = ColumnDef(connection, QStringLiteral("TAX_RECEIPT"), QStringLiteral("DocNo"));
    // The definition comes in by value, so amount and docNo can serve as patterns for many fields.
    const auto named = [](TFieldDef d, const QString& name) {
        d.Name = name;
        return d;
    };
    for (const char* kind : { "PCB", "CP38" })
        for (int m = 1; m <= 12; ++m) {
            // These names must match the aliases of both queries above, because values are copied
            // by field name: m3_PCB, m3_PCB_DocNo, m3_PCB_DocDate.
            const QString stem = QStringLiteral("m%1_%2").arg(m).arg(QLatin1String(kind));
            main->AddField(named(amount, stem));
            main->AddField(named(docNo, stem + QStringLiteral("_DocNo")));
            main->AddField(NewFieldDef(stem + QStringLiteral("_DocDate"), TFieldType::Date));
        }
    main->AddField(named(amount, QStringLiteral("TotalPCB")));
    main->AddField(named(amount, QStringLiteral("TotalCP38")));
    const bool hasReceipts = !receipts->IsEmpty();
    for (; !sums->Eof(); sums->Next()) {
        main->Append();
        for (int i = 0; i < sums->FieldCount(); ++i)
            main->SetValue(sums->Field(i)->Def().Name, sums->Field(i)->AsVariant());
        // The receipts cursor stays on its single row, so each employee gets the same receipts.
        // The copy starts at field 1 because field 0 is PayYear, for which "Main" has no field.
        if (hasReceipts)
            for (int i = 1; i < receipts->FieldCount(); ++i)
                main->SetValue(receipts->Field(i)->Def().Name, receipts->Field(i)->AsVariant());
        main->Post();
    }

    // 9.-10.
    const IMemDataSetPtr arrears = TTableToMemDS::New(connection, T_Arrear);
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    main->Sort(QStringLiteral("Name"));
    main->First();
    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    // Both details hang on this source, so it is fetched only after "Main" has been sorted and
    // added to the items.
    const IDataSourcePtr source = GetMainDataSource();
    // Fees and bonuses of one year both print as "Bonus": the amount settles their order.
    LinkDetail(arrears, source, QStringLiteral("Employee"), QStringLiteral("Employee;PayYear;PIType;PCBAmount"));
    items.Add(QStringLiteral("Arrears"), arrears);
    LinkDetail(employee, source, QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
    PublishParams();
}

void TDP_Tax_PCB2_2008::Pump_T_Trans_Col_C1(const IDBConnectionPtr& connection)
{
    // PC lines count by the run's year alone. PD and PB lines go through their entries, so that
    // arrears stay out of the month columns.
    Pump_PCB_Of(connection, { QStringLiteral("PC") });
    Pump_PCB_From(connection, QStringLiteral("PD"), QStringLiteral("PT_DT"));
    Pump_PCB_From(connection, QStringLiteral("PB"), QStringLiteral("PT_BO"));
}

void TDP_Tax_PCB2_2008::Pump_T_Arrear(const IDBConnectionPtr& connection)
{
    // These pairs of item type and table must stay the same as in Pump_T_Trans_Col_C1; a pair
    // missing here would lose its arrears from the statement.
    Pump_T_Arrear_From(connection, QStringLiteral("PD"), QStringLiteral("PT_DT"));
    Pump_T_Arrear_From(connection, QStringLiteral("PB"), QStringLiteral("PT_BO"));
}

void TDP_Tax_PCB2_Common_2009::Pump_T_Trans_Col_C1(const IDBConnectionPtr& connection)
{
    // Both types count by the run's year, with no look at an entry table, so one grouped query
    // sums PC and PA together.
    Pump_PCB_Of(connection, { QStringLiteral("PC"), QStringLiteral("PA") });
}

void TDP_Tax_PCB2_2009::Pump_T_Arrear(const IDBConnectionPtr& connection)
{
    Pump_T_Arrear_From(connection, QStringLiteral("PD"), QStringLiteral("PT_DT"));
    Pump_T_Arrear_From(connection, QStringLiteral("PB"), QStringLiteral("PT_BO"));
}
