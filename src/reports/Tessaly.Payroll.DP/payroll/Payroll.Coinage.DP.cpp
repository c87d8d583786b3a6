/*
 * Counts the notes and coins that pay each cash net pay of a run. TCoinageValue turns an amount
 * into whole units and divides it by one denomination after another. TDP_Payroll_Coinage reads the
 * net pays with their count columns set to 0, then walks the rows and writes the counts into them.
 * The denomination list drives everything that has a column per denomination: the select, the
 * counts, the "Header" row and the HeaderCaption parameter, so position i means the same value in
 * all of them.
 */
#include "Payroll.Coinage.DP.h"

#include "Exact.h"

// --- TCoinageValue -------------------------------------------------------------------

TCoinageValue::TCoinageValue(int decimalPlaces)
    : FDecimalPlaces(decimalPlaces)
{
    // The upper limit keeps the unit above zero: with five places Currency::Scale / 100000 would
    // be 0, and both AddValueScale and CalcValue divide by it.
    TESSALY_ASSERT(decimalPlaces >= 0 && decimalPlaces <= 4, "Money has at most four decimals");
}

int64_t TCoinageValue::GetDecimalPlaces(int n)
{
    // Whole-number multiplication keeps the power exact: n = 2 gives 100, and n = 0 skips the loop
    // and gives 1. The result fits 64 bits up to n = 18.
    int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

void TCoinageValue::SetValueScaleList(const std::vector<Currency>& list)
{
    // The new list replaces the old one. If AddValueScale refuses a value, the exception leaves
    // the values before it in the list.
    FValueScaleList.clear();
    for (const Currency v : list)
        AddValueScale(v);
}

void TCoinageValue::AddValueScale(Currency value)
{
    // One unit of the decimal places in ten-thousandths (100 for a sen).
    const int64_t unit = Currency::Scale / GetDecimalPlaces(FDecimalPlaces);
    // With two decimals the unit is 100, so 0.05 (raw 500) is accepted and 0.005 (raw 50) is
    // refused. Refusing zero also keeps CalcValue from dividing by zero. The order is not checked
    // here: the caller must add the values from largest to smallest.
    if (value.Raw() <= 0 || value.Raw() % unit != 0)
        throw EArgumentOutOfRange(QStringLiteral("%1 is no denomination in units of %2 decimals").arg(value.ToString()).arg(FDecimalPlaces));
    FValueScaleList.push_back(value);
}

const std::vector<int64_t>& TCoinageValue::CalcValue(Currency amount)
{
    FValueQtyList.clear();
    const int64_t unit = Currency::Scale / GetDecimalPlaces(FDecimalPlaces);
    // Half to even turns 0.125 into 0.12 and 0.135 into 0.14. After the rounding the raw value is
    // a multiple of the unit, so the division below loses nothing.
    const Currency rounded = Exact(amount).ToCurrency(FDecimalPlaces, TRoundingMode::HalfEven);
    // In units of the decimal places (sen); C++ division truncates toward
    // zero and leaves the remainder the dividend's sign, so a negative
    // amount breaks down as its positive one, negated.
    int64_t remaining = rounded.Raw() / unit;
    for (const Currency scale : FValueScaleList) {
        const int64_t units = scale.Raw() / unit;
        // For 1234.56 the start is 123456 units: 100.00 takes 12 and leaves 3456, 10.00 takes 3
        // and leaves 456, 1.00 takes 4 and leaves 56, then 0.50, 0.05 and 0.01 take one each. The
        // others get 0, so the result has one entry per denomination.
        FValueQtyList.push_back(remaining / units);
        remaining %= units;
    }
    return FValueQtyList;
}

// --- TDP_Payroll_Coinage --------------------------------------------------------------

namespace {
// The notes and coins, largest first; the last is one sen, so every net pay
// breaks down exactly.
const std::vector<Currency>& CoinageDenominations()
{
    static const std::vector<Currency> list { 100.00_cur, 50.00_cur, 10.00_cur, 5.00_cur, 1.00_cur, 0.50_cur, 0.20_cur, 0.10_cur, 0.05_cur,
        0.01_cur };
    return list;
}

// Index 0 becomes C1 and index 9 becomes C10. The select, the counts and the header share this
// function, so their names cannot drift apart.
QString CoinageColumn(size_t i) { return QStringLiteral("C%1").arg(i + 1); }
} // namespace

void TDP_Payroll_Coinage::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollRunPayment::CreateParams(params);
    params.Add(QStringLiteral("PRKey"), TValueInt64::New(0)).Add(QStringLiteral("PaymentMethod"), TValueString::New());
    AddListParams(params, { "Employee", "Department", "Branch", "Group", "Category", "Project", "Job", "Task", "HeaderCaption" });
    params.Add(QStringLiteral("SortBy"), TValueString::New());
}

void TDP_Payroll_Coinage::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollRunPayment::DefineTables(broker, connection);
    // HeaderCaption is missing from this list because it selects nothing: Process fills it with
    // the denominations.
    DefineSelectionTables(connection, { "Employee", "Department", "Branch", "Group", "Category", "Project", "Job", "Task" },
        { "Name", "Branch", "Department", "HRGroup", "Category" });
}

IMemDataSetPtr TDP_Payroll_Coinage::CreateColumnDataSet()
{
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (size_t i = 0; i < CoinageDenominations().size(); ++i) {
        TFieldDef d;
        d.Name = CoinageColumn(i);
        d.DataType = TFieldType::String;
        d.Size = 100;
        header->AddField(d);
    }
    // The row is posted empty so that Process has a current row to edit when it writes the
    // captions.
    header->Append();
    header->Post();
    return header;
}

void TDP_Payroll_Coinage::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollRunPayment::Process(broker, connection);
    FillEmployees(connection, { "Employee", "Department", "Branch", "Group", "Category" });

    TCoinageValue coinage(2);
    coinage.SetValueScaleList(CoinageDenominations());
    const auto caption = TValueList::New();
    for (const Currency value : coinage.ValueScaleList())
        caption->Add(TValueCurrency::New(value));
    GetParams().Set(QStringLiteral("HeaderCaption"), caption);

    // The cash net pays through the method, per employee and the codes of
    // his net-pay rows.
    const auto select = TSQLSelectClause::New();
    // The same list feeds the select and the GROUP BY, since SQL wants each column outside the sum
    // to be grouped.
    const QStringList groups { "A.Employee", "C.Name", "C.Branch", "C.Department", "C.HRGroup", "C.Category", "A.Project", "A.Job", "A.Task" };
    for (const QString& field : groups)
        select->AddField(field);
    // The breakdown is made per row, not per employee. Two projects of 30.00 need three 10.00
    // notes each, while a single 60.00 would need one 50.00 and one 10.00.
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(QStringLiteral("A.Amount")), QStringLiteral("NetPay"));
    // The constant 0 creates the columns C1 and onwards in the result, so that Main has them after
    // CopyFrom and the loop below can fill them. Being constants, they need no grouping.
    for (size_t i = 0; i < coinage.ValueScaleList().size(); ++i)
        select->AddField(QStringLiteral("0"), CoinageColumn(i));
    const auto info = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO B")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), QStringLiteral("B.Employee")) }));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(info, std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), QStringLiteral("C.Code"))));
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TValueInt64::New(GetParams().AsInt64(QStringLiteral("PRKey")))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(QStringLiteral("NP"))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PaymentMethod"), TValueString::New(GetParams().AsString(QStringLiteral("PaymentMethod")))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PayType"), TValueInteger::New(kPayTypeCash)) }));
    AddSQLFilter(select, QStringLiteral("Project"), QStringLiteral("D"), QStringLiteral("A.Project"));
    AddSQLFilter(select, QStringLiteral("Job"), QStringLiteral("E"), QStringLiteral("A.Job"));
    AddSQLFilter(select, QStringLiteral("Task"), QStringLiteral("F"), QStringLiteral("A.Task"));
    for (const QString& field : groups)
        select->AddGroupBy(field);

    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = connection->Open(select);
    main->CopyFrom(*rows);
    SortMain(main);
    for (main->First(); !main->Eof(); main->Next()) {
        // The reference points into the coinage object and holds until the next CalcValue, so the
        // counts are written to the row within the same pass.
        const std::vector<int64_t>& counts = coinage.CalcValue(main->FieldByName(QStringLiteral("NetPay"))->AsCurrency());
        main->Edit();
        for (size_t i = 0; i < counts.size(); ++i)
            main->SetValue(CoinageColumn(i), TVariant(counts[i]));
        main->Post();
    }
    // The loop leaves Main past its last row, so it is set back before it is published.
    main->First();

    const IMemDataSetPtr header = CreateColumnDataSet();
    header->Edit();
    for (size_t i = 0; i < coinage.ValueScaleList().size(); ++i)
        header->SetValue(CoinageColumn(i), caption->Get(int(i))->AsString());
    header->Post();
    header->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    GetDataItems().Add(QStringLiteral("Process"), OpenProcess(connection));
    GetDataItems().Add(QStringLiteral("PaymentMethod"), OpenPaymentMethod(connection));
    GetDataItems().Add(QStringLiteral("Header"), header);
    GetDataItems().Add(QStringLiteral("Employee"), EmployeeDetail(connection));
}
