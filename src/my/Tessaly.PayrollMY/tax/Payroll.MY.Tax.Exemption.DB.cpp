#include "Payroll.MY.Tax.Exemption.DB.h"

#include <iterator>

#include "Payroll.Contrib.MY.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Tax.DS.h"
#include "SQL.Clauses.h"
#include "Payroll.Common.h"

namespace {

template <class T, class... A>
ISQLClausePtr C(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

ISQLClausePtr WithEmployees(ISQLClausePtr left, const QString& tempTable, const QString& alias, const QString& employeeColumn)
{
    if (tempTable.isEmpty())
        return left;
    return C<TSQLInnerJoinClause>(std::move(left), C<TSQLTableClause>(QStringLiteral("%s ") + alias, QStringList { tempTable }),
        C<TSQLEqualsPredicate>(employeeColumn, alias + QStringLiteral(".Code")));
}

// The runs A and their allowance lines B, of the employees of the
// temporary table (under alias) when one is named. Those are reached by
// PT_TRANS's index on PIType and Employee, then their runs: joined inside,
// the engine walked every allowance line of the year and looked each up in
// the table (4.5 s for 2,000 of 50,000 employees). The outer joins' rows
// without a line join no entry, those without a run of the year are
// dropped by the year's test.
ISQLClausePtr RunLines(const QString& tempTable, const QString& alias)
{
    const ISQLClausePtr runOfLine = C<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"));
    if (tempTable.isEmpty())
        return C<TSQLInnerJoinClause>(C<TSQLTableClause>(QStringLiteral("PT_Process A")), C<TSQLTableClause>(QStringLiteral("PT_TRANS B")), runOfLine);
    return C<TSQLLeftOuterJoinClause>(C<TSQLLeftOuterJoinClause>(C<TSQLTableClause>(QStringLiteral("%s ") + alias, QStringList { tempTable }),
                                          C<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
                                          C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                                              C<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(QStringLiteral("AL"))),
                                              C<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), alias + QStringLiteral(".Code")) })),
        C<TSQLTableClause>(QStringLiteral("PT_Process A")), runOfLine);
}

// A tax code that is set: neither missing nor empty.
ISQLClausePtr HasTaxCode(const QString& column)
{
    return C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLNullPredicate>(column, true), C<TSQLNotEqualsPredicate>(column, TValueString::New(QString())) });
}

// Every allowance row with a tax code, not summed: opening balances (month 0)
// and the allowances of runs that computed the normal or additional monthly
// tax deduction or count for the EA form (or carry the process flag). The
// two parts are joined with UNION ALL: two equal allowances of one month are
// two payments and both count.
ISQLClausePtr AllowancesQuery(int payYear, const QString& tempTable)
{
    const auto opening = TSQLSelectClause::New();
    opening->AddField(QStringLiteral("0"), QStringLiteral("PayMonth"))
        .AddField(QStringLiteral("0"), QStringLiteral("ProcessAttr"))
        .AddField(QStringLiteral("A.Employee"))
        .AddField(QStringLiteral("A.Amount"))
        .AddField(QStringLiteral("0"), QStringLiteral("ContribAttr"))
        .AddField(QStringLiteral("A.PICode"), QStringLiteral("TaxCode"))
        .AddFrom(WithEmployees(C<TSQLTableClause>(QStringLiteral("PT_TRANS_OB A")), tempTable, QStringLiteral("B"), QStringLiteral("A.Employee")));
    opening->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear)),
        C<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(QStringLiteral("AL"))), HasTaxCode(QStringLiteral("A.PICode")) }));

    const ISQLClausePtr runs = C<TSQLInnerJoinClause>(RunLines(tempTable, QStringLiteral("C")), C<TSQLTableClause>(QStringLiteral("PT_AL D")),
        C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { C<TSQLEqualsPredicate>(QStringLiteral("B.TransKey"), QStringLiteral("D.TransKey")),
            C<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(QStringLiteral("AL"))) }));
    const auto paid = TSQLSelectClause::New();
    paid->AddField(QStringLiteral("A.PayMonth"))
        .AddField(QStringLiteral("A.Attr"), QStringLiteral("ProcessAttr"))
        .AddField(QStringLiteral("B.Employee"))
        .AddField(QStringLiteral("B.Amount"))
        .AddField(QStringLiteral("B.ContribAttr"))
        .AddField(QStringLiteral("D.TaxCode"))
        .AddFrom(runs);
    paid->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear)),
        C<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("A.Attr"), 1),
            TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("B.ContribAttr"), cb_PCB_Normal | cb_PCB_Additional | cb_EA) }),
        HasTaxCode(QStringLiteral("D.TaxCode")) }));

    const auto query = std::make_shared<TSQLTextClauses>();
    // All rows of one employee together, month by month.
    query->Add(opening).Add(QStringLiteral("UNION ALL")).Add(paid).Add(QStringLiteral("ORDER BY 3, 1"));
    return query;
}

} // namespace

void TTaxExemptionDB::ForEachEmployee(const IDBConnectionPtr& connection, int payYear, const QString& tempTable,
    const std::function<void(TTaxExemptionRels&)>& take)
{
    TTaxExemptionRelBuilder builder;
    const ITaxExemptionRelVisitorPtr calculator = TTaxExemptionRelCalculator::New(NewPayrollProcessorFactory_MY(payYear)->NewTaxItemsProcessor_Allowance());
    const auto finish = [&] {
        TTaxExemptionRels rels = builder.TakeRels();
        for (const auto& rel : rels)
            rel->Accept(*calculator);
        if (!rels.empty())
            take(rels);
    };

    // One employee at a time; codes the database holds equal (by trailing
    // blanks) come together and are read as one group, still told apart.
    TEmployeeGroups groups;
    const IDSPtr ds = connection->Open(AllowancesQuery(payYear, tempTable));
    const IDSFieldPtr monthField = ds->FieldByName(QStringLiteral("PayMonth")), processField = ds->FieldByName(QStringLiteral("ProcessAttr")),
                      employeeField = ds->FieldByName(QStringLiteral("Employee")), amountField = ds->FieldByName(QStringLiteral("Amount")),
                      contribField = ds->FieldByName(QStringLiteral("ContribAttr")), codeField = ds->FieldByName(QStringLiteral("TaxCode"));
    for (; !ds->Eof(); ds->Next()) {
        const QString employee = employeeField->AsString();
        if (groups.Begins(employee))
            finish();
        const QString code = codeField->AsString();
        const int month = monthField->AsInteger();
        const Currency amount = amountField->AsCurrency();
        TTaxExemptionRel& rel = builder.New(employee, code);
        rel.SetEmployee(employee);
        TTaxExemptionData& data = rel.Data();
        data.SetCode(code);
        if (month == 0) {
            // Several opening rows of one code are several amounts: all count.
            data.SetBF(data.BF() + amount);
            continue;
        }
        TTaxExemptionItem& item = data.GetItems(month);
        const TProcessAttribute process(processField->AsInteger());
        if (process.FBug5434 || TPayroll_Contrib_MY(contribField->AsInteger()).GetPCB_Normal())
            item.SetValueN(item.ValueN() + amount);
        else
            item.SetValueA(item.ValueA() + amount);
    }
    finish();
}

TTaxExemptionRels TTaxExemptionDB::Get(const IDBConnectionPtr& connection, int payYear, const QString& tempTable)
{
    TTaxExemptionRels all;
    ForEachEmployee(connection, payYear, tempTable, [&](TTaxExemptionRels& rels) { std::move(rels.begin(), rels.end(), std::back_inserter(all)); });
    return all;
}

namespace {

// The months' exempt amounts; the brought-forward one is not the year's.
Currency AllowableOfYear(const TTaxExemptionData& data)
{
    Currency total;
    for (int m = 1; m <= 12; ++m)
        total += data.GetItems(m).Allowable();
    return total;
}

} // namespace

IMemDataSetPtr TTaxExemptionDB::GetAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable)
{
    const TTaxFiguresColumns columns = TaxFiguresColumns(connection, QStringLiteral("PT_AL"));
    const auto amount = [&](const QString& name) { return columns.Amount(name); };

    const IMemDataSetPtr ds = columns.NewDS(QStringLiteral("TaxCode"));
    ds->AddField(amount(QStringLiteral("BF")));
    ds->AddField(amount(QStringLiteral("AllowableBF")));
    for (int m = 1; m <= 12; ++m)
        for (const char* suffix : { "ValueN", "ValueA", "LastAccum", "AllowableN", "AllowableA" })
            ds->AddField(amount(QStringLiteral("M%1%2").arg(m).arg(QString::fromLatin1(suffix))));
    ds->AddField(amount(QStringLiteral("TotalValue")));
    ds->AddField(amount(QStringLiteral("TotalAllowable")));

    ForEachEmployee(connection, payYear, tempTable, [&](TTaxExemptionRels& rels) {
        for (const auto& rel : rels) {
            TTaxExemptionData& data = rel->Data();
            ds->Append();
            ds->SetValue(QStringLiteral("Employee"), rel->Employee());
            ds->SetValue(QStringLiteral("Code"), data.Code());
            ds->SetValue(QStringLiteral("BF"), data.BF());
            ds->SetValue(QStringLiteral("AllowableBF"), data.AllowableBF());
            Currency totalValue;
            for (int m = 1; m <= 12; ++m) {
                const TTaxExemptionItem& item = data.GetItems(m);
                ds->SetValue(QStringLiteral("M%1ValueN").arg(m), item.ValueN());
                ds->SetValue(QStringLiteral("M%1ValueA").arg(m), item.ValueA());
                ds->SetValue(QStringLiteral("M%1LastAccum").arg(m), item.LastAccum());
                ds->SetValue(QStringLiteral("M%1AllowableN").arg(m), item.AllowableN());
                ds->SetValue(QStringLiteral("M%1AllowableA").arg(m), item.AllowableA());
                totalValue += item.Value();
            }
            ds->SetValue(QStringLiteral("TotalValue"), totalValue);
            ds->SetValue(QStringLiteral("TotalAllowable"), AllowableOfYear(data));
        }
    });
    ds->First();
    return ds;
}

IMemDataSetPtr TTaxExemptionDB::GetTotalsAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable)
{
    const TTaxFiguresColumns columns = TaxFiguresColumns(connection, QStringLiteral("PT_AL"));
    const IMemDataSetPtr ds = columns.NewDS(QStringLiteral("TaxCode"));
    ds->AddField(columns.Amount(QStringLiteral("TotalAllowable")));
    ForEachEmployee(connection, payYear, tempTable, [&](TTaxExemptionRels& rels) {
        for (const auto& rel : rels) {
            TTaxExemptionData& data = rel->Data();
            ds->Append();
            ds->SetValue(0, rel->Employee());
            ds->SetValue(1, data.Code());
            ds->SetValue(2, AllowableOfYear(data));
        }
    });
    ds->First();
    return ds;
}
