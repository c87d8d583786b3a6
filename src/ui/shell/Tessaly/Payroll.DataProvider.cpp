#include "Payroll.DataProvider.h"

#include <QtCore/QHash>

#include "App.Clock.h"
#include "Payroll.AccessRight.h"

TProviderRowShape TDataProvider_PR_Common::Shape() const
{
    return { { "attachments", "rowver", "payrate", "amount" }, { "isdefault", "isactive" }, { "contribattr" } };
}

void TDataProvider_PaySheet::CreateParams(std::vector<TDataProviderParam>& params)
{
    TDataProvider::CreateParams(params);
    const QDate today = TAppClock::Today().ToDate();
    params.push_back({ QStringLiteral("Year"), TVariant(today.year()) });
    params.push_back({ QStringLiteral("Month"), TVariant(today.month()) });
}

QString TDataProvider_PaySheet::AccessRight() const
{
    return QString::fromUtf16(ar_Open_Payroll);
}

namespace {

struct TPaySheetTotal {
    const char* Column;
    const char* Codes; // one code, or several joined by commas
    bool Negated;
};

const TPaySheetTotal kPaySheetTotals[] = {
    { "Wage", "WA", false }, { "Allowance", "AL", false }, { "Overtime", "OT", false }, { "Commission", "CO", false }, { "Claim", "CL", false },
    { "DirectorFee", "DT", false }, { "Bonus", "BO", false }, { "PaidLeave", "PL", false }, { "Compensation", "CP", false },
    { "AdvancePay", "AA", false }, { "Loan", "LO", true }, { "Deduction", "DE", true }, { "CP38", "TP", true }, { "UnpaidLeave", "UL", true },
    { "AdvanceDeduct", "AD", true }, { "EPFEmployee", "EE", true }, { "EPFEmployer", "ER", true }, { "SOCSOEmployee", "SE", true },
    { "SOCSOEmployer", "SR", true }, { "EISEmployee", "IE", true }, { "EISEmployer", "IR", true }, { "PCB", "PC,PA,PB,PD", true },
    { "GrossPay", "GP", false }, { "GrossDeduct", "GD", true }, { "Adjustment", "AJ", false }, { "NetPay", "NP", false },
    { "TaxBenefit", "TB", false }, { "OptionalTaxRelief", "TD", false }, { "Zakat", "ZA", true },
};

struct TPaySheetDetail {
    const char* Code;
    const char* Table;
    const char* Array;
    QStringList Excluded;
    bool Contrib;
};

const std::vector<TPaySheetDetail>& PaySheetDetails()
{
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

QString PaySheetCodeList(const char* codes)
{
    QStringList quoted;
    for (const QString& c : QString::fromLatin1(codes).split(u','))
        quoted << u'\'' + c + u'\'';
    return quoted.join(u',');
}

} // namespace

QString TDataProvider_PaySheet::Get(const IDataSnapBrokerPtr& broker)
{
    const int year = FindParam(QStringLiteral("Year"))->Value.AsInteger();
    const int month = FindParam(QStringLiteral("Month"))->Value.AsInteger();
    const IDBConnectionPtr c = broker->GetConnection();
    TJsonObject root = TJsonObject::object();
    root["year"] = year;
    root["month"] = month;
    TJsonObject& processes = root["processes"] = TJsonObject::array();
    const TProviderRowShape runShape { { "contribattr", "contribattrex", "rowver" }, { "ismonthend" }, {} };
    std::vector<int64_t> keys;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT %1 FROM PT_PROCESS WHERE PayYear = ? AND PayMonth = ?")
                                 .arg(ProviderColumns(QStringLiteral("PT_Process"), { "contribattr", "contribattrex", "rowver" }).join(u',')),
             { year, month });
         !ds->Eof(); ds->Next()) {
        processes.push_back(ProviderRowJson(*ds, runShape));
        keys.push_back(ds->FieldByName(QStringLiteral("PRKey"))->AsInt64());
    }
    TJsonObject& paysheets = root["paysheets"] = TJsonObject::array();
    if (keys.empty())
        return ProviderText(root);

    // The runs' keys as bound marks; a restricted user's pay sheets are his
    // employees' only.
    QStringList marks;
    TDBParams params;
    for (size_t i = 0; i < keys.size(); ++i) {
        marks << QStringLiteral(":K%1").arg(i);
        params.Set(QStringLiteral("K%1").arg(i), TVariant(keys[i]));
    }
    const QString view = broker->GetSession() ? broker->GetSession()->EmployeeView() : QString();
    const QString mine = view.isEmpty() ? QString() : QStringLiteral(" AND B.Employee IN (SELECT Code FROM %1)").arg(view);
    QStringList sums;
    for (const TPaySheetTotal& t : kPaySheetTotals)
        sums << QStringLiteral("SUM(CASE WHEN B.PIType IN (%1) THEN %2B.Amount ELSE 0 END) AS %3")
                    .arg(PaySheetCodeList(t.Codes), t.Negated ? QStringLiteral("-") : QString(), QLatin1String(t.Column));
    QHash<QString, size_t> byKey;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT A.PRKey, B.Employee, %1 FROM PT_PROCESS A JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                            "WHERE A.PRKey IN (%2)%3 GROUP BY A.PRKey, B.Employee ORDER BY A.PRKey, B.Employee")
                                 .arg(sums.join(QStringLiteral(", ")), marks.join(u','), mine),
             params);
         !ds->Eof(); ds->Next()) {
        TJsonObject sheet = ProviderRowJson(*ds, {});
        for (const auto& d : PaySheetDetails())
            sheet[d.Array] = TJsonObject::array();
        byKey.insert(QStringLiteral("%1,%2").arg(ds->Field(0)->AsInt64()).arg(ds->Field(1)->AsString()), paysheets.size());
        paysheets.push_back(std::move(sheet));
    }
    for (const auto& d : PaySheetDetails()) {
        const QStringList columns = ProviderColumns(QString::fromLatin1(d.Table));
        QStringList qualified;
        for (const QString& col : columns)
            qualified << QStringLiteral("B.") + col;
        TDBParams detailParams = params;
        detailParams.Set(QStringLiteral("PIType"), TVariant(QString::fromLatin1(d.Code)));
        const TProviderRowShape shape { d.Excluded, {}, d.Contrib ? QStringList { "contribattr" } : QStringList {} };
        for (IDSPtr ds = c->Open(QStringLiteral("SELECT A.PRKey AS T_PRKEY, A.Employee AS T_EMPLOYEE, %1 FROM PT_TRANS A JOIN %2 B ON A.TransKey = B.TransKey "
                                                "AND A.PIType = :PIType WHERE A.PRKey IN (%3)")
                                     .arg(qualified.join(u','), QLatin1String(d.Table), marks.join(u',')),
                 detailParams);
             !ds->Eof(); ds->Next()) {
            const auto it = byKey.constFind(QStringLiteral("%1,%2").arg(ds->Field(0)->AsInt64()).arg(ds->Field(1)->AsString()));
            if (it == byKey.constEnd())
                continue;
            TProviderRowShape withLinks = shape;
            withLinks.Excluded << QStringLiteral("t_prkey") << QStringLiteral("t_employee");
            paysheets[*it][d.Array].push_back(ProviderRowJson(*ds, withLinks));
        }
    }
    return ProviderText(root);
}
