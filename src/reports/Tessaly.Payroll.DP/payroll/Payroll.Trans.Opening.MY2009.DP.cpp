/*
 * Sums the opening amounts of one pay year into a cross table with one row per employee and
 * columns C1 to C30. Six fixed types come first, then the year's tax deduction items, then zeros
 * up to the thirtieth column. A one-row "Header" dataset carries the captions and must be filled
 * in the same order as the query's columns, because position alone ties a caption to its amounts.
 * DefineTables prepares the key tables that Process uses to restrict the employees.
 */
#include "Payroll.Trans.Opening.MY2009.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.MY.Tax.Items.XML.h"
#include "Payroll.Pivot.h"
#include "Payroll.Reach.h"
#include "Payroll.WorkTables.h"

namespace {

constexpr int kOpeningColumns = 30;
// The order here fixes C1 to C6 in both the query and the header, and leaves 30 - 6 = 24 columns
// for tax deduction items.
constexpr std::pair<const char*, const char*> kOpeningFixed[] = { { "WP", "Normal Remuneration" }, { "AP", "Additional Remuneration" },
    { "EW", "Normal EPF" }, { "EA", "Additional EPF" }, { "PC", "Normal PCB" }, { "PA", "Additional PCB" } };

} // namespace

TDBReach TDP_PayrollTrans_Opening_MY2009::Reach() const
{
    return PayrollRecordWhole().Reads({ QStringLiteral("PT_TRANS_OB") });
}

void TDP_PayrollTrans_Opening_MY2009::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("PayYear"), TValueInteger::New(0))
        .Add(QStringLiteral("Employee"), TValueList::New())
        .Add(QStringLiteral("Warning"), TValueString::New());
}

void TDP_PayrollTrans_Opening_MY2009::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::DefineTables(broker, connection);
    const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
    // An empty name means that no employee was picked; Process then leaves out the restriction and
    // takes everyone in HR_EMP.
    T_Employee = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
    T_Emp = TempTable().Take(connection, PayrollWork::CodeKeys);
}

void TDP_PayrollTrans_Opening_MY2009::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // 1.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Code) SELECT A.Code FROM HR_EMP A").arg(T_Emp)
        + (T_Employee.isEmpty() ? QString() : QStringLiteral(" WHERE A.Code IN (SELECT Code FROM %1)").arg(T_Employee)));

    // 2. The year's tax-deduction items, as many as the layout has room for.
    const int year = GetParams().AsInteger(QStringLiteral("PayYear"));
    std::vector<TOpeningItem> items;
    const IXMLTaxitemsTypePtr list = TMY_Payroll_TaxItem::GetTaxDeductionXML(year);
    for (int i = 0; i < list->Count(); ++i)
        items.push_back({ list->Get_Taxitem(i)->Get_Id(), list->Get_Taxitem(i)->Get_Alias() });
    const TOpeningItemColumns columns = OpeningItemColumns(items, kOpeningColumns - int(std::size(kOpeningFixed)));
    GetParams().Set(QStringLiteral("Warning"),
        TValueString::New(PivotCapWarning(columns.Dropped, kOpeningColumns - int(std::size(kOpeningFixed)), QStringLiteral("tax deduction items"))));

    // 3. Every type and item id is bound.
    QStringList fields { QStringLiteral("A.Employee") };
    TDBParams params;
    int n = 0;
    // Values are bound by position, so each one is added in the same step as the column text that
    // holds its mark.
    for (const auto& [type, caption] : kOpeningFixed) {
        fields << QStringLiteral("SUM(CASE WHEN A.PIType = ? THEN A.Amount ELSE 0 END) AS C%1").arg(++n);
        params.Add(QString::fromLatin1(type));
    }
    for (const auto& item : columns.Shown) {
        // Zakat amounts are found by their own type, ZA, whatever their item code. The other items
        // share the type TD and need the code as well, hence two values.
        if (item.Id.compare(QLatin1String("ZAKAT"), Qt::CaseInsensitive) == 0) {
            fields << QStringLiteral("SUM(CASE WHEN A.PIType = ? THEN A.Amount ELSE 0 END) AS C%1").arg(++n);
            params.Add(QStringLiteral("ZA"));
        } else {
            fields << QStringLiteral("SUM(CASE WHEN A.PIType = ? AND A.PICode = ? THEN A.Amount ELSE 0 END) AS C%1").arg(++n);
            params.Add(QStringLiteral("TD")).Add(item.Id);
        }
    }
    // With 10 items shown, C7 to C16 hold them and C17 to C30 become zeros, so the layout finds
    // all its columns whatever the year.
    while (n < kOpeningColumns)
        fields << QStringLiteral("CAST(0 AS DECIMAL(18, 2)) AS C%1").arg(++n);
    // The year is added last because its mark stands in the WHERE clause, after those of the
    // select list.
    params.Add(year);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    {
        // An employee without opening rows in the year gets no row here, rather than a row of
        // zeros.
        const IDSPtr rows = connection->Open(QStringLiteral("SELECT %1 FROM PT_TRANS_OB A JOIN %2 B ON A.Employee = B.Code WHERE A.PayYear = ? "
                                                            "GROUP BY A.Employee")
                                                 .arg(fields.join(QStringLiteral(", ")), T_Emp),
            params);
        main->CopyFrom(*rows);
    }
    main->First();

    // 4.
    const IMemDataSetPtr header = TMemDataSet::New(QStringLiteral("Header"));
    for (int i = 1; i <= kOpeningColumns; ++i)
        header->AddField(NewFieldDef(QStringLiteral("C%1").arg(i), TFieldType::String, 100));
    header->Append();
    // From here n is a zero-based field index, not a column number: index 0 is C1, and the first
    // tax item, at index 6, is C7.
    n = 0;
    for (const auto& [type, caption] : kOpeningFixed)
        header->SetValue(n++, QString::fromLatin1(caption));
    for (const auto& item : columns.Shown)
        header->SetValue(n++, item.Alias);
    while (n < kOpeningColumns)
        header->SetValue(n++, QString());
    header->Post();

    // 5.
    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Header"), header);
    // T_Emp is filled in either case, while T_Employee has no name when nobody was picked.
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    PublishParams();
}
