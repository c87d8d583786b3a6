#include "Leave.DA.Entitle.h"

#include "Leave.Entitlement.Grid.h"
#include "SQL.Clauses.h"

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
    // The fields are read through objects taken once per read (each one
    // follows its cursor from row to row).
    std::vector<std::vector<TVariant>> rows;
    {
        // Statements of the builder: a user restricted to some employees
        // reads both through his views.
        auto s = TSQLSelectClause::New();
        s->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Name")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
        s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsActive"), SQLParam(TVariant(1))),
            std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> { std::make_shared<TSQLNullPredicate>(QStringLiteral("ResignDate")),
                std::make_shared<TSQLGreaterThanPredicate>(QStringLiteral("ResignDate"), SQLParam(TVariant(TDateTime::EncodeDate(y, 1, 1)))) }),
        }));
        s->AddOrderBy(QStringLiteral("Code"));
        const IDSPtr r = connection->Open(s);
        const IDSFieldPtr code = r->Field(0), name = r->Field(1);
        for (; !r->Eof(); r->Next()) {
            std::vector<TVariant>& values = rows.emplace_back(empty);
            values[0] = code->AsVariant();
            values[1] = name->AsVariant();
        }
    }
    // A code listed twice keeps its last row.
    QHash<QString, size_t> rowOf;
    rowOf.reserve(qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        rowOf.insert(EntitleKeyText(rows[i][0].AsString()), i);

    // The few types of the grid, looked up by code: the position of each
    // one's days and whether it has a brought-forward cell after them.
    struct TEntitleCells {
        QString LeaveType;
        size_t Days;
        bool BF;
    };
    std::vector<TEntitleCells> types;
    for (const auto& [position, leaveType] : FFieldsIdx)
        types.push_back({ leaveType, size_t(position), FBFIdx.count(position) > 0 });
    auto entitlements = TSQLSelectClause::New();
    for (const char* column : { "Code", "LeaveType", "TransNo", "RowVer", "Days", "BFDays" })
        entitlements->AddField(QLatin1String(column));
    entitlements->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LV_ENTITLE")));
    entitlements->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("EntitleYear"), SQLParam(TVariant(y))));
    const IDSPtr r = connection->Open(entitlements);
    const IDSFieldPtr code = r->Field(0), leaveType = r->Field(1), transNo = r->Field(2), rowVer = r->Field(3), days = r->Field(4), bf = r->Field(5);
    for (; !r->Eof(); r->Next()) {
        const QString typeCode = leaveType->AsString();
        const auto type = std::find_if(types.begin(), types.end(), [&](const TEntitleCells& t) { return t.LeaveType == typeCode; });
        if (type == types.end())
            continue;
        const auto row = rowOf.constFind(EntitleKeyText(code->AsString()));
        if (row == rowOf.constEnd())
            continue;
        std::vector<TVariant>& values = rows[*row];
        const size_t p = type->Days;
        values[p - 2] = transNo->IsNull() ? empty[p - 2] : TVariant(transNo->AsInt64());
        values[p - 1] = rowVer->IsNull() ? empty[p - 1] : TVariant(int(rowVer->AsInt64()));
        values[p] = days->IsNull() ? empty[p] : TVariant(days->AsBcd());
        if (type->BF)
            values[p + 1] = bf->IsNull() ? empty[p + 1] : TVariant(bf->AsBcd());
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
