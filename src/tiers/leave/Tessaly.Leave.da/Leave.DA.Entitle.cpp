#include "Leave.DA.Entitle.h"

#include "Leave.Entitlement.Grid.h"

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
    // grid of 10,000 employees most of its read. (year, employee, type) is
    // unique in LV_ENTITLE; a type the grid has no column for is passed over,
    // and a cell without its row holds 0.
    std::map<QString, int> positionOfType;
    for (const auto& [position, leaveType] : FFieldsIdx)
        positionOfType[leaveType] = position;
    struct TEntitleCell {
        int Position;
        TVariant TransNo, RowVer, Days, BFDays;
    };
    QHash<QString, std::vector<TEntitleCell>> cells;
    for (const IDSPtr r = connection->Open(QStringLiteral("SELECT Code, LeaveType, TransNo, RowVer, Days, BFDays FROM LV_ENTITLE WHERE EntitleYear = ?"),
             { TVariant(y) });
         !r->Eof(); r->Next()) {
        const auto type = positionOfType.find(r->Field(1)->AsString());
        if (type == positionOfType.end())
            continue;
        cells[EntitleKeyText(r->Field(0)->AsString())].push_back(
            { type->second, r->Field(2)->AsVariant(), r->Field(3)->AsVariant(), r->Field(4)->AsVariant(), r->Field(5)->AsVariant() });
    }

    const TFieldDefs fields = dataSet->FieldDefs();
    // Every cell 0 until its row says otherwise.
    std::vector<TVariant> empty(fields.size());
    for (size_t i = 2; i < fields.size(); ++i)
        switch (fields[i].DataType) {
        case TFieldType::BigInt: empty[i] = TVariant(int64_t(0)); break;
        case TFieldType::Integer: empty[i] = TVariant(0); break;
        default: empty[i] = TVariant(TBcd()); break;
        }
    const auto number = [](const TVariant& v, const TVariant& zero) { return v.IsNull() ? zero : v; };
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT Code, Name FROM HR_EMP WHERE IsActive = 1 AND (ResignDate IS NULL OR ResignDate > ?) "
                                                       "ORDER BY Code"),
        { TVariant(TDateTime::EncodeDate(y, 1, 1)) });
    for (; !rows->Eof(); rows->Next()) {
        std::vector<TVariant> values = empty;
        values[0] = rows->Field(0)->AsVariant();
        values[1] = rows->Field(1)->AsVariant();
        if (const auto it = cells.constFind(EntitleKeyText(values[0].AsString())); it != cells.constEnd())
            for (const TEntitleCell& c : *it) {
                const size_t p = size_t(c.Position);
                values[p - 2] = number(c.TransNo.IsNull() ? c.TransNo : TVariant(c.TransNo.AsInt64()), empty[p - 2]);
                values[p - 1] = number(c.RowVer.IsNull() ? c.RowVer : TVariant(int(c.RowVer.AsInt64())), empty[p - 1]);
                values[p] = number(c.Days.IsNull() ? c.Days : TVariant(c.Days.AsBcd()), empty[p]);
                if (FBFIdx.count(c.Position))
                    values[p + 1] = number(c.BFDays.IsNull() ? c.BFDays : TVariant(c.BFDays.AsBcd()), empty[p + 1]);
            }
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
