#include "DB.MemDataSet.h"

#include <array>

namespace {

class TMemField : public TInterfacedObject, public virtual IDSField {
public:
    TMemField(std::weak_ptr<IInterface> owner, const TMemDataSet* dataSet, int index, TFieldDef def)
        : FOwner(std::move(owner))
        , FDataSet(dataSet)
        , FIndex(index)
        , FDef(std::move(def))
    {
    }
    const TFieldDef& Def() const override { return FDef; }
    bool IsNull() const override { return Value()->IsNull(); }
    TVariant AsVariant() const override { return *Value(); }

private:
    TRowValues::TRef Value() const
    {
        if (FOwner.expired())
            throw EDBError(QStringLiteral("Field %1 belongs to a dataset that no longer exists").arg(FDef.Name));
        return FDataSet->Value(FIndex);
    }

    std::weak_ptr<IInterface> FOwner;
    const TMemDataSet* FDataSet;
    int FIndex;
    TFieldDef FDef;
};

} // namespace

TMemDataSet::TMemDataSet(QString name)
    : FName(std::move(name))
{
}

IDSFieldPtr TMemDataSet::Field(int index) const
{
    if (index < 0 || index >= int(FDefs.size()))
        throw EDBError(QStringLiteral("Field index %1 is out of range").arg(index));
    return FieldAt(index);
}

const IDSFieldPtr& TMemDataSet::FieldAt(int index) const
{
    // A field's object is made the first time it is asked for: most
    // datasets (the details a row makes, a copy's rows) are read by position
    // and never ask, and one asked again is the same object.
    IDSFieldPtr& f = FFields[size_t(index)];
    if (!f) {
        auto* self = const_cast<TMemDataSet*>(this);
        f = std::make_shared<TMemField>(self->weak_from_this(), this, index, FDefs[size_t(index)]);
    }
    return f;
}

int TMemDataSet::IndexOf(const QString& name) const
{
    return FIndex.Find(name);
}

IDSFieldPtr TMemDataSet::FindField(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : FieldAt(i);
}

IDSFieldPtr TMemDataSet::FieldByName(const QString& name) const
{
    auto f = FindField(name);
    if (!f)
        throw EDBError(QStringLiteral("Field %1 not found in %2").arg(name, FName));
    return f;
}

QStringList TMemDataSet::FieldNames() const
{
    QStringList r;
    for (const auto& d : FDefs)
        r << d.Name;
    return r;
}

void TMemDataSet::AddField(const TFieldDef& def)
{
    if (!FRows.empty())
        throw EDBError(QStringLiteral("Fields of %1 are defined before its rows").arg(FName));
    if (def.Name.isEmpty() || FIndex.Contains(def.Name))
        throw EDBError(QStringLiteral("Field '%1' is empty or defined twice in %2").arg(def.Name, FName));
    if (def.DataType == TFieldType::Float)
        throw EDBError(QStringLiteral("Field %1: floating-point fields are not kept").arg(def.Name));
    const int index = int(FDefs.size());
    FDefs.push_back(def);
    FTemplates.push_back(def.DataType == TFieldType::DataSet ? New(def.Name) : nullptr);
    FFields.emplace_back();
    FIndex.Insert(def.Name, index);
}

void TMemDataSet::AddFields(const TFieldDefs& defs)
{
    for (const auto& d : defs)
        AddField(d);
}

IMemDataSetPtr TMemDataSet::AddDetail(const QString& name)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = TFieldType::DataSet;
    AddField(d);
    return FTemplates.back();
}

IMemDataSetPtr TMemDataSet::NewDetail(int field)
{
    const auto tmpl = std::dynamic_pointer_cast<TMemDataSet>(FTemplates[size_t(field)]);
    auto d = std::make_shared<TMemDataSet>(tmpl->FName);
    // The template's fields as they are, checked when it took them; a
    // detail of a detail shares the template's own template, so a row's
    // nested details make no template each.
    d->FDefs = tmpl->FDefs;
    d->FTemplates = tmpl->FTemplates;
    d->FIndex = tmpl->FIndex;
    d->FFields.resize(d->FDefs.size());
    d->FMaster = Self<IMemDataSet>(this);
    d->FLogChanges = FLogChanges;
    return d;
}

TMemDataSet::Row TMemDataSet::NewRow()
{
    static_assert(sizeof(Row) == 24, "a row is its values and one pointer");
    Row r;
    if (FLogChanges)
        r.SetStatus(TUpdateStatus::Inserted);
    r.Values = TRowValues(FDefs.size());
    // A row has its details only where the dataset has detail fields.
    for (size_t i = 0; i < FDefs.size(); ++i)
        if (FTemplates[i]) {
            if (r.Details().empty())
                r.DetailsToSet().resize(FDefs.size());
            r.DetailsToSet()[i] = NewDetail(int(i));
        }
    return r;
}

void TMemDataSet::Append()
{
    // The row filled before is done with as a rule: kept compactly.
    if (!FRows.empty())
        FRows.back().Values.Compact();
    FRows.push_back(NewRow());
    FRow = int(FRows.size()) - 1;
    if (FLogChanges) {
        FState = TEditState::Insert;
        FEditRow = FRow;
    }
    IndexAppended();
    if (FViewOn) {
        FView.push_back(FRow);
        FViewPos = int(FView.size()) - 1;
    }
}

void TMemDataSet::Insert()
{
    RowsChanged();
    if (Eof()) {
        Append();
        return;
    }
    FRows.insert(FRows.begin() + FRow, NewRow());
    if (FLogChanges) {
        FState = TEditState::Insert;
        FEditRow = FRow;
    }
    if (FViewOn) {
        ViewRowsShifted(FRow, 1);
        FView.insert(FView.begin() + FViewPos, FRow);
    }
}

void TMemDataSet::Delete()
{
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    RowsChanged();
    if (FLogChanges) {
        FState = TEditState::Browse;
        Row& gone = FRows[size_t(FRow)];
        if (gone.Status() != TUpdateStatus::Inserted) {
            if (gone.Status() == TUpdateStatus::Modified)
                gone.Values = gone.Old();
            gone.SetStatus(TUpdateStatus::Deleted);
            FDeleted.push_back(std::move(gone));
        }
    }
    FRows.erase(FRows.begin() + FRow);
    if (FViewOn) {
        FView.erase(FView.begin() + FViewPos);
        ViewRowsShifted(FRow, -1);
        FRow = FViewPos < int(FView.size()) ? FView[size_t(FViewPos)] : int(FRows.size());
    }
}

TVariant TMemDataSet::Coerce(int field, const TVariant& v) const
{
    const TFieldDef& d = FDefs[size_t(field)];
    if (v.IsNull())
        return v;
    // A value already of the field's kind is kept as it is (what the
    // conversions below would give back): a copy from the database mostly
    // brings such values.
    switch (v.GetKind()) {
    case TVariant::Kind::Integer:
        if (d.DataType == TFieldType::Integer)
            return v;
        break;
    case TVariant::Kind::Int64:
        if (d.DataType == TFieldType::BigInt)
            return v;
        break;
    case TVariant::Kind::Boolean:
        if (d.DataType == TFieldType::Boolean)
            return v;
        break;
    case TVariant::Kind::Currency:
        if (d.DataType == TFieldType::Decimal && d.Scale == 4)
            return v;
        break;
    case TVariant::Kind::DateTime:
        if (d.DataType == TFieldType::DateTime)
            return v;
        break;
    case TVariant::Kind::String:
        if (d.DataType == TFieldType::String || d.DataType == TFieldType::FixedChar || d.DataType == TFieldType::Memo)
            return v;
        break;
    case TVariant::Kind::Bytes:
        if (d.DataType == TFieldType::Blob)
            return v;
        break;
    default: break;
    }
    try {
        switch (d.DataType) {
        case TFieldType::SmallInt:
        case TFieldType::Integer: return TVariant(v.AsInteger());
        case TFieldType::BigInt: return TVariant(v.AsInt64());
        case TFieldType::Boolean: return TVariant(v.AsBoolean());
        case TFieldType::Decimal: {
            const TBcd b = v.AsBcd();
            if (b.Scale() > d.Scale && b.RoundTo(d.Scale, TRoundingMode::TowardZero) != b)
                throw EConvertError(QStringLiteral("%1 has more than %2 decimals").arg(b.ToString(true)).arg(d.Scale));
            const TBcd kept = b.Scale() > d.Scale ? b.TruncTo(d.Scale) : b.Rescaled(d.Scale);
            // Four decimals are kept as money, as the database gives them.
            return d.Scale == 4 ? TVariant(kept.ToCurrency()) : TVariant(kept);
        }
        case TFieldType::Date: return TVariant(v.AsDateTime().DateOnly());
        case TFieldType::Time: return TVariant(TDateTime::FromMs(v.AsDateTime().TimeOfDayMs()));
        case TFieldType::DateTime: return TVariant(v.AsDateTime());
        case TFieldType::String:
        case TFieldType::FixedChar:
        case TFieldType::Memo: return TVariant(v.AsString());
        case TFieldType::Blob: return TVariant(v.AsBytes());
        case TFieldType::DataSet: throw EConvertError(QStringLiteral("a detail dataset takes rows, not a value"));
        default: return v;
        }
    } catch (const Exception& e) {
        throw EDBError(QStringLiteral("Field %1 of %2: %3").arg(d.Name, FName, e.Message()));
    }
}

void TMemDataSet::SetValue(int field, const TVariant& value)
{
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    if (field < 0 || field >= int(FDefs.size()))
        throw EDBError(QStringLiteral("Field index %1 is out of range").arg(field));
    TVariant v = Coerce(field, value);
    const bool implied = size_t(field) < FImplied.size() && !FImplied[size_t(field)].IsNull();
    const bool keptNull = implied && v.IsNull() && FNullsKept[size_t(field)];
    IndexEdited(field, implied && v.IsNull() && !keptNull ? FImplied[size_t(field)] : v);
    if (FLogChanges)
        RowEdited(FRows[size_t(FRow)]);
    // The field's implied value is held as nothing, a null it keeps as the
    // empty byte array Held reads as null.
    if (implied && v == FImplied[size_t(field)])
        v = TVariant();
    else if (keptNull)
        v = TVariant(QByteArray());
    FRows[size_t(FRow)].Values.Set(size_t(field), std::move(v));
}

void TMemDataSet::Reserve(int rows)
{
    if (rows > 0)
        FRows.reserve(size_t(rows));
}

void TMemDataSet::SetImpliedValue(int field, const TVariant& value, bool keepNulls)
{
    if (field < 0 || field >= int(FDefs.size()))
        throw EDBError(QStringLiteral("Field index %1 is out of range").arg(field));
    if (!FRows.empty() || !FDeleted.empty())
        throw EDBError(QStringLiteral("%1: a field's implied value is named before the rows").arg(FName));
    if (FTemplates[size_t(field)])
        throw EDBError(QStringLiteral("%1: a detail field has no implied value").arg(FName));
    if (keepNulls && (FDefs[size_t(field)].DataType == TFieldType::Blob || value.IsNull()))
        throw EDBError(QStringLiteral("%1: a field that keeps its nulls implies a value other than null, and holds no bytes").arg(FName));
    FImplied.resize(FDefs.size());
    FNullsKept.resize(FDefs.size());
    FImplied[size_t(field)] = Coerce(field, value);
    FNullsKept[size_t(field)] = keepNulls;
}

void TMemDataSet::SetValue(const QString& field, const TVariant& value)
{
    const int i = IndexOf(field);
    if (i < 0)
        throw EDBError(QStringLiteral("Field %1 not found in %2").arg(field, FName));
    SetValue(i, value);
}

TRowValues::TRef TMemDataSet::Value(int field) const
{
    static const TVariant kNoDetailRow;
    if (Eof() && FLinkMaster)
        return TRowValues::TRef::At(kNoDetailRow);
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    return Held(FRows[size_t(FRow)].Values, size_t(field));
}

void TMemDataSet::AppendFrom(const IDS& source)
{
    Append();
    FAppendedTexts.resize(FDefs.size());
    for (size_t i = 0; i < FDefs.size(); ++i) {
        if (FTemplates[i])
            continue;
        if (auto f = source.FindField(FDefs[i].Name))
            SetValue(int(i), FAppendedTexts[i].Shared(f->AsVariant()));
    }
}

void TMemDataSet::CopyFrom(IDS& source)
{
    if (FDefs.empty())
        AddFields(source.FieldDefs());
    // The source's fields are found by name once, not once a row: a wide
    // table's copy spent a fifth of its time in those lookups.
    std::vector<std::pair<int, IDSFieldPtr>> fields;
    for (size_t i = 0; i < FDefs.size(); ++i)
        if (!FTemplates[i])
            if (auto f = source.FindField(FDefs[i].Name))
                fields.emplace_back(int(i), std::move(f));
    // A text repeated down a column is kept once (an employee's allowances
    // by code take turns with a few).
    std::vector<TRecentTexts> recent(fields.size());
    const bool fresh = FRows.empty();
    for (source.First(); !source.Eof(); source.Next()) {
        Append();
        for (size_t k = 0; k < fields.size(); ++k) {
            const auto& [i, f] = fields[k];
            SetValue(i, recent[k].Shared(f->AsVariant()));
        }
    }
    // A copy's rows came by doubling, up to twice the room they need: a
    // report holds a dozen such copies an employee. Only a copy into an
    // empty dataset gives it back, so that copies appended one after another
    // are not moved each time.
    if (fresh && FRows.capacity() > FRows.size() + FRows.size() / 8)
        FRows.shrink_to_fit();
}

IMemDataSetPtr TMemDataSet::Detail(const QString& field) const
{
    const int i = IndexOf(field);
    if (i < 0 || !FTemplates[size_t(i)])
        throw EDBError(QStringLiteral("%1 has no detail %2").arg(FName, field));
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FName));
    return FRows[size_t(FRow)].Details()[size_t(i)];
}

IMemDataSetPtr TMemDataSet::DetailTemplate(const QString& field) const
{
    const int i = IndexOf(field);
    if (i < 0 || !FTemplates[size_t(i)])
        throw EDBError(QStringLiteral("%1 has no detail %2").arg(FName, field));
    return FTemplates[size_t(i)];
}

void TMemDataSet::SetRecNo(int row)
{
    if (row < 0 || row > RecordCount())
        throw EDBError(QStringLiteral("Row %1 is out of range").arg(row));
    if (FViewOn) {
        FViewPos = row;
        FRow = row < int(FView.size()) ? FView[size_t(row)] : int(FRows.size());
        return;
    }
    FRow = row;
}

void TMemDataSet::EmptyDataSet()
{
    RowsChanged();
    FRows.clear();
    FDeleted.clear();
    FState = TEditState::Browse;
    FRow = 0;
    FView.clear();
    FViewPos = 0;
}

TDBParams& TMemDataSet::Params()
{
    if (auto m = FMaster.lock())
        return m->Params();
    return FParams;
}

QString TMemDataSet::IndexText(int field, const TVariant& value, bool fold, bool first) const
{
    // Null matches only null: its part is one NUL, and a text that starts
    // with one gets another in front.
    if (value.IsNull())
        return first ? QString(QChar(0)) : QString(u'|') + QChar(0);
    QString text = Coerce(field, value).AsString();
    const TFieldType type = FDefs[size_t(field)].DataType;
    if (type == TFieldType::String || type == TFieldType::FixedChar || type == TFieldType::Memo) {
        // Read through at(): the writable [] would copy the row's text.
        qsizetype n = text.size();
        while (n > 0 && text.at(n - 1) == u' ')
            --n;
        text.truncate(n);
        if (fold)
            text = text.toUpper();
    }
    if (text.startsWith(QChar(0)))
        text.prepend(QChar(0));
    return first ? text : u'|' + text;
}

const QHash<QString, std::vector<int>>& TMemDataSet::IndexFor(const std::vector<int>& fields, bool fold)
{
    QString name = fold ? QStringLiteral("F") : QStringLiteral("C");
    for (int f : fields)
        name += QString::number(f) + u';';
    auto it = FIndexes.find(name);
    if (it != FIndexes.end())
        return *it;
    // Grown as keys come, not reserved for every row: a detail's index has a
    // key for a dozen rows (an employee's months), and room for one key a
    // row held five times what its keys need.
    QHash<QString, std::vector<int>> index;
    for (size_t row = 0; row < FRows.size(); ++row) {
        QString key;
        for (size_t n = 0; n < fields.size(); ++n)
            key += IndexText(fields[n], *Held(FRows[row].Values, size_t(fields[n])), fold, n == 0);
        index[key].push_back(int(row));
    }
    // A bucket grown by doubling holds up to twice its rows: a detail's
    // index of every employee kept that room for the whole report.
    for (std::vector<int>& bucket : index)
        bucket.shrink_to_fit();
    FIndexKeys.insert(name, TIndexKey { fields, fold });
    for (int f : fields) {
        if (FIndexed.size() <= size_t(f))
            FIndexed.resize(size_t(f) + 1, false);
        FIndexed[size_t(f)] = true;
    }
    return *FIndexes.insert(name, std::move(index));
}

const std::vector<int>& TMemDataSet::Bucket(const QString& field, const QString& key)
{
    static const std::vector<int> none;
    if (FViewOn)
        throw EDBError(QStringLiteral("Buckets of %1 answer all its rows: its filter is cleared first").arg(FName));
    const int i = IndexOf(field);
    if (i < 0)
        throw EDBError(QStringLiteral("Field %1 not found in %2").arg(field, FName));
    const auto& index = IndexFor(std::vector<int> { i }, true);
    const auto it = index.constFind(IndexText(i, TVariant(key), true, true));
    return it == index.constEnd() ? none : *it;
}

bool TMemDataSet::Locate(const QString& fields, const std::vector<TVariant>& values, bool caseInsensitive)
{
    // A linked detail looks among its master's current rows, not among
    // those of the row the master was on when the detail was last read.
    FollowMaster();
    const QStringList names = fields.split(u';', Qt::SkipEmptyParts);
    if (names.isEmpty() || size_t(names.size()) != values.size())
        throw EDBError(QStringLiteral("Locate in %1 takes one value per field of \"%2\"").arg(FName, fields));
    std::vector<int> indexes;
    QString key;
    for (qsizetype n = 0; n < names.size(); ++n) {
        const int i = IndexOf(names[n].trimmed());
        if (i < 0)
            throw EDBError(QStringLiteral("Field %1 not found in %2").arg(names[n], FName));
        indexes.push_back(i);
        key += IndexText(i, values[size_t(n)], caseInsensitive, n == 0);
    }
    const auto& index = IndexFor(indexes, caseInsensitive);
    const auto it = index.constFind(key);
    if (it == index.constEnd() || it->empty())
        return false;
    if (FViewOn) {
        // The first row shown that matches: the view is the smaller set.
        const TIndexKey k { indexes, caseInsensitive };
        for (size_t pos = 0; pos < FView.size(); ++pos)
            if (RowKey(FView[pos], k) == key) {
                FViewPos = int(pos);
                FRow = FView[pos];
                return true;
            }
        return false;
    }
    FRow = it->front();
    return true;
}
