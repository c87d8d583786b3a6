/*
 * Composes the SQL selects for processed and pending pay items and makes the data items that carry
 * them. A factory's New asks its own GetSQL for the select, which comes from one of the two
 * builders here, and wraps it in a query; table items skip this and name their table directly.
 * Both builders give the item table alias A and PT_TRANS alias B, and add-on conditions must use
 * those aliases. The last part lays out the fields of the pay-run request.
 */
#include "Payroll.Trans.DA.h"

#include "Payroll.PayRun.Switches.h"
#include "Values.h"

namespace {

// The left side enters the statement as text, so it should be a column name; values belong on the
// right.
std::shared_ptr<TSQLEqualsPredicate> TransEquals(const char* left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), std::move(right));
}

// The item table (or view) under alias A.
ISQLClausePtr TransItemRelation(const QString& table)
{
    return std::make_shared<TSQLViewClause>(QStringLiteral("%s A"), QStringList { table });
}

// A null Sign equals neither 1 nor -1, so such a row drops out of both pending lists.
ISQLClausePtr TransSign(int sign)
{
    return TransEquals("A.Sign", TValueInteger::New(sign));
}

TFieldDef TransField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QLatin1String(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

} // namespace

// The inner join keeps an entry row only if the asked run posted its TransKey under this item
// code. All three conditions sit in the join, which leaves WHERE free for the add-on.
ISQLSelectClausePtr TSQLClauseFactory_Payroll::GetProcessedSQL(const QString& aPayrollType, const QString& aPayrollItemTable,
    const ISQLClausePtr& aSearchCondAddOn)
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.*");
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(TransItemRelation(aPayrollItemTable), std::make_shared<TSQLTableClause>("PT_TRANS B"),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            TransEquals("A.TransKey", "B.TransKey"),
            TransEquals("B.PRKey", ":PRKey"),
            TransEquals("B.PIType", TValueString::New(aPayrollType)),
        })));
    if (aSearchCondAddOn)
        s->SetWhere(aSearchCondAddOn);
    // A run's items in the order it posted them.
    s->AddOrderBy(QStringLiteral("A.TransKey"));
    return s;
}

// Finds unposted rows by an outer join that must fail: a row stays when no PT_TRANS row has both
// its TransKey and this item code. Wages row 16 posted only as "AL" finds no "WA" partner, so it
// is still pending. The rows come in no set order.
ISQLSelectClausePtr TSQLClauseFactory_Payroll::GetPendingSQL(const QString& aPayrollType, const QString& aPayrollItemTable,
    const ISQLClausePtr& aSearchCondAddOn)
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.*");
    // The item code test has to stay in the join. In WHERE it would require a B row while the null
    // test requires none, and nothing would ever be returned.
    s->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(TransItemRelation(aPayrollItemTable), std::make_shared<TSQLTableClause>("PT_TRANS B"),
        std::make_shared<TSQLAndBooleanExpr>(
            std::initializer_list<ISQLClausePtr> { TransEquals("A.TransKey", "B.TransKey"), TransEquals("B.PIType", TValueString::New(aPayrollType)) })));
    // BETWEEN includes both end dates and drops a row whose PostDate is null.
    auto where = std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.PostDate"), ":DateFrom", ":DateTo"),
        std::make_shared<TSQLNullPredicate>(QStringLiteral("B.TransKey")),
    });
    if (aSearchCondAddOn)
        where->Add(aSearchCondAddOn);
    s->SetWhere(where);
    return s;
}

namespace PayrollTransDA {

// Each call builds a new select, so a caller that changes its item does not affect the next one.
IDataItemPtr TDI_TransQuery::New()
{
    return std::make_shared<TDataQuery>(QString(), GetSQL());
}

// The sign condition is needed because PT_AD also holds deducted advances; without it they would
// be listed here as paid.
ISQLSelectClausePtr TDI_PendingAdvancePaid::GetSQL() const
{
    return TSQLClauseFactory_Payroll::GetPendingSQL(QLatin1String(Kind::AA), QLatin1String(Kind::PT_AD), TransSign(1));
}

ISQLSelectClausePtr TDI_PendingAdvanceDeduct::GetSQL() const
{
    return TSQLClauseFactory_Payroll::GetPendingSQL(QLatin1String(Kind::AD), QLatin1String(Kind::PT_AD), TransSign(-1));
}

IDataItemPtr TDI_TransTable::New()
{
    return std::make_shared<TDataTable>(QString(), GetTableName());
}

// The empty text after the key is the master field: the caller supplies the key value, a BigInt,
// instead of a parent row.
IDataItemPtr TDI_Process::New()
{
    return std::make_shared<TDataTable>(QString(), QStringLiteral("PT_PROCESS"), QStringLiteral("PRKEY"), QString(), TFieldType::BigInt);
}

void TDI_DataSet_PayrollProcessor::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    using F = TFieldType;
    const auto add = [&](const char* name, TFieldType type, int size = 0) { dataSet->AddField(TransField(name, type, size)); };
    add("PRKey", F::BigInt);
    add("AutoCalc", F::Boolean);
    add("Description1", F::String, 160);
    add("Description2", F::String, 160);
    add("EmployeeList", F::Blob);
    add("PayrollMonth", F::Integer);
    add("PayrollYear", F::Integer);
    add("Ref1", F::String, 20);
    add("Ref2", F::String, 20);
    add("FreqIsMonthEnd", F::Boolean);
    add("FreqCode", F::String, 20);
    add("FreqSeq", F::Integer);
    add("FreqCalcDateFrom", F::Date);
    add("FreqCalcDateTo", F::Date);
    add("FreqProcessDate", F::Date);
    add("FreqDayFrom", F::Integer);
    add("FreqDayTo", F::Integer);
    // Adds one Boolean per entry of the shared switch table, so a new switch becomes a field
    // without a change here. The other calls add 28 fields, and 28 switches make up the total of
    // 56.
    for (const TPayRunSwitch& s : PayRunSwitches)
        add(s.Field, F::Boolean);
    add("FreqFixedAllowanceList", F::Blob);
    add("FreqFixedDeductionList", F::Blob);
    add("FreqAllowanceList", F::Blob);
    add("FreqDeductionList", F::Blob);
    add("FreqEPFOption", F::Integer);
    add("FreqClaimTrans", F::Blob);
    // Built by hand because the add helper takes no precision or scale: 18 digits, 4 of them after
    // the point.
    TFieldDef utd = TransField("FreqUTDContrib", F::Decimal);
    utd.Precision = 18;
    utd.Scale = 4;
    dataSet->AddField(utd);
    add("CalcAuto_IfHasPending", F::Boolean);
    add("AppendPendingTrans", F::Boolean);
    add("CutOffDay", F::Integer);
    add("Attr", F::Integer);
}

IDataItemPtr TDI_PayrollProcessor::New()
{
    return std::make_shared<TDI_DataSet_PayrollProcessor>();
}

} // namespace PayrollTransDA
