/*
 * Builds JSON texts from the payroll tables, one for each pay sheet and one for each EA form row.
 * A pay sheet starts as a row of totals grouped by process and employee, and that first query
 * decides which sheets exist. The later queries attach detail, process and info rows to those
 * sheets through a hash from process and employee to the sheet's place in the list, so the totals
 * have to be read first. EA forms go another way: a data processor chosen by year computes the
 * rows, and its main dataset is converted row by row.
 */
#include "Payroll.Cloud.PaySheet.h"

#include <QtCore/QHash>

#include "DB.JSON.h"
#include "DP.Catalog.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Tax.BorangEA.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// The totals of a pay sheet: the column, the pay-item types it sums, and
// whether the amounts are summed with their sign reversed.
const struct TPaySheetTotal {
    const char* Column;
    // Spliced as it stands into an SQL IN list, so each code carries its own quotes and a total
    // may take several, as PCB does.
    const char* Types;
    bool Minus;
} kPaySheetTotals[] = {
    { "Wages", "'WA'", false },
    { "Allowance", "'AL'", false },
    { "Overtime", "'OT'", false },
    { "Commission", "'CO'", false },
    { "Claim", "'CL'", false },
    { "PaidLeave", "'PL'", false },
    { "DirectorFee", "'DT'", false },
    { "Bonus", "'BO'", false },
    { "AdvancePaid", "'AA'", false },
    { "Loan", "'LO'", true },
    { "Deduction", "'DE'", true },
    { "CP38", "'TP'", true },
    { "UnpaidLeave", "'UL'", true },
    { "AdvanceDeduct", "'AD'", true },
    { "EPFEmployee", "'EE'", true },
    { "EPFEmployer", "'ER'", true },
    { "SOCSOEmployee", "'SE'", true },
    { "SOCSOEmployer", "'SR'", true },
    { "PCB", "'PC', 'PA', 'PB', 'PD'", true },
    { "EISEmployee", "'IE'", true },
    { "EISEmployer", "'IR'", true },
    { "GrossPay", "'GP'", false },
    { "GrossDeduct", "'GD'", true },
    { "Adjustment", "'AJ'", false },
    { "GrossNetPay", "'GN'", false },
    { "NetPay", "'NP'", false },
    { "TaxBenefit", "'TB'", false },
    { "TaxDeduction", "'TD'", true },
    { "Zakat", "'ZA'", true },
};

// The detail arrays read through a pay-item row of the type.
const struct TPaySheetDetail {
    const char* Array;
    const char* Table;
    // Without quotes, unlike the codes of the totals, because the join adds them. It also tells
    // apart d_advancepaid and d_advancededuct, which both read PT_AD.
    const char* PIType;
} kPaySheetDetails[] = {
    { "d_wages", "PT_WA", "WA" },
    { "d_allowance", "PT_AL", "AL" },
    { "d_overtime", "PT_OT", "OT" },
    { "d_commission", "PT_CO", "CO" },
    { "d_claim", "V_PT_CL", "CL" },
    { "d_paidleave", "PT_PL", "PL" },
    { "d_directorfee", "PT_DT", "DT" },
    { "d_bonus", "PT_BO", "BO" },
    { "d_advancepaid", "PT_AD", "AA" },
    { "d_loan", "PT_LO", "LO" },
    { "d_deduction", "PT_DE", "DE" },
    { "d_cp38", "PT_TP", "TP" },
    { "d_unpaidleave", "PT_UL", "UL" },
    { "d_advancededuct", "PT_AD", "AD" },
    { "d_taxbenefit", "PT_TB", "TB" },
    { "d_taxdeduction", "PT_TD", "TD" },
};

ISQLClausePtr PaySheetSelect(const QString& fields, const QString& from, const QString& keyColumn, const std::vector<int64_t>& keys,
    const QString& groupBy = QString())
{
    auto s = std::make_shared<TSQLSelectClause>();
    s->AddField(fields);
    s->AddFrom(std::make_shared<TSQLTextClause>(from));
    s->SetWhere(std::make_shared<TSQLINPredicate>(keyColumn, keys));
    if (!groupBy.isEmpty())
        s->AddGroupBy(groupBy);
    return s;
}

// Joins both parts into one text, such as "12,E01" for process 12 and employee E01. The process
// key is a whole number, so the first comma ends it and two different pairs cannot give the same
// text.
QString PaySheetKey(const IDS& ds, const char* prKey, const char* employee)
{
    return ds.FieldByName(QLatin1String(prKey))->AsString() + u',' + ds.FieldByName(QLatin1String(employee))->AsString();
}

} // namespace

TJSONProvider_PaySheet::TJSONProvider_PaySheet(std::vector<int64_t> keys) : FKeys(std::move(keys)) {}

std::vector<QByteArray> TJSONProvider_PaySheet::Get(const IDBConnectionPtr& connection) const
{
    if (FKeys.empty())
        return {};
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    QStringList totals { QStringLiteral("A.PRKey"), QStringLiteral("B.Employee") };
    // Loan, for example, becomes SUM(CASE WHEN B.PIType IN ('LO') THEN -B.Amount ELSE 0 END) AS
    // Loan, so a stored amount of -50 is reported as 50.
    for (const auto& t : kPaySheetTotals)
        totals << QStringLiteral("SUM(CASE WHEN B.PIType IN (%1) THEN %2B.Amount ELSE 0 END) AS %3")
                      .arg(QLatin1String(t.Types), t.Minus ? QStringLiteral("-") : QString(), QLatin1String(t.Column));
    std::vector<TJsonObject> sheets;
    QHash<QString, size_t> byKey;
    const auto blocks = CloudRows::Blocks(FKeys);
    // Puts a row under the array of its own sheet. A row whose process and employee have no sheet
    // is dropped, as happens to an employee with a PT_INFO row but no PT_TRANS row.
    const auto append = [&](const IDS& ds, const char* array, const char* prKey, const char* employee) {
        const auto it = byKey.constFind(PaySheetKey(ds, prKey, employee));
        if (it != byKey.cend())
            sheets[*it][array].push_back(convert.Convert(ds));
    };
    // Both joins are inner, so a sheet needs a transaction and a PT_INFO row. The sums count each
    // amount once only while PT_INFO holds a single row for a process and employee.
    for (const auto& block : blocks)
        for (const IDSPtr ds = connection->Open(PaySheetSelect(totals.join(QStringLiteral(", ")),
                 QStringLiteral("PT_PROCESS A INNER JOIN PT_TRANS B ON A.PRKey = B.PRKey "
                                "INNER JOIN PT_INFO C ON B.PRKey = C.PRKey AND B.Employee = C.Employee"),
                 QStringLiteral("A.PRKey"), block, QStringLiteral("A.PRKey, B.Employee")));
             !ds->Eof(); ds->Next()) {
            TJsonObject o = convert.Convert(*ds);
            // The arrays are there from the start, so a sheet without rows of a kind shows an
            // empty list and not a missing member.
            for (const auto& d : kPaySheetDetails)
                o[d.Array] = TJsonObject::array();
            o["d_process"] = TJsonObject::array();
            o["d_info"] = TJsonObject::array();
            // Taken before the push, so the size is the index the new sheet will get. An index
            // stays right when the vector grows and moves its elements; a pointer would not.
            byKey.insert(PaySheetKey(*ds, "PRKey", "Employee"), sheets.size());
            sheets.push_back(std::move(o));
        }
    for (const auto& d : kPaySheetDetails) {
        const QString from = QStringLiteral("PT_TRANS A INNER JOIN %1 B ON A.TransKey = B.TransKey AND A.PIType = '%2'")
                                 .arg(QLatin1String(d.Table), QLatin1String(d.PIType));
        for (const auto& block : blocks)
            for (const IDSPtr ds = connection->Open(PaySheetSelect(QStringLiteral("A.PRKey, B.*"), from, QStringLiteral("A.PRKey"), block)); !ds->Eof();
                 ds->Next())
                append(*ds, d.Array, "PRKey", "Employee");
    }
    for (const auto& block : blocks) {
        // The join repeats the process row for each of its employees, since every sheet carries
        // its own copy.
        for (const IDSPtr ds = connection->Open(PaySheetSelect(QStringLiteral("A.*, B.Employee"),
                 QStringLiteral("PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey"), QStringLiteral("A.PRKey"), block));
             !ds->Eof(); ds->Next())
            append(*ds, "d_process", "PRKey", "Employee");
        for (const IDSPtr ds = connection->Open(PaySheetSelect(QStringLiteral("*"), QStringLiteral("PT_INFO"), QStringLiteral("PRKey"), block)); !ds->Eof();
             ds->Next())
            append(*ds, "d_info", "PRKey", "Employee");
    }
    std::vector<QByteArray> out;
    out.reserve(sheets.size());
    for (const auto& s : sheets)
        out.push_back(QByteArray::fromStdString(s.dump()));
    return out;
}

std::vector<QByteArray> TJSONProvider_EAForm::Get(const IDBConnectionPtr& connection)
{
    const TDataSetToJSON_SingleRecord convert(CloudRows::TimeZoneBias(connection));
    std::vector<int> years;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT DISTINCT PayYear FROM PT_PROCESS ORDER BY PayYear DESC")); !ds->Eof(); ds->Next())
        years.push_back(ds->Field(0)->AsInteger());
    std::vector<QByteArray> out;
    for (const int year : years) {
        const QString key = QLatin1String(EAFormYearOf(year).DataProcessor);
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        // A single year without a processor ends the whole call, and the forms already gathered
        // for newer years are not returned.
        if (!dp)
            throw EDataProcessorError(QStringLiteral("No package of this installation serves %1").arg(key));
        // The parameter has to be set before Execute, and Main is read only after it.
        dp->GetParams().Set(QStringLiteral("Year"), TValueInteger::New(year));
        dp->Execute(TDataProcessorBroker::New(connection));
        const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
        for (main->First(); !main->Eof(); main->Next()) {
            TJsonObject o = convert.Convert(*main);
            o["employee"] = JsonUtf8(main->FieldByName(QStringLiteral("Employee"))->AsString());
            o["eayear"] = year;
            out.push_back(QByteArray::fromStdString(o.dump()));
        }
    }
    return out;
}
