/*
 * Shapes the payroll code tables' rows and builds a month's pay sheets as one JSON text. The pay
 * sheets come in stages, each resting on the one before: the month's runs give the keys, a totals
 * query makes one sheet per run and employee and notes its position, and the detail queries append
 * their rows through those positions. Two constant tables, of totals and of details, drive the
 * queries, so a new pay-item type is mostly a new line in them.
 */
#include "Payroll.DataProvider.h"

#include <QtCore/QHash>

#include "App.Clock.h"
#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Payroll.AccessRight.h"
#include "SQL.Clauses.h"

TProviderRowShape TDataProvider_PR_Common::Shape() const
{
    return { { "attachments", "rowver", "payrate", "amount" }, { "isdefault", "isactive" }, { "contribattr" } };
}

void TDataProvider_PaySheet::CreateParams(std::vector<TDataProviderParam>& params)
{
    TDataProvider::CreateParams(params);
    // The defaults follow the application's clock, which can be overridden: on 20 April 2024 they
    // are Year 2024 and Month 4.
    const QDate today = TAppClock::Today().ToDate();
    params.push_back({ QStringLiteral("Year"), TVariant(today.year()) });
    params.push_back({ QStringLiteral("Month"), TVariant(today.month()) });
}

QString TDataProvider_PaySheet::AccessRight() const
{
    return QString::fromUtf16(ar_Open_Payroll);
}

namespace {

// Column is the alias of the sum, and ProviderRowJson lowers it to the JSON member, so "NetPay"
// goes out as "netpay".
struct TPaySheetTotal {
    const char* Column;
    const char* Codes; // one code, or several joined by commas
    bool Negated;
};

// A negated total flips the sign of the stored amounts: a DE amount of -50 gives a deduction of
// 50. PCB adds four codes into one figure.
const TPaySheetTotal kPaySheetTotals[] = {
    { "Wage", "WA", false }, { "Allowance", "AL", false }, { "Overtime", "OT", false }, { "Commission", "CO", false }, { "Claim", "CL", false },
    { "DirectorFee", "DT", false }, { "Bonus", "BO", false }, { "PaidLeave", "PL", false }, { "Compensation", "CP", false },
    { "AdvancePay", "AA", false }, { "Loan", "LO", true }, { "Deduction", "DE", true }, { "CP38", "TP", true }, { "UnpaidLeave", "UL", true },
    { "AdvanceDeduct", "AD", true }, { "EPFEmployee", "EE", true }, { "EPFEmployer", "ER", true }, { "SOCSOEmployee", "SE", true },
    { "SOCSOEmployer", "SR", true }, { "EISEmployee", "IE", true }, { "EISEmployer", "IR", true }, { "PCB", "PC,PA,PB,PD", true },
    { "GrossPay", "GP", false }, { "GrossDeduct", "GD", true }, { "Adjustment", "AJ", false }, { "NetPay", "NP", false },
    { "TaxBenefit", "TB", false }, { "OptionalTaxRelief", "TD", false }, { "Zakat", "ZA", true },
};

// Code picks the PT_TRANS rows, Table holds their details and Array names the sheet's member that
// receives them. Excluded must be in lower case, as ProviderRowJson compares lowered names.
struct TPaySheetDetail {
    const char* Code;
    const char* Table;
    const char* Array;
    QStringList Excluded;
    bool Contrib;
};

const std::vector<TPaySheetDetail>& PaySheetDetails()
{
    // Built on the first call and shared afterwards. AA and AD both read PT_AD, so only the code
    // in the join keeps advances paid apart from advances deducted.
    static const std::vector<TPaySheetDetail> details {
        { "WA", "PT_WA", "d_wages", { "prkey", "autopost", "employee", "rowver" }, true },
        { "AL", "PT_AL", "d_allowance", { "prkey", "autopost", "employee", "rowver" }, true },
        { "OT", "PT_OT", "d_overtime", { "prkey", "employee", "rowver" }, true },
        { "CO", "PT_CO", "d_commission", { "prkey", "autopost", "employee", "rowver" }, true },
        { "CL", "PT_CL", "d_claim", { "prkey", "employee", "rowver" }, false },
        { "DT", "PT_DT", "d_directorfee", { "prkey", "employee", "payyear", "arrear", "taxcategory", "ee_epfrate", "wages", "rowver" }, true },
        { "BO", "PT_BO", "d_bonus", { "prkey", "employee", "payyear", "arrear", "taxcategory", "ee_epfrate", "wages", "rowver" }, true },
        { "PL", "PT_PL", "d_paidleave", { "prkey", "employee", "rowver" }, true },
        { "CP", "PT_CP", "d_compensation", { "prkey", "employee", "rowver" }, true },
        { "AA", "PT_AD", "d_advancepaid", { "prkey", "employee", "sign", "rowver" }, false },
        { "LO", "PT_LO", "d_loan", { "prkey", "employee", "hr_lo_transno", "rowver" }, false },
        { "DE", "PT_DE", "d_deduction", { "prkey", "employee", "autopost", "rowver" }, true },
        { "TP", "PT_TP", "d_cp38", { "prkey", "employee", "rowver" }, false },
        { "UL", "PT_UL", "d_unpaidleave", { "prkey", "employee", "leavedockey", "rowver" }, true },
        { "AD", "PT_AD", "d_advancededuct", { "prkey", "employee", "sign", "rowver" }, false },
        { "TB", "PT_TB", "d_taxbenefit", { "prkey", "employee", "rowver" }, true },
        { "TD", "PT_TD", "d_taxdeduction", { "prkey", "autopost", "employee", "rowver" }, false },
    };
    return details;
}

// The text may carry an alias, as in "PT_TRANS B", which the joined columns then use as their
// prefix.
ISQLClausePtr PaySheetRelation(const QString& relation)
{
    return std::make_shared<TSQLTableClause>(relation);
}

} // namespace

QString TDataProvider_PaySheet::Get(const IDataSnapBrokerPtr& broker)
{
    // The names must match those that CreateParams adds.
    const int year = FindParam(QStringLiteral("Year"))->Value.AsInteger();
    const int month = FindParam(QStringLiteral("Month"))->Value.AsInteger();
    TJsonObject root = TJsonObject::object();
    root["year"] = year;
    root["month"] = month;
    // Filled completely before "paysheets" is added to the root, since adding a member may move
    // those already there and leave this reference dangling.
    TJsonObject& processes = root["processes"] = TJsonObject::array();
    const TProviderRowShape runShape { { "contribattr", "contribattrex", "rowver" }, { "ismonthend" }, {} };
    std::vector<int64_t> keys;
    const auto period = std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PayYear"), TValueInteger::New(year)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PayMonth"), TValueInteger::New(month)) });
    for (IDSPtr ds = ProviderSelect(broker, QStringLiteral("PT_PROCESS"), ProviderColumns(QStringLiteral("PT_Process"), { "contribattr", "contribattrex", "rowver" }), period);
         !ds->Eof(); ds->Next()) {
        processes.push_back(ProviderRowJson(*ds, runShape));
        keys.push_back(ds->FieldByName(QStringLiteral("PRKey"))->AsInt64());
    }
    TJsonObject& paysheets = root["paysheets"] = TJsonObject::array();
    // A month without runs still has both arrays, empty, and no IN predicate is built from an
    // empty list of keys.
    if (keys.empty())
        return ProviderText(root);

    // Read through the user's views: a restricted user's pay sheets are his
    // employees' only.
    const IDBConnectionPtr c = DataSnapReadConnection(*broker);
    auto sums = TSQLSelectClause::New();
    sums->AddField(QStringLiteral("A.PRKey")).AddField(QStringLiteral("B.Employee"));
    // Each total is a sum over a CASE, so one pass over the transactions gives them all. PCB
    // becomes SUM(CASE WHEN B.PIType IN (PC, PA, PB, PD) THEN -B.Amount ELSE 0 END), and an
    // employee with no such rows gets 0, not null.
    for (const TPaySheetTotal& t : kPaySheetTotals)
        sums->AddField(std::make_shared<TSQLField_Aggregate_Sum>(std::make_shared<TSQLSimpleCaseClause>(
                           std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), QString::fromLatin1(t.Codes).split(u',')),
                           TSQLOperand(t.Negated ? "-B.Amount" : "B.Amount"), TSQLOperand("0"))),
            QLatin1String(t.Column));
    // Being an inner join, it gives no sheet to an employee without transactions in the run.
    sums->AddFrom(std::make_shared<TSQLInnerJoinClause>(PaySheetRelation(QStringLiteral("PT_PROCESS A")), PaySheetRelation(QStringLiteral("PT_TRANS B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))));
    sums->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("A.PRKey"), keys));
    sums->AddGroupBy(QStringLiteral("A.PRKey")).AddGroupBy(QStringLiteral("B.Employee"));
    sums->AddOrderBy(QStringLiteral("A.PRKey")).AddOrderBy(QStringLiteral("B.Employee"));
    QHash<QString, size_t> byKey;
    for (IDSPtr ds = c->Open(sums); !ds->Eof(); ds->Next()) {
        TJsonObject sheet = ProviderRowJson(*ds, {});
        // Every array is made now, so a sheet without rows of some kind shows an empty array
        // rather than lacking the member.
        for (const auto& d : PaySheetDetails())
            sheet[d.Array] = TJsonObject::array();
        // The size before the push is the index the sheet is about to take: the first sheet gets
        // 0. The key joins run and employee, for example "12,E001".
        byKey.insert(QStringLiteral("%1,%2").arg(ds->Field(0)->AsInt64()).arg(ds->Field(1)->AsString()), paysheets.size());
        paysheets.push_back(std::move(sheet));
    }
    // One query per kind covers all the runs and employees; its rows are then dealt out to their
    // sheets.
    for (const auto& d : PaySheetDetails()) {
        auto detail = TSQLSelectClause::New();
        // These two come first so that Field(0) and Field(1) are the sheet's key whatever columns
        // the detail table has. The aliases keep them distinct from that table's own PRKey and
        // Employee.
        detail->AddField(QStringLiteral("A.PRKey"), QStringLiteral("T_PRKEY")).AddField(QStringLiteral("A.Employee"), QStringLiteral("T_EMPLOYEE"));
        for (const QString& col : ProviderColumns(QString::fromLatin1(d.Table)))
            detail->AddField(QStringLiteral("B.") + col);
        detail->AddFrom(std::make_shared<TSQLInnerJoinClause>(PaySheetRelation(QStringLiteral("PT_TRANS A")),
            PaySheetRelation(QStringLiteral("%1 B").arg(QLatin1String(d.Table))),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.TransKey"), QStringLiteral("B.TransKey")),
                std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(QString::fromLatin1(d.Code))) })));
        detail->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("A.PRKey"), keys));
        const TProviderRowShape shape { d.Excluded, {}, d.Contrib ? QStringList { "contribattr" } : QStringList {} };
        for (IDSPtr ds = c->Open(detail); !ds->Eof(); ds->Next()) {
            const auto it = byKey.constFind(QStringLiteral("%1,%2").arg(ds->Field(0)->AsInt64()).arg(ds->Field(1)->AsString()));
            // A detail whose run and employee got no sheet above has nowhere to go and is passed
            // over.
            if (it == byKey.constEnd())
                continue;
            // The two key columns serve only the lookup and stay out of the JSON; the sheet
            // already carries both values.
            TProviderRowShape withLinks = shape;
            withLinks.Excluded << QStringLiteral("t_prkey") << QStringLiteral("t_employee");
            paysheets[*it][d.Array].push_back(ProviderRowJson(*ds, withLinks));
        }
    }
    return ProviderText(root);
}
