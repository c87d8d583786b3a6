/*
 * Lists the zakat deducted in a pay month beside that of the month before. DefineTables prepares
 * the key tables, and Process fills T_Emp with the employees in question, which limits the later
 * reads. Both months are gathered into maps by employee code, then T_Emp is walked in code order
 * to write the rows, so the order of the transactions does not affect the order of the list.
 */
#include "Zakat.DP.h"

#include <map>

#include "DB.FieldDefs.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

using namespace PayrollReturnsDP;

TDBReach TDP_Zakat::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_DE") });
}

void TDP_Zakat::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Employee"), TValueList::New());
}

QString TDP_Zakat::GetTitle()
{
    return MonthTitle(GetParams().AsInteger(QStringLiteral("Month")), GetParams().AsInteger(QStringLiteral("Year")));
}

void TDP_Zakat::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    // An empty T_Employee stands for "no employees chosen", which Process takes as no restriction.
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
    T_Emp = TempTable().Take(connection, PayrollWork::CodeKeys);
}

void TDP_Zakat::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    // Checked before the periods are computed: month 13 of 2024 would otherwise become period
    // 202413 without an error.
    CheckPayMonth(year, month);

    // T_Emp is filled in either case, with the chosen codes or with those of the whole of HR_EMP,
    // so the SQL below needs no second form.
    connection->Execute(InsertInto(T_Emp, { "Code" }) + QStringLiteral("SELECT A.Code FROM HR_EMP A")
        + (T_Employee.isEmpty() ? QString() : QStringLiteral(" INNER JOIN %1 B ON B.Code = A.Code").arg(T_Employee)));

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Employee")));
    // "LastPaid" has no column of its own in PT_TRANS; it takes the shape of Amount under another
    // name.
    main->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Amount"), QStringLiteral("LastPaid")));
    main->AddField(ColumnDef(connection, QStringLiteral("PT_TRANS"), QStringLiteral("Amount")));
    main->AddField(NewFieldDef(QStringLiteral("ZakatType"), TFieldType::Integer));

    // The pay month and the one before it (January's is December of the
    // year before).
    const int period = year * 100 + month;
    // For March 2024, 202403 gives 202402. For January, 202401 gives 202312, where plain
    // subtraction would give 202400.
    const int previous = month == 1 ? (year - 1) * 100 + 12 : period - 1;
    // Shared by both reads so that the two months are picked by the same rule; only the period
    // bound to ? differs. The text ends in the WHERE clause, so GROUP BY or ORDER BY can follow
    // it.
    const QString joins = QStringLiteral("FROM PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                         "INNER JOIN PT_DE C ON (B.TransKey = C.TransKey AND B.PIType = 'DE') "
                                         "INNER JOIN %1 D ON C.Employee = D.Code "
                                         "WHERE A.PayYear * 100 + A.PayMonth = ? AND C.DeductionType = 2")
                              .arg(T_Emp);
    std::map<QString, Currency> lastPaid;
    // The sign is turned because deductions are held as negative amounts: -50 is listed as 50.
    for (auto ds = connection->Open(QStringLiteral("SELECT B.Employee, SUM(-B.Amount) ") + joins + QStringLiteral(" GROUP BY B.Employee"), { previous });
         !ds->Eof(); ds->Next())
        lastPaid[ds->Field(0)->AsString()] = ds->Field(1)->AsCurrency();
    struct TMonth {
        Currency Total;
        int Type = 0;
    };
    std::map<QString, TMonth> months;
    // Read row by row, not summed in SQL, because the type depends on which row comes first;
    // AutoKey fixes that order.
    for (auto ds = connection->Open(QStringLiteral("SELECT B.Employee, -B.Amount, C.DeductionAttr ") + joins + QStringLiteral(" ORDER BY B.AutoKey"), { period });
         !ds->Eof(); ds->Next()) {
        TMonth& m = months[ds->Field(0)->AsString()];
        m.Total += ds->Field(1)->AsCurrency();
        // The first attribute that is neither null nor 0 stays: null, 0, 2, 1 gives 2. With none,
        // the type remains 0.
        if (m.Type == 0 && !ds->Field(2)->IsNull())
            m.Type = ds->Field(2)->AsInteger();
    }
    // The form lists its employees by code.
    for (auto ds = connection->Open(QStringLiteral("SELECT Code FROM %1 ORDER BY Code").arg(T_Emp)); !ds->Eof(); ds->Next()) {
        const QString code = ds->Field(0)->AsString();
        const auto it = months.find(code);
        // Skips an employee without rows in the month and one whose rows cancel out, such as 50
        // and -50.
        if (it == months.end() || it->second.Total == Currency())
            continue;
        const auto last = lastPaid.find(code);
        main->Append();
        main->SetValue(0, code);
        main->SetValue(1, last == lastPaid.end() ? Currency() : last->second);
        main->SetValue(2, it->second.Total);
        main->SetValue(3, it->second.Type);
        main->Post();
    }
    main->First();
    // Limited by T_Emp, not by "Main", so it can also hold employees who have no row in the list.
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);

    TDataItems& items = GetDataItems();
    items.Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    items.Add(QStringLiteral("Employee"), employee);
}
