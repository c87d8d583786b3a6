#include "Leave.DA.Entitle.h"

#include "Leave.Entitlement.Grid.h"

#include <algorithm>

namespace {

QString EntitleIndexText(const std::map<int, QString>& index)
{
    QStringList lines;
    for (const auto& [position, value] : index)
        lines << QStringLiteral("%1=%2").arg(position).arg(value);
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Codes compare as the database compares them: trailing blanks do not
// count.
QString EntitleKeyText(QString code)
{
    while (code.endsWith(QLatin1Char(' ')))
        code.chop(1);
    return code;
}

TFieldDef EntitleColumnDef(const TFieldDefs& defs, const QString& column)
{
    for (const TFieldDef& d : defs)
        if (d.Name.compare(column, Qt::CaseInsensitive) == 0)
            return d;
    throw EDBError(QStringLiteral("Column %1 not found").arg(column));
}

TFieldDef EntitleField(const QString& name, TFieldType type, const TFieldDef* like = nullptr)
{
    TFieldDef d;
    if (like)
        d = *like;
    d.Name = name;
    d.DataType = type;
    d.Required = false;
    return d;
}

} // namespace

void TDI_LeaveEntitle_DataSet::DefineFieldDefs(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    FFieldsIdx.clear();
    FBFIdx.clear();
    const TFieldDefs employee = connection->GetFieldDefs(QStringLiteral("HR_EMP"));
    const TFieldDefs entitle = connection->GetFieldDefs(QStringLiteral("LV_ENTITLE"));
    const TFieldDef code = EntitleColumnDef(employee, QStringLiteral("Code"));
    const TFieldDef name = EntitleColumnDef(employee, QStringLiteral("Name"));
    const TFieldDef days = EntitleColumnDef(entitle, QStringLiteral("Days"));
    const TFieldDef bf = EntitleColumnDef(entitle, QStringLiteral("BFDays"));

    TFieldDefs fields { EntitleField(QStringLiteral("Code"), TFieldType::String, &code), EntitleField(QStringLiteral("Name"), TFieldType::String, &name) };
    for (const TLVEntitleGridType& t : TLVEntitleGrid::Types(*connection)) {
        fields.push_back(EntitleField(t.TransNo, TFieldType::BigInt));
        fields.push_back(EntitleField(t.RowVer, TFieldType::Integer));
        const int position = int(fields.size());
        fields.push_back(EntitleField(t.Days, TFieldType::Decimal, &days));
        FFieldsIdx[position] = t.LeaveType;
        if (!t.BFDays.isEmpty()) {
            fields.push_back(EntitleField(t.BFDays, TFieldType::Decimal, &bf));
            FBFIdx[position] = t.BFDays;
        }
    }
    dataSet->AddFields(fields);
}

void TDI_LeaveEntitle_DataSet::DefineData(const IDBConnectionPtr& connection, const IMemDataSetPtr& dataSet)
{
    dataSet->Params().Set(QStringLiteral("Fields_Idx"), FieldsIndexText());
    dataSet->Params().Set(QStringLiteral("BF_Idx"), BFIndexText());
    const TVariant* year = dataSet->Params().Find(QStringLiteral("Year"));
    const int32_t y = year ? year->AsInteger() : 0;

    // Two reads merged here rather than one grouped join: the employees by
    // code, and the year's entitlements, each along its index; grouping the
    // join sorted every employee's row with his name first, which cost the
    // grid of 10,000 employees most of its read. The employees come first,
    // so that each entitlement goes straight into its employee's row.
    // (year, employee, type) is unique in LV_ENTITLE; a type the grid has no
    // column for, or a row of no employee listed, is passed over, and a cell
    // without its row holds 0.
    const TFieldDefs fields = dataSet->FieldDefs();
    // Every cell 0 until its row says otherwise.
    std::vector<TVariant> empty(fields.size());
    for (size_t i = 2; i < fields.size(); ++i)
        switch (fields[i].DataType) {
        case TFieldType::BigInt: empty[i] = TVariant(int64_t(0)); break;
        case TFieldType::Integer: empty[i] = TVariant(0); break;
        default: empty[i] = TVariant(TBcd()); break;
        }
    std::vector<std::vector<TVariant>> rows;
    QHash<QString, size_t> rowOf;
    for (const IDSPtr r = connection->Open(QStringLiteral("SELECT Code, Name FROM HR_EMP WHERE IsActive = 1 AND (ResignDate IS NULL OR ResignDate > ?) "
                                                          "ORDER BY Code"),
             { TVariant(TDateTime::EncodeDate(y, 1, 1)) });
         !r->Eof(); r->Next()) {
        std::vector<TVariant>& values = rows.emplace_back(empty);
        values[0] = r->Field(0)->AsVariant();
        values[1] = r->Field(1)->AsVariant();
        rowOf.insert(EntitleKeyText(values[0].AsString()), rows.size() - 1);
    }

    // The few types of the grid, looked up by code.
    std::vector<std::pair<QString, int>> positionOfType(FFieldsIdx.size());
    std::transform(FFieldsIdx.begin(), FFieldsIdx.end(), positionOfType.begin(), [](const auto& p) { return std::make_pair(p.second, p.first); });
    const auto number = [](const TVariant& v, const TVariant& zero) { return v.IsNull() ? zero : v; };
    for (const IDSPtr r = connection->Open(QStringLiteral("SELECT Code, LeaveType, TransNo, RowVer, Days, BFDays FROM LV_ENTITLE WHERE EntitleYear = ?"),
             { TVariant(y) });
         !r->Eof(); r->Next()) {
        const QString leaveType = r->Field(1)->AsString();
        const auto type = std::find_if(positionOfType.begin(), positionOfType.end(), [&](const auto& p) { return p.first == leaveType; });
        if (type == positionOfType.end())
            continue;
        const auto row = rowOf.constFind(EntitleKeyText(r->Field(0)->AsString()));
        if (row == rowOf.constEnd())
            continue;
        std::vector<TVariant>& values = rows[*row];
        const size_t p = size_t(type->second);
        const TVariant transNo = r->Field(2)->AsVariant(), rowVer = r->Field(3)->AsVariant(), days = r->Field(4)->AsVariant();
        values[p - 2] = number(transNo.IsNull() ? transNo : TVariant(transNo.AsInt64()), empty[p - 2]);
        values[p - 1] = number(rowVer.IsNull() ? rowVer : TVariant(int(rowVer.AsInt64())), empty[p - 1]);
        values[p] = number(days.IsNull() ? days : TVariant(days.AsBcd()), empty[p]);
        if (FBFIdx.count(type->second)) {
            const TVariant bf = r->Field(5)->AsVariant();
            values[p + 1] = number(bf.IsNull() ? bf : TVariant(bf.AsBcd()), empty[p + 1]);
        }
    }

    for (const std::vector<TVariant>& values : rows) {
        dataSet->Append();
        for (size_t i = 0; i < values.size(); ++i)
            dataSet->SetValue(int(i), values[i]);
        dataSet->Post();
    }
}

QString TDI_LeaveEntitle_DataSet::FieldsIndexText() const
{
    return EntitleIndexText(FFieldsIdx);
}

QString TDI_LeaveEntitle_DataSet::BFIndexText() const
{
    return EntitleIndexText(FBFIdx);
}

IDataItemPtr TDI_LeaveEntitle::New()
{
    return std::make_shared<TDI_LeaveEntitle_DataSet>();
}
