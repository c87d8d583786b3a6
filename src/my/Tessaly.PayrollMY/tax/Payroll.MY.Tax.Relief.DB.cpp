#include "Payroll.MY.Tax.Relief.DB.h"

#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "DB.Connection.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.DS.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.MY.Tax.Relief.Calculator.h"
#include "Payroll.ResStr.PayRun.h"
#include "SQL.Clauses.h"

namespace {

const QStringList NoReliefCodes { QStringLiteral("ZAKAT"), QStringLiteral("LEVY"), QStringLiteral("DEPARTURE.LEVY") };
// EPF on normal and on additional remuneration (not on bonus or director's fee).
const QStringList EPFTypes { QStringLiteral("EW"), QStringLiteral("EA") };
const QString TaxCategoryCode = QStringLiteral("TDP.TaxCategory");
const QString EPFCode = QStringLiteral("EPF");

template <class T, class... A>
ISQLClausePtr C(A&&... a)
{
    return std::make_shared<T>(std::forward<A>(a)...);
}

// The relation "left" joined with the employees of the temporary table, when one is named.
ISQLClausePtr WithEmployees(ISQLClausePtr left, const QString& tempTable, const QString& alias, const QString& employeeColumn)
{
    if (tempTable.isEmpty())
        return left;
    return C<TSQLInnerJoinClause>(std::move(left), C<TSQLTableClause>(QStringLiteral("%s ") + alias, QStringList { tempTable }),
        C<TSQLEqualsPredicate>(employeeColumn, alias + QStringLiteral(".Code")));
}

// The runs A and their rows B of detail (PT_TRANS, PT_Info), of the
// employees of the temporary table C when one is named. Those are reached
// through an index: the lines of the types (of PT_TRANS) by its index on
// PIType and Employee, then their runs; else each run and employee his row
// by detail's index on PRKey and Employee. Joined inside, the engine walked
// every row of the year (of a type) and looked each up in C (6 s for 2,000
// of 50,000 employees). The caller's WHERE drops the outer joins' rows
// without a row or a run of the year (RunRow).
ISQLClausePtr Runs(const QString& detail, const QString& tempTable, const QStringList& types = {})
{
    const ISQLClausePtr runOfRow = C<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"));
    const ISQLClausePtr ofEmployee = C<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), QStringLiteral("C.Code"));
    if (tempTable.isEmpty())
        return C<TSQLInnerJoinClause>(C<TSQLTableClause>(QStringLiteral("PT_Process A")), C<TSQLTableClause>(detail + QStringLiteral(" B")), runOfRow);
    if (types.isEmpty())
        return C<TSQLLeftOuterJoinClause>(C<TSQLTableClause>(QStringLiteral("PT_Process A CROSS JOIN %s C"), QStringList { tempTable }),
            C<TSQLTableClause>(detail + QStringLiteral(" B")), C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { runOfRow, ofEmployee }));
    // (Spelt as an OR of a type and the employee each, the join cost 30 s.)
    const ISQLClausePtr lines
        = C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { C<TSQLINPredicate>(QStringLiteral("B.PIType"), types), ofEmployee });
    return C<TSQLLeftOuterJoinClause>(C<TSQLLeftOuterJoinClause>(C<TSQLTableClause>(QStringLiteral("%s C"), QStringList { tempTable }),
                                          C<TSQLTableClause>(detail + QStringLiteral(" B")), lines),
        C<TSQLTableClause>(QStringLiteral("PT_Process A")), runOfRow);
}

// The year's runs of Runs, with a row B when a temporary table is named.
ISQLClausePtr RunRow(int payYear, const QString& tempTable)
{
    const ISQLClausePtr year = C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear));
    if (tempTable.isEmpty())
        return year;
    return C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> { year, C<TSQLNullPredicate>(QStringLiteral("B.PRKey"), true) });
}

// Opening balances and runs of the year, EPF and reliefs, summed per month,
// employee and code (deductions are stored negative: the runs' amounts are
// negated).
ISQLClausePtr AmountsQuery(int payYear, const QString& tempTable)
{
    const auto openingEPF = TSQLSelectClause::New();
    openingEPF->AddField(QStringLiteral("0"), QStringLiteral("PayMonth"))
        .AddField(QStringLiteral("A.Employee"))
        .AddField(QStringLiteral("CAST('EPF' AS VARCHAR(20))"), QStringLiteral("PICode"))
        .AddField(C<TSQLField_Aggregate_Sum>(QStringLiteral("A.Amount")), QStringLiteral("Amount"))
        .AddFrom(WithEmployees(C<TSQLTableClause>(QStringLiteral("PT_TRANS_OB A")), tempTable, QStringLiteral("B"), QStringLiteral("A.Employee")))
        .AddGroupBy(QStringLiteral("A.Employee"));
    openingEPF->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear)), C<TSQLINPredicate>(QStringLiteral("A.PIType"), EPFTypes) }));

    const auto openingReliefs = TSQLSelectClause::New();
    openingReliefs->AddField(QStringLiteral("0"), QStringLiteral("PayMonth"))
        .AddField(QStringLiteral("A.Employee"))
        .AddField(QStringLiteral("A.PICode"))
        .AddField(C<TSQLField_Aggregate_Sum>(QStringLiteral("A.Amount")), QStringLiteral("Amount"))
        .AddFrom(WithEmployees(C<TSQLTableClause>(QStringLiteral("PT_TRANS_OB A")), tempTable, QStringLiteral("B"), QStringLiteral("A.Employee")))
        .AddGroupBy(QStringLiteral("A.Employee"))
        .AddGroupBy(QStringLiteral("A.PIType"))
        .AddGroupBy(QStringLiteral("A.PICode"));
    openingReliefs->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear)),
        C<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(QStringLiteral("TD"))),
        C<TSQLINPredicate>(QStringLiteral("A.PICode"), NoReliefCodes, true) }));

    const auto runEPF = TSQLSelectClause::New();
    runEPF->AddField(QStringLiteral("A.PayMonth"))
        .AddField(QStringLiteral("B.Employee"))
        .AddField(QStringLiteral("CAST('EPF' AS VARCHAR(20))"), QStringLiteral("PICode"))
        .AddField(C<TSQLField_Aggregate_Sum>(QStringLiteral("-B.Amount")), QStringLiteral("Amount"))
        .AddFrom(Runs(QStringLiteral("PT_TRANS"), tempTable, EPFTypes))
        .AddGroupBy(QStringLiteral("A.PayMonth"))
        .AddGroupBy(QStringLiteral("B.Employee"));
    runEPF->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear)), C<TSQLINPredicate>(QStringLiteral("B.PIType"), EPFTypes) }));

    const auto runReliefs = TSQLSelectClause::New();
    runReliefs->AddField(QStringLiteral("A.PayMonth"))
        .AddField(QStringLiteral("B.Employee"))
        .AddField(QStringLiteral("B.PICode"))
        .AddField(C<TSQLField_Aggregate_Sum>(QStringLiteral("-B.Amount")), QStringLiteral("Amount"))
        .AddFrom(Runs(QStringLiteral("PT_TRANS"), tempTable, { QStringLiteral("TD") }))
        .AddGroupBy(QStringLiteral("A.PayMonth"))
        .AddGroupBy(QStringLiteral("B.Employee"))
        .AddGroupBy(QStringLiteral("B.PICode"));
    runReliefs->SetWhere(C<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        C<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(payYear)),
        C<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(QStringLiteral("TD"))),
        C<TSQLINPredicate>(QStringLiteral("B.PICode"), NoReliefCodes, true) }));

    // Each part's rows are one per month, employee and code, and a row the
    // parts share would set one value twice: UNION ALL, without the sort
    // that would look for them.
    const auto query = std::make_shared<TSQLTextClauses>();
    query->Add(openingEPF)
        .Add(QStringLiteral("UNION ALL"))
        .Add(openingReliefs)
        .Add(QStringLiteral("UNION ALL"))
        .Add(runEPF)
        .Add(QStringLiteral("UNION ALL"))
        .Add(runReliefs);
    return query;
}

// The year's runs of each employee (PT_Info): kind 1 rows beside the amounts
// (kind 0) of AmountsQuery, all of one employee together, in the order the
// relations are made in (amounts by month and code, then the runs by key).
// A run row holds its tax category in PICode and whether it computed the
// normal or the additional monthly tax deduction (contribution bits 4 and
// 64) in CalcTax.
ISQLClausePtr ByEmployeeQuery(int payYear, const QString& tempTable)
{
    const auto runs = TSQLSelectClause::New();
    runs->AddField(QStringLiteral("1"))
        .AddField(QStringLiteral("A.PayMonth"))
        .AddField(QStringLiteral("B.Employee"))
        .AddField(QStringLiteral("B.TaxCategory"))
        .AddField(QStringLiteral("0"))
        .AddField(QStringLiteral("A.PRKey"))
        .AddField(QStringLiteral("A.IsMonthEnd"))
        .AddField(QStringLiteral("CASE WHEN BIN_AND(A.ContribAttr, 68) <> 0 THEN 1 ELSE 0 END"))
        .AddFrom(Runs(QStringLiteral("PT_Info"), tempTable));
    runs->SetWhere(RunRow(payYear, tempTable));

    const auto query = std::make_shared<TSQLTextClauses>();
    query->Add(QStringLiteral("SELECT 0 AS Kind, R.PayMonth, R.Employee, R.PICode, R.Amount, 0 AS PRKey, 0 AS IsMonthEnd, 0 AS CalcTax FROM ("))
        .Add(AmountsQuery(payYear, tempTable))
        .Add(QStringLiteral(") R UNION ALL"))
        .Add(runs)
        .Add(QStringLiteral("ORDER BY 3, 1, 6, 2, 4"));
    return query;
}

// What the runs of the year say of one employee: his tax category of each
// month (when he has a run in one) and the months that computed the tax.
struct TEmployeeRuns {
    std::optional<TTaxCategoryData> Categories;
    std::vector<bool> CalcTax = std::vector<bool>(12, false);
};

} // namespace

void TTaxReliefDB::ForEachEmployee(const IDBConnectionPtr& connection, int payYear, const QString& tempTable,
    const std::function<void(TTaxReliefRels&)>& take, const std::function<void(const TTaxCategoryData&)>& categories)
{
    const std::unique_ptr<TTaxReliefRelBuilder> builder = TTaxReliefRelBuilderFactory::New(payYear);
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(payYear);

    std::optional<Currency> epfLimit;
    auto yearlyEPFLimit = [&] {
        if (!epfLimit) {
            try {
                epfLimit = factory->NewTaxParams()->GetEPFReliefYearly();
            } catch (const EAssertionFailed& e) {
                // The first statute year has no tax parameters: its EPF relief
                // cannot be capped, and guessing would print wrong forms.
                if (e.Text() == QStringLiteral("Not supported"))
                    RaiseResString(rc_TaxReliefsOfYearNeedTaxParameters, { payYear });
                throw;
            }
        }
        return *epfLimit;
    };

    // The relief processors keep no state: one per month serves every relation.
    const TTaxItemsProcessorFactory deduction = factory->NewTaxItemsProcessorFactory_Deduction();
    auto processors = std::make_shared<std::array<ITaxItemsProcessorPtr, 12>>();
    const ITaxReliefRelVisitorPtr calculator = TTaxReliefCalculatorFactory::New(payYear)([=](int month) {
        ITaxItemsProcessorPtr& p = processors->at(size_t(month - 1));
        if (!p)
            p = deduction(payYear, month);
        return p;
    });

    // One employee at a time: the database sorts equal codes together, and
    // codes it holds equal (by trailing blanks) are read as one group whose
    // members are still told apart exactly.
    TEmployeeGroups groups;
    std::map<QString, TEmployeeRuns> runs;
    const auto finish = [&] {
        for (auto& [employee, ofEmployee] : runs)
            if (ofEmployee.Categories) {
                if (categories)
                    categories(*ofEmployee.Categories);
                TTaxReliefData& data = builder->New(employee, TaxCategoryCode).DataOf(TaxCategoryCode);
                for (int m = 1; m <= 12; ++m)
                    data.GetItems(m).SetValue(
                        Currency::FromUnits(TPCBCategory::TaxCategoryOf(ofEmployee.Categories->DataOf(payYear * 100 + m)->TaxCategory())));
            }
        TTaxReliefRels rels = builder->TakeRels();
        for (const auto& rel : rels) {
            if (auto found = runs.find(rel->Employee()); found != runs.end())
                rel->SetCalcTax(found->second.CalcTax);
            rel->Accept(*calculator);
        }
        runs.clear();
        if (!rels.empty())
            take(rels);
    };

    const IDSPtr ds = connection->Open(ByEmployeeQuery(payYear, tempTable));
    const IDSFieldPtr kindField = ds->Field(0), monthField = ds->Field(1), employeeField = ds->Field(2), codeField = ds->Field(3),
                      amountField = ds->Field(4), prKeyField = ds->Field(5), monthEndField = ds->Field(6), calcTaxField = ds->Field(7);
    for (; !ds->Eof(); ds->Next()) {
        const QString employee = employeeField->AsString();
        if (groups.Begins(employee))
            finish();
        const int month = monthField->AsInteger();
        if (kindField->AsInteger() == 1) {
            TEmployeeRuns& ofEmployee = runs[employee];
            if (month < 1 || month > 12)
                continue;
            if (!ofEmployee.Categories)
                ofEmployee.Categories.emplace(employee, payYear, 12);
            ofEmployee.Categories->Take(payYear * 100 + month, prKeyField->AsInt64(), monthEndField->AsInteger() == 1, codeField->AsString());
            if (calcTaxField->AsInteger() == 1)
                ofEmployee.CalcTax[size_t(month - 1)] = true;
            continue;
        }
        const QString code = codeField->AsString();
        TTaxReliefRel& rel = builder->New(employee, code);
        TTaxReliefData& data = rel.DataOf(code);
        data.SetCode(code);
        if (code == EPFCode)
            data.SetYearlyLimit(yearlyEPFLimit());
        if (month != 0)
            data.GetItems(month).SetValue(amountField->AsCurrency());
        else
            data.SetBF(amountField->AsCurrency());
    }
    finish();
}

TTaxReliefRels TTaxReliefDB::Get(const IDBConnectionPtr& connection, int payYear, const QString& tempTable)
{
    TTaxReliefRels all;
    ForEachEmployee(connection, payYear, tempTable, [&](TTaxReliefRels& rels) { std::move(rels.begin(), rels.end(), std::back_inserter(all)); });
    return all;
}

namespace {

// The months' claimable amounts with their adjustments.
Currency ClaimableOfYear(const TTaxReliefData& data)
{
    Currency total;
    for (int m = 1; m <= 12; ++m) {
        const TTaxReliefItem& item = data.GetItems(m);
        total += item.Claimable() + item.LastAccumAdj();
    }
    return total;
}

// Each relief code of each employee, one employee at a time (the EPF and the
// tax category, which are none, left out).
void ForEachReliefCode(const IDBConnectionPtr& connection, int payYear, const QString& tempTable,
    const std::function<void(const QString& employee, const TTaxReliefData& data)>& row)
{
    TTaxReliefDB::ForEachEmployee(connection, payYear, tempTable, [&](TTaxReliefRels& rels) {
        for (const auto& rel : rels)
            for (const TTaxReliefData* data : rel->DataArray())
                if (!data->Code().isEmpty())
                    row(rel->Employee(), *data);
    });
}

} // namespace

IMemDataSetPtr TTaxReliefDB::GetAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable)
{
    const TTaxFiguresColumns columns = TaxFiguresColumns(connection, QStringLiteral("PT_TD"));
    const auto amount = [&](const QString& name) { return columns.Amount(name); };

    const IMemDataSetPtr ds = columns.NewDS(QStringLiteral("Code"));
    ds->AddField(amount(QStringLiteral("BF")));
    ds->AddField(amount(QStringLiteral("ClaimableBF")));
    for (int m = 1; m <= 12; ++m)
        for (const char* suffix : { "Value", "Claimable", "LastAccum", "LastAccumAdj" })
            ds->AddField(amount(QStringLiteral("M%1%2").arg(m).arg(QString::fromLatin1(suffix))));
    ds->AddField(amount(QStringLiteral("TotalValue")));
    ds->AddField(amount(QStringLiteral("TotalClaimable")));

    ForEachReliefCode(connection, payYear, tempTable, [&](const QString& employee, const TTaxReliefData& data) {
        ds->Append();
        ds->SetValue(QStringLiteral("Employee"), employee);
        ds->SetValue(QStringLiteral("Code"), data.Code());
        ds->SetValue(QStringLiteral("BF"), data.BF());
        ds->SetValue(QStringLiteral("ClaimableBF"), data.ClaimableBF());
        Currency totalValue;
        for (int m = 1; m <= 12; ++m) {
            const TTaxReliefItem& item = data.GetItems(m);
            ds->SetValue(QStringLiteral("M%1Value").arg(m), item.Value());
            ds->SetValue(QStringLiteral("M%1Claimable").arg(m), item.Claimable());
            ds->SetValue(QStringLiteral("M%1LastAccum").arg(m), item.LastAccum());
            ds->SetValue(QStringLiteral("M%1LastAccumAdj").arg(m), item.LastAccumAdj());
            totalValue += item.Value();
        }
        ds->SetValue(QStringLiteral("TotalValue"), totalValue);
        ds->SetValue(QStringLiteral("TotalClaimable"), ClaimableOfYear(data));
    });
    ds->First();
    return ds;
}

IMemDataSetPtr TTaxReliefDB::GetTotalsAsMemDS(const IDBConnectionPtr& connection, int payYear, const QString& tempTable)
{
    const TTaxFiguresColumns columns = TaxFiguresColumns(connection, QStringLiteral("PT_TD"));
    const IMemDataSetPtr ds = columns.NewDS(QStringLiteral("Code"));
    ds->AddField(columns.Amount(QStringLiteral("TotalClaimable")));
    ForEachReliefCode(connection, payYear, tempTable, [&](const QString& employee, const TTaxReliefData& data) {
        ds->Append();
        ds->SetValue(0, employee);
        ds->SetValue(1, data.Code());
        ds->SetValue(2, ClaimableOfYear(data));
    });
    ds->First();
    return ds;
}
