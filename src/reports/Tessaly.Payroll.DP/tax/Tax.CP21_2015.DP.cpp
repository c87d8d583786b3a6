/*
 * Sums pay lines into boxes for the month's leavers, pivots them to one row per employee and
 * copies those rows into "Main". Process narrows T_Emp to the chosen employees first, because both
 * SQL queries join that table. During FillMain, CompleteRow corrects B_6 of each row from
 * FAllowances and FOpening, which are linked to the pivot and so follow its current employee.
 * These two and FProcessor hold values only around that call.
 */
#include "Tax.CP21_2015.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Tax.Items.h"

namespace {

// Names every box that CP21Rules fills; the pivot and "Main" both take their box columns from this
// list, so a rule for a new box needs its name here too. B_6 has to stay in it, as CompleteRow
// reads and writes that field by name.
const QStringList kCP21Boxes { "B_1", "B_2", "B_3", "B_5", "B_6", "B_8", "B_9", "B_10", "D_2", "D_3", "D_4" };

const TTaxFormBoxRules& CP21Rules()
{
    using namespace NotifyBox;
    // Each benefit code stands in exactly one of the three lists, so no benefit is counted twice;
    // a code in none of them reaches no benefit box.
    static const TTaxFormBoxRules rules { B_1, B_1_PIType_DE, B_2, B_3, B_3_PIType_DT, B_3_PIType_BO, B_5, B_6,
        Benefits("B_8", { "TB.1000", "TB.1500", "TB.2000", "TB.2500", "TB.4000", "TB.4500", "TB.5000", "TB.6000" }), Benefits("B_9", { "TB.5500" }),
        Benefits("B_10", { "TB.3000", "TB.3500" }), D_2, D_3, D_4 };
    return rules;
}

// Walks the rows the link lets through, from the first, and so gives one employee's items. Both
// queries group by employee and code, so a code comes at most once; an employee without rows
// yields an empty list, not null.
ITaxItemsPtr CP21Items(IDS& rows, const char* codeField)
{
    const ITaxItemsPtr items = TTaxItems::New();
    for (rows.First(); !rows.Eof(); rows.Next())
        items->Add(rows.FieldByName(QString::fromLatin1(codeField))->AsString(), rows.FieldByName(QStringLiteral("Amount"))->AsCurrency());
    return items;
}

} // namespace

void TDP_Tax_CP21_2015::CreateParams(TDataProcessorParams& params)
{
    TDP_TaxNotification::CreateParams(params);
    AddNotificationParams(params, false, QStringLiteral("HRGroup"));
}

void TDP_Tax_CP21_2015::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::DefineTables(broker, connection);
    DefineKeyTables(connection, QStringLiteral("HRGroup"));
    DefineEmployeeTable(connection);
    DefineBoxTable(connection);
}

void TDP_Tax_CP21_2015::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_TaxNotification::Process(broker, connection);
    const int year = Year(), month = Month();
    SelectInMonth(connection, QStringLiteral("ResignDate"), true);
    // No PumpEveryEmployee follows, unlike in the cessation forms: a leaver without a pay line in
    // a box gets no pivot row and so no form.
    Pump(connection, year, CP21Rules(), month);
    const IMemDataSetPtr pivot = Pivot(connection, kCP21Boxes);
    const IDataSourcePtr source = TDataSourceFactory::New(pivot);

    // The allowances with a tax code of the year to the month (also those of
    // a run that computes the exemption whatever their bits), and the
    // opening balances of the year, whose item code is the tax code.
    FAllowances = PayrollReturnsDP::OpenToMem(connection, QStringLiteral("Allowance"),
        QStringLiteral("SELECT B.Employee, C.TaxCode, SUM(B.Amount) AS Amount FROM PT_PROCESS A "
                       "INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                       "INNER JOIN PT_AL C ON B.TransKey = C.TransKey AND B.PIType = 'AL' "
                       "INNER JOIN %1 D ON C.Employee = D.Code "
                       "WHERE A.PayYear = ? AND A.PayMonth <= ? AND (BIN_AND(A.Attr, 1) <> 0 OR BIN_AND(B.ContribAttr, ?) <> 0) "
                       "AND C.TaxCode IS NOT NULL AND C.TaxCode <> '' GROUP BY B.Employee, C.TaxCode")
            .arg(CheckSQLIdentifier(T_Emp)),
        { year, month, kTaxFormTaxBits });
    // CP21Items does not test the employee itself. Without this link each row of "Main" would be
    // charged with the allowances of all the chosen employees.
    LinkDetail(FAllowances, source, QStringLiteral("Employee"), QStringLiteral("Employee"));
    // Opening balances have no month condition: the whole year's balance counts even when the form
    // is for an early month.
    FOpening = PayrollReturnsDP::OpenToMem(connection, QStringLiteral("Opening"),
        QStringLiteral("SELECT A.Employee, A.PICode, SUM(A.Amount) AS Amount FROM PT_TRANS_OB A INNER JOIN %1 B ON A.Employee = B.Code "
                       "WHERE A.PayYear = ? AND A.PIType = 'AL' AND A.PICode IS NOT NULL AND A.PICode <> '' GROUP BY A.Employee, A.PICode")
            .arg(CheckSQLIdentifier(T_Emp)),
        { year });
    LinkDetail(FOpening, source, QStringLiteral("Employee"), QStringLiteral("Employee"));

    // Without a name: the form's "Main" carries none.
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    TFieldDef employee = pivot->FieldByName(QStringLiteral("Employee"))->Def();
    employee.Required = false;
    main->AddField(employee);
    for (const QString& box : kCP21Boxes)
        main->AddField(pivot->FieldByName(box)->Def());
    FProcessor = NewPayrollProcessorFactory_MY(year)->NewTaxItemsProcessor_Allowance();
    FillMain(main, *pivot, { QStringLiteral("Name") });
    // CompleteRow uses these three without a null check, so they may be released only once
    // FillMain has gone through all rows.
    FProcessor.reset();
    FAllowances.reset();
    FOpening.reset();

    // "Main" stays in the pivot's order: the form does not sort by name.
    const IMemDataSetPtr employees = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    LinkDetail(employees, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employees);
    PublishNationality(EmployeeSource(), false);
}

void TDP_Tax_CP21_2015::CompleteRow(const IMemDataSetPtr& main)
{
    const ITaxItemsPtr opening = CP21Items(*FOpening, "PICode");
    const ITaxItemsPtr all = CP21Items(*FAllowances, "TaxCode");
    all->Add(std::vector<ITaxItemsPtr> { opening });
    // The exemption is worked out twice because a limit covers opening balance and allowances
    // together. Were a code limited to 6,000, with 2,000 brought forward and 5,000 paid since, the
    // two results would be 6,000 and 2,000: B_6 falls by 4,000, not by the 5,000 paid.
    const Currency added = FProcessor->Process(all)->TotalValue() - FProcessor->Process(opening)->TotalValue();
    main->SetValue(QStringLiteral("B_6"), TVariant(main->FieldByName(QStringLiteral("B_6"))->AsCurrency() - added));
}
