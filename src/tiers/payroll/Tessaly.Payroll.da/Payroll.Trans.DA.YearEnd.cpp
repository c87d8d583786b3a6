/*
 * Builds three datasets in memory, each in two steps: DefineFieldDefs lays out the columns, then
 * DefineData reads the request from the dataset's parameters, runs one query and writes the rows.
 * The receipts turn rows into columns by month, the last run copies one row by column name, and
 * the opening balances copy one row of sums by position. For the opening balances both steps must
 * run on the same object, since the tax column lists found in the first are reused in the second.
 */
#include "Payroll.Trans.DA.YearEnd.h"

namespace PayrollTransDA {

namespace {

// Tells a missing parameter, which raises a user error, from one that is present but null, which
// is returned as it is.
TVariant YearEndParam(const IMemDataSetPtr& dataSet, const char* name)
{
    const TVariant* v = dataSet->Params().Find(QLatin1String(name));
    if (!v)
        throw EUserError(QStringLiteral("Parameter %1 not found").arg(QLatin1String(name)));
    return *v;
}

// Takes type and size from the live schema, so a receipt column follows a change of the table's
// column. The loop variable is a copy, so renaming it leaves the connection's definitions alone.
// The column name is matched without regard to case.
TFieldDef YearEndColumn(const IDBConnectionPtr& connection, const QString& table, const QString& column, const QString& name)
{
    for (TFieldDef def : connection->GetFieldDefs(table))
        if (def.Name.compare(column, Qt::CaseInsensitive) == 0) {
            def.Name = name;
            // A month without a receipt leaves these columns empty, even where the table demands a
            // value.
            def.Required = false;
            return def;
        }
    throw EUserError(QStringLiteral("Column %1.%2 not found").arg(table, column));
}

// Scale counts for Decimal only and is ignored for other types; scale 2 gives 18 digits, two of
// them after the point.
TFieldDef YearEndField(const QString& name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    if (type == TFieldType::Decimal) {
        d.Precision = 18;
        d.Scale = scale;
    }
    return d;
}

// These texts become the column prefixes, and DefineData picks the same texts by DocType. Change
// one without the other and the values find no column and are dropped.
const char* const kReceiptKinds[] = { "PCB", "CP38" };

} // namespace

// Gives nine columns: PayMonth, then four for each kind.
void TDI_Tax_Receipt_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    dataSet->AddField(YearEndField(QStringLiteral("PayMonth"), TFieldType::Integer));
    for (const char* kind : kReceiptKinds) {
        const QString k = QLatin1String(kind);
        dataSet->AddField(YearEndField(k + QStringLiteral("_AutoKey"), TFieldType::BigInt));
        dataSet->AddField(YearEndColumn(connection, QStringLiteral("TAX_RECEIPT"), QStringLiteral("DocNo"), k + QStringLiteral("_DocNo")));
        dataSet->AddField(YearEndField(k + QStringLiteral("_DocDate"), TFieldType::Date));
        dataSet->AddField(YearEndColumn(connection, QStringLiteral("TAX_RECEIPT"), QStringLiteral("Amount"), k + QStringLiteral("_Amount")));
    }
}

void TDI_Tax_Receipt_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    const TVariant year = YearEndParam(dataSet, "Year");
    const IDSPtr receipts = connection->Open(QStringLiteral("SELECT * FROM TAX_RECEIPT WHERE PayYear = ? ORDER BY PayMonth"), { year });
    // All twelve months are posted before a receipt is read, so a month without one keeps its row
    // and Locate below has a row to find.
    for (int month = 1; month <= 12; ++month) {
        dataSet->Append();
        dataSet->SetValue(QStringLiteral("PayMonth"), TVariant(month));
        dataSet->Post();
    }
    for (; !receipts->Eof(); receipts->Next()) {
        const TVariant month = receipts->FieldByName(QStringLiteral("PayMonth"))->AsVariant();
        // Skips a receipt with no month, or with one outside 1 to 12.
        if (month.IsNull() || !dataSet->Locate(QStringLiteral("PayMonth"), { month }))
            continue;
        const TVariant type = receipts->FieldByName(QStringLiteral("DocType"))->AsVariant();
        // A null or 0 DocType counts as PCB, any other value as CP38.
        const QString prefix = QLatin1String(type.IsNull() || type.AsInteger() == 0 ? "PCB" : "CP38");
        for (int i = 0; i < receipts->FieldCount(); ++i) {
            // Column Amount of a CP38 receipt goes to "CP38_Amount". A column with no counterpart,
            // such as PayYear, is passed over.
            const QString field = QStringLiteral("%1_%2").arg(prefix, receipts->Field(i)->FieldName());
            if (dataSet->FindField(field)) {
                dataSet->Edit();
                dataSet->SetValue(field, receipts->Field(i)->AsVariant());
                dataSet->Post();
            }
        }
    }
}

void TDI_LastProcess_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    for (TFieldDef def : connection->GetFieldDefs(QStringLiteral("PT_PROCESS"))) {
        def.Required = false;
        dataSet->AddField(def);
    }
}

void TDI_LastProcess_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    // Year and month become one sortable number: March 2024 gives 202403, and December 2023
    // (202312) sorts before January 2024 (202401).
    const int period = YearEndParam(dataSet, "PayYear").AsInteger() * 100 + YearEndParam(dataSet, "PayMonth").AsInteger();
    // The key decides, not the period: asked for 202403, a run of 202402 with key 9 wins over a
    // run of 202403 with key 8. With no run in range MAX is null, nothing equals it and the result
    // is empty.
    const IDSPtr run = connection->Open(
        QStringLiteral("SELECT * FROM PT_PROCESS WHERE PRKey = (SELECT MAX(PRKey) FROM PT_PROCESS WHERE PayYear * 100 + PayMonth <= ?)"), { period });
    if (run->Eof())
        return;
    dataSet->Append();
    for (int i = 0; i < run->FieldCount(); ++i)
        if (dataSet->FindField(run->Field(i)->FieldName()))
            dataSet->SetValue(run->Field(i)->FieldName(), run->Field(i)->AsVariant());
    dataSet->Post();
}

// The column order set here (balances, tax allowances, tax deductions) is the order DefineData
// must follow when it lists its sums.
void TDI_OpeningPayrollTrans_DataSet::DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& dataSet)
{
    const int year = YearEndParam(dataSet, "PayYear").AsInteger();
    FCatalog_TA = TOpeningBalanceColumns::TaxAllowances(year);
    FCatalog_TD = TOpeningBalanceColumns::TaxDeductions(year);
    for (const QString& balance : TOpeningBalanceColumns::Balances())
        dataSet->AddField(YearEndField(balance, TFieldType::Decimal, 2));
    for (const auto* list : { &FCatalog_TA, &FCatalog_TD })
        for (const auto& c : *list)
            dataSet->AddField(YearEndField(c.Field, TFieldType::Decimal, 2));
}

void TDI_OpeningPayrollTrans_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    dataSet->Params().Set(QStringLiteral("TA_Fields"), TVariant(TOpeningBalanceColumns::Text(FCatalog_TA)));
    dataSet->Params().Set(QStringLiteral("TD_Fields"), TVariant(TOpeningBalanceColumns::Text(FCatalog_TD)));
    // One sum per column, in the order of the dataset's fields; every code is
    // bound, so a column's sum is a CASE over a parameter.
    QStringList sums;
    TDBParams params;
    int n = 0;
    // The first call adds SUM(CASE WHEN PIType = :C1 THEN Amount ELSE 0 END) and binds C1. The
    // column name is pasted into the text, so pass only literals; the value is bound.
    const auto sum = [&](const char* column, const QString& value) {
        const QString name = QStringLiteral("C%1").arg(++n);
        sums << QStringLiteral("SUM(CASE WHEN %1 = :%2 THEN Amount ELSE 0 END)").arg(QLatin1String(column), name);
        params.Set(name, TVariant(value));
    };
    for (const QString& balance : TOpeningBalanceColumns::Balances())
        sum("PIType", balance);
    for (const auto& c : FCatalog_TA)
        sum("PICode", c.ItemID);
    for (const auto& c : FCatalog_TD)
        if (c.ItemID.compare(QStringLiteral("ZAKAT"), Qt::CaseInsensitive) == 0)
            sum("PIType", QStringLiteral("ZA"));
        else
            sum("PICode", c.ItemID);
    params.Set(QStringLiteral("PayYear"), YearEndParam(dataSet, "PayYear"));
    params.Set(QStringLiteral("Employee"), YearEndParam(dataSet, "Employee"));
    const IDSPtr row = connection->Open(
        QStringLiteral("SELECT %1 FROM PT_TRANS_OB WHERE PayYear = :PayYear AND Employee = :Employee").arg(sums.join(QStringLiteral(", "))), params);
    // A sum without GROUP BY yields exactly one row, so no Eof test is needed; with no matching
    // entries its values are null. The sums have no aliases, hence the copy by position.
    dataSet->Append();
    for (int i = 0; i < row->FieldCount() && i < dataSet->FieldCount(); ++i)
        dataSet->SetValue(dataSet->FieldDefs()[size_t(i)].Name, row->Field(i)->AsVariant());
    dataSet->Post();
}

} // namespace PayrollTransDA
