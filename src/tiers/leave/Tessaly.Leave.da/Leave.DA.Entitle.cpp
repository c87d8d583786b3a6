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

    // One sum per cell: (year, employee, type) is unique in LV_ENTITLE, so a
    // sum adds at most one row. The type codes are bound, never written
    // into the statement; the aliases are the dataset's own field names.
    const TFieldDefs fields = dataSet->FieldDefs();
    QStringList columns { QStringLiteral("A.Code"), QStringLiteral("A.Name") };
    TDBParams params;
    for (const auto& [position, leaveType] : FFieldsIdx) {
        const auto cell = [&](const char* column, const QString& alias) {
            columns << QStringLiteral("SUM(CASE WHEN B.LeaveType = ? THEN B.%1 ELSE 0 END) AS \"%2\"").arg(QString::fromLatin1(column), alias);
            params.Add(leaveType);
        };
        cell("TransNo", fields[size_t(position) - 2].Name);
        cell("RowVer", fields[size_t(position) - 1].Name);
        cell("Days", fields[size_t(position)].Name);
        if (auto bf = FBFIdx.find(position); bf != FBFIdx.end())
            cell("BFDays", bf->second);
    }
    params.Add(y).Add(TDateTime::EncodeDate(y, 1, 1));
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT %1 FROM HR_EMP A LEFT OUTER JOIN LV_ENTITLE B ON (A.Code = B.Code AND B.EntitleYear = ?) "
                                                       "WHERE A.IsActive = 1 AND (A.ResignDate IS NULL OR A.ResignDate > ?) "
                                                       "GROUP BY A.Code, A.Name ORDER BY A.Code")
                                             .arg(columns.join(QStringLiteral(", "))),
        params);
    for (; !rows->Eof(); rows->Next()) {
        dataSet->Append();
        for (int i = 0; i < int(fields.size()); ++i) {
            const IDSFieldPtr f = rows->Field(i);
            switch (fields[size_t(i)].DataType) {
            case TFieldType::BigInt: dataSet->SetValue(i, f->IsNull() ? int64_t(0) : f->AsInt64()); break;
            case TFieldType::Integer: dataSet->SetValue(i, f->IsNull() ? 0 : int(f->AsInt64())); break;
            case TFieldType::Decimal: dataSet->SetValue(i, f->IsNull() ? TBcd() : f->AsBcd()); break;
            default: dataSet->SetValue(i, f->AsVariant()); break;
            }
        }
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
