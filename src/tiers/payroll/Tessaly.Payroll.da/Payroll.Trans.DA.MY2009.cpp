/*
 * Builds the selects that load an employee's earlier pay figures for a pay run, and the parameters
 * for them. The selects use named markers: the year's earlier months are found through :PayYear
 * and :PayMonth, the earlier runs of the run's own month through :PRKey, the employee through
 * :Code. TDI_PaySheet_YTD starts from a run key, looks up its year and month and sets them under
 * those names. The helpers at the top assume certain table aliases, which the selects must keep
 * to.
 */
#include "Payroll.Trans.DA.MY2009.h"

#include "DataAccess.Catalog.h"
#include "Payroll.Trans.DA.MY2016.h"
#include "Values.h"

namespace {

std::shared_ptr<TSQLTableClause> YTDTable(const char* text)
{
    return std::make_shared<TSQLTableClause>(QLatin1String(text));
}

// A plain string on the right is SQL text, a column or a marker such as :Code; a constant has to
// be wrapped, as with TValueString::New, to be taken as a value.
ISQLClausePtr YTDEquals(const char* left, TSQLOperand right)
{
    return std::make_shared<TSQLEqualsPredicate>(QLatin1String(left), std::move(right));
}

ISQLClausePtr YTDJoin(const ISQLClausePtr& left, const ISQLClausePtr& right, const ISQLClausePtr& on)
{
    return std::make_shared<TSQLInnerJoinClause>(left, right, on);
}

ISQLClausePtr YTDAll(std::initializer_list<ISQLClausePtr> conditions)
{
    return std::make_shared<TSQLAndBooleanExpr>(conditions);
}

// The item types and the column each is summed into.
struct TYTDTaxColumn {
    const char* Type;
    const char* Alias;
};
// Each row yields a summed column and an entry in the IN list of TDI_LoadInfo_YTD_Tax, so its
// select takes up a new type from here alone.
constexpr TYTDTaxColumn YTDTaxColumns[] = {
    { "WP", "YTD_Remun_Normal" },
    { "AP", "YTD_Remun_Additional" },
    { "EW", "YTD_EPF_Normal" },
    { "EA", "YTD_EPF_Additional" },
    { "PC", "YTD_PCB_Normal" },
    { "PA", "YTD_PCB_Additional" },
    { "ZA", "YTD_Zakat" },
    { "TX", "YTD_Tax_Exempted_Allowance" },
    { "XC", "YTD_Tax_Exempted_Compensation" },
};

// Runs of the run's pay year in an earlier month (alias of PT_PROCESS given).
ISQLClausePtr EarlierMonths(const char* process)
{
    // For a run of March 2024 this takes January and February 2024. A January run has no earlier
    // months, and the year before is not reached.
    const QString p = QLatin1String(process);
    return YTDAll({ std::make_shared<TSQLEqualsPredicate>(p + QStringLiteral(".PayYear"), ":PayYear"),
        std::make_shared<TSQLLessThanPredicate>(p + QStringLiteral(".PayMonth"), ":PayMonth") });
}

// The period (PayYear * 100 + PayMonth) of the run ":PRKey".
ISQLSelectClausePtr PeriodOfRun()
{
    auto s = TSQLSelectClause::New();
    s->AddField("PayYear * 100 + PayMonth").AddFrom(YTDTable("PT_PROCESS"));
    s->SetWhere(YTDEquals("PRKey", ":PRKey"));
    return s;
}

// Runs of the same period as ":PRKey" with a smaller key (alias given).
ISQLClausePtr EarlierRunsOfMonth(const char* process)
{
    // Within a month the key gives the order: with runs 40, 41 and 45 of one month and :PRKey 45,
    // runs 40 and 41 are taken and the run itself stays out. These runs and those of EarlierMonths
    // don't overlap, so no line counts in both the year's and the month's figures.
    const QString p = QLatin1String(process);
    return YTDAll({ std::make_shared<TSQLEqualsPredicate>(p + QStringLiteral(".PayYear * 100 + ") + p + QStringLiteral(".PayMonth"), PeriodOfRun()),
        std::make_shared<TSQLLessThanPredicate>(p + QStringLiteral(".PRKey"), ":PRKey") });
}

ISQLClausePtr WithTaxCode()
{
    return YTDAll({ std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("B.TaxCode"), TValueString::New(QString())),
        std::make_shared<TSQLNullPredicate>(QStringLiteral("B.TaxCode"), true) });
}

ISQLClausePtr AllowancesWithRuns()
{
    // Sets the aliases for both allowance selects: A the item, B its PT_AL row, C the run. That is
    // why they pass C to the period conditions, and why WithTaxCode can name B.
    return YTDJoin(YTDJoin(YTDTable("PT_TRANS A"), YTDTable("PT_AL B"), YTDEquals("A.TransKey", "B.TransKey")), YTDTable("PT_PROCESS C"),
        YTDEquals("A.PRKey", "C.PRKey"));
}

// The bonus or director-fee lines of the month's earlier runs, with the pay
// year they belong to.
ISQLSelectClausePtr ToDateRemunerationOf(const char* type, const char* table)
{
    auto s = TSQLSelectClause::New();
    // These six columns must stay in the order of the first part of the union in
    // TDI_LoadInfo_ToDate_Remuneration, as a union matches by position.
    for (const char* column : { "B.PIType", "B.PICode", "B.Employee", "B.Amount", "B.ContribAttr", "C.PayYear" })
        s->AddField(QLatin1String(column));
    s->AddFrom(YTDJoin(YTDJoin(YTDTable("PT_PROCESS A"), YTDTable("PT_TRANS B"), YTDEquals("A.PRKey", "B.PRKey")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { QLatin1String(table) }),
        YTDAll({ YTDEquals("B.TransKey", "C.TransKey"), YTDEquals("B.PIType", TValueString::New(QLatin1String(type))) })));
    s->SetWhere(YTDAll({ YTDEquals("B.Employee", ":Code"), EarlierRunsOfMonth("A") }));
    return s;
}

} // namespace

ISQLSelectClausePtr TDI_LoadInfo_YTD_Tax::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.Employee");
    QStringList types;
    for (const TYTDTaxColumn& c : YTDTaxColumns) {
        types << QLatin1String(c.Type);
        // Each column sums the amount where the type matches and 0 elsewhere: an EW item of 500
        // adds 500 to YTD_EPF_Normal and 0 to the other eight.
        s->AddField(std::make_shared<TSQLField_Aggregate_Sum>(
                        ISQLClausePtr(std::make_shared<TSQLSimpleCaseClause>(QStringLiteral("A.PIType"), QStringLiteral("'%1'").arg(QLatin1String(c.Type)),
                            QStringLiteral("A.Amount"), QStringLiteral("0")))),
            QLatin1String(c.Alias));
    }
    s->AddFrom(YTDJoin(YTDTable("PT_TRANS A"), YTDTable("PT_PROCESS B"), YTDEquals("A.PRKey", "B.PRKey")));
    // The type list doesn't change the sums, but without it an employee with only other items
    // would get a row of zeros instead of no row.
    s->SetWhere(YTDAll({ std::make_shared<TSQLINPredicate>(QStringLiteral("A.PIType"), types), EarlierMonths("B"), YTDEquals("A.Employee", ":Code") }));
    s->AddGroupBy("A.Employee");
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_YTD_Tax_Deduction::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.Employee").AddField("A.PICode");
    s->AddField(std::make_shared<TSQLField_Aggregate_Sum>("A.Amount"), "Amount");
    s->AddFrom(YTDJoin(YTDTable("PT_TRANS A"), YTDTable("PT_PROCESS B"), YTDEquals("A.PRKey", "B.PRKey")));
    s->SetWhere(YTDAll({ YTDEquals("A.Employee", ":Code"), YTDEquals("A.PIType", TValueString::New(QStringLiteral("TD"))),
        std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("A.PICode"), TValueString::New(QStringLiteral("ZAKAT"))), EarlierMonths("B") }));
    s->AddGroupBy("A.Employee").AddGroupBy("A.PICode");
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_YTD_Opening_Balance::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    for (const char* column : { "Employee", "PIType", "PICode", "Amount" })
        s->AddField(QLatin1String(column));
    s->AddFrom(YTDTable("PT_TRANS_OB"));
    // Opening balances are kept by year and not by run, so no run is joined and :PayMonth plays no
    // part. The rows come unsummed.
    s->SetWhere(YTDAll({ YTDEquals("PayYear", ":PayYear"), YTDEquals("Employee", ":Code") }));
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_YTD_Allowance_TaxCode::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    s->AddField("A.Employee").AddField("B.TaxCode");
    s->AddField(std::make_shared<TSQLField_Aggregate_Sum>("B.Amount"), "Amount");
    s->AddFrom(AllowancesWithRuns());
    s->SetWhere(YTDAll({ YTDEquals("A.PIType", TValueString::New(QStringLiteral("AL"))), WithTaxCode(), YTDEquals("A.Employee", ":Code"),
        EarlierMonths("C") }));
    s->AddGroupBy("A.Employee").AddGroupBy("B.TaxCode");
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_ToDate_Allowance_TaxCode::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    // Unlike the year's select this gives one row for each line, since a line carries its own
    // ContribAttr, which a sum over the tax code would lose.
    for (const char* column : { "A.Employee", "B.TaxCode", "A.Amount", "A.ContribAttr" })
        s->AddField(QLatin1String(column));
    s->AddFrom(AllowancesWithRuns());
    s->SetWhere(YTDAll({ YTDEquals("A.PIType", TValueString::New(QStringLiteral("AL"))), WithTaxCode(), YTDEquals("A.Employee", ":Code"),
        EarlierRunsOfMonth("C") }));
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_ToDate_Remuneration::GetSQL() const
{
    auto items = TSQLSelectClause::New();
    for (const char* column : { "B.PIType", "B.PICode", "B.Employee", "B.Amount", "B.ContribAttr" })
        items->AddField(QLatin1String(column));
    // Typed, so that the union takes the bonus year's type.
    items->AddField("CAST(NULL AS INTEGER)", "PayYear");
    items->AddFrom(YTDJoin(YTDTable("PT_PROCESS A"), YTDTable("PT_TRANS B"), YTDEquals("A.PRKey", "B.PRKey")));
    // BO and DT are not in the list: their lines come from the two other parts of the union, with
    // a pay year, and would otherwise be there twice.
    items->SetWhere(YTDAll({ std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"),
                                 QStringList { "WA", "AL", "OT", "CO", "PL", "CP", "DE", "UL", "TB" }),
        YTDEquals("B.Employee", ":Code"), EarlierRunsOfMonth("A") }));

    auto parts = std::make_shared<TSQLTextClauses>();
    // UNION ALL keeps equal lines. Two OT lines of 50 that agree in every column both stay, where
    // a plain UNION would fold them into one and lose 50.
    parts->Add(QStringLiteral("(")).Add(items).Add(QStringLiteral("UNION ALL")).Add(ToDateRemunerationOf("BO", "PT_BO"));
    parts->Add(QStringLiteral("UNION ALL")).Add(ToDateRemunerationOf("DT", "PT_DT")).Add(QStringLiteral(") T_RESULT"));
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(parts);
    return s;
}

ISQLSelectClausePtr TDI_LoadInfo_ToDate_AutoTrans_TaxDeduction::GetSQL() const
{
    auto s = TSQLSelectClause::New();
    for (const char* column : { "B.Employee", "B.PICode", "B.Amount", "C.Attr" })
        s->AddField(QLatin1String(column));
    s->AddFrom(YTDJoin(YTDJoin(YTDTable("PT_PROCESS A"), YTDTable("PT_TRANS B"), YTDEquals("A.PRKey", "B.PRKey")), YTDTable("PT_TD C"),
        YTDAll({ YTDEquals("B.TransKey", "C.TransKey"), YTDEquals("B.PIType", TValueString::New(QStringLiteral("TD"))) })));
    s->SetWhere(YTDAll({ EarlierRunsOfMonth("A"), YTDEquals("B.Employee", ":Code"), YTDEquals("C.AutoPost", TValueInteger::New(1)) }));
    return s;
}

void TDI_PaySheet_YTD::CreateParam(const IDBConnectionPtr& connection, const TDBParams& master, TDBParams& params) const
{
    TDBParams run;
    CopyPRKey(master, run);
    // The result of Find is used at once, so CopyPRKey has to have put PRKey into run by now.
    const int64_t prKey = run.Find(QStringLiteral("PRKey"))->AsInt64();
    auto s = TSQLSelectClause::New();
    s->AddField("PayYear").AddField("PayMonth").AddFrom(YTDTable("PT_PROCESS"));
    s->SetWhere(YTDEquals("PRKey", TValueInt64::New(prKey)));
    // A key without a run leaves both at 0, and the parameters are set all the same.
    int year = 0, month = 0;
    if (const IDSPtr ds = connection->Open(s); !ds->Eof()) {
        year = ds->FieldByName(QStringLiteral("PayYear"))->AsInteger();
        month = ds->FieldByName(QStringLiteral("PayMonth"))->AsInteger();
    }
    params.Set(QStringLiteral("PRKey"), prKey);
    CopyCode(master, params);
    params.Set(QStringLiteral("PayYear"), year);
    params.Set(QStringLiteral("PayMonth"), month);
}

const std::vector<QString>& YTDDataItemNames()
{
    // Payroll.Trans.DA.YTD.Names.inc is expanded twice, here for the names and in YTDFactories for
    // the classes, so both lists have the same length and order. TESSALY_NAME is undefined after
    // each include because the two definitions differ.
    static const std::vector<QString> names {
#define TESSALY_NAME(name, cls) QStringLiteral(name),
#include "Payroll.Trans.DA.YTD.Names.inc"
#undef TESSALY_NAME
    };
    return names;
}

namespace {
std::vector<IDataItemFactoryPtr> YTDFactories()
{
    return {
#define TESSALY_NAME(name, cls) std::make_shared<cls>(),
#include "Payroll.Trans.DA.YTD.Names.inc"
#undef TESSALY_NAME
    };
}

const TRegistrationUnit kYTDUnit([] { TDataItemFactoryCatalog::Register(YTDDataItemNames(), YTDFactories()); },
    [] { TDataItemFactoryCatalog::UnRegister(YTDDataItemNames()); });
} // namespace
