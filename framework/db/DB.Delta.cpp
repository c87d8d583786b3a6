#include "DB.Delta.h"

namespace {

class TDeltaField : public TInterfacedObject, public virtual IDSField {
public:
    TDeltaField(const TDeltaDataSet* owner, int index, TFieldDef def)
        : FOwner(owner)
        , FIndex(index)
        , FDef(std::move(def))
    {
    }
    const TFieldDef& Def() const override { return FDef; }
    bool IsNull() const override { return FOwner->Value(FIndex).IsNull(); }
    TVariant AsVariant() const override { return FOwner->Value(FIndex); }

private:
    const TDeltaDataSet* FOwner;
    int FIndex;
    TFieldDef FDef;
};

} // namespace

TDeltaDataSet::TDeltaDataSet(TFieldDefs defs)
    : FDefs(std::move(defs))
{
    for (size_t i = 0; i < FDefs.size(); ++i)
        FIndex.Insert(FDefs[i].Name, int(i));
}

int TDeltaDataSet::IndexOf(const QString& name) const
{
    return FIndex.Find(name);
}

const TDeltaDataSet::Row& TDeltaDataSet::Current() const
{
    if (Eof())
        throw EDeltaShape(QStringLiteral("The delta has no current row"));
    return FRows[size_t(FRow)];
}

void TDeltaDataSet::Append()
{
    Row r;
    r.Old.resize(FDefs.size());
    r.New.resize(FDefs.size());
    r.Assigned.resize(FDefs.size(), false);
    FRows.push_back(std::move(r));
    FRow = int(FRows.size()) - 1;
}

void TDeltaDataSet::AddField(const TFieldDef& def)
{
    if (!FIndex.Insert(def.Name, int(FDefs.size())))
        return;
    FDefs.push_back(def);
    for (Row& r : FRows) {
        r.Old.emplace_back();
        r.New.emplace_back();
        r.Assigned.push_back(false);
    }
}

void TDeltaDataSet::SetOldValue(const QString& field, const TVariant& value)
{
    const int i = IndexOf(field);
    if (i < 0 || Eof())
        throw EDeltaShape(QStringLiteral("The delta has no field %1 or no current row").arg(field));
    FRows[size_t(FRow)].Old[size_t(i)] = value;
}

void TDeltaDataSet::SetOldValueAt(int field, const TVariant& value)
{
    if (field < 0 || field >= int(FDefs.size()) || Eof())
        throw EDeltaShape(QStringLiteral("The delta has no field %1 or no current row").arg(field));
    FRows[size_t(FRow)].Old[size_t(field)] = value;
}

void TDeltaDataSet::SetNewValueAt(int field, const TVariant& value)
{
    if (field < 0 || field >= int(FDefs.size()) || Eof())
        throw EDeltaShape(QStringLiteral("The delta has no field %1 or no current row").arg(field));
    FRows[size_t(FRow)].New[size_t(field)] = value;
    FRows[size_t(FRow)].Assigned[size_t(field)] = true;
}

void TDeltaDataSet::SetNewValue(const QString& field, const TVariant& value)
{
    const int i = IndexOf(field);
    if (i < 0 || Eof())
        throw EDeltaShape(QStringLiteral("The delta has no field %1 or no current row").arg(field));
    FRows[size_t(FRow)].New[size_t(i)] = value;
    FRows[size_t(FRow)].Assigned[size_t(i)] = true;
}

int TDeltaDataSet::Named(const QString& field) const
{
    const int i = IndexOf(field);
    if (i < 0)
        throw EDeltaShape(QStringLiteral("The changes sent have no field %1").arg(field));
    return i;
}

TVariant TDeltaDataSet::OldValue(const QString& field) const
{
    return Current().Old[size_t(Named(field))];
}

TVariant TDeltaDataSet::NewValue(const QString& field) const
{
    return Current().New[size_t(Named(field))];
}

bool TDeltaDataSet::IsAssigned(const QString& field) const
{
    return Current().Assigned[size_t(Named(field))];
}

TVariant TDeltaDataSet::Value(int field) const
{
    const Row& r = Current();
    return r.Assigned[size_t(field)] ? r.New[size_t(field)] : r.Old[size_t(field)];
}

IDSFieldPtr TDeltaDataSet::Field(int index) const
{
    if (index < 0 || index >= int(FDefs.size()))
        throw EDeltaShape(QStringLiteral("Field index %1 is out of range").arg(index));
    return std::make_shared<TDeltaField>(this, index, FDefs[size_t(index)]);
}

IDSFieldPtr TDeltaDataSet::FindField(const QString& name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : Field(i);
}

IDSFieldPtr TDeltaDataSet::FieldByName(const QString& name) const
{
    auto f = FindField(name);
    if (!f)
        throw EDeltaShape(QStringLiteral("Field %1 not found in the delta").arg(name));
    return f;
}

QStringList TDeltaDataSet::FieldNames() const
{
    QStringList r;
    for (const auto& d : FDefs)
        r << d.Name;
    return r;
}
