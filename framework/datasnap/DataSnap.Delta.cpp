/*
 * Holds the rows in a change-tracking dataset, with parallel vectors for each row's kind, returned
 * values and details. Append grows them together, so the current row's number indexes them all,
 * and the detail methods work on whichever row is current.
 */
#include "DataSnap.Delta.h"

TDSPDelta::TDSPDelta(QString name, TFieldDefs defs)
    : FName(std::move(name))
    , FRows(TDeltaDataSet::New(std::move(defs)))
    , FNotWrittenAt(FRows->Defs().size(), false)
{
}

void TDSPDelta::ClearProviderFlags(const QString& field)
{
    const QString upper = field.toUpper();
    if (FNotWritten.contains(upper))
        return;
    FNotWritten.insert(upper);
    // Every field of that name in upper case, as IsWritten finds them.
    const TFieldDefs& defs = FieldDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].Name.toUpper() == upper)
            FNotWrittenAt[i] = true;
}

void TDSPDelta::Append(TUpdateKind kind)
{
    FRows->Append();
    FKinds.push_back(kind);
    FReturned.emplace_back();
    FDetails.emplace_back();
}

void TDSPDelta::AddField(const TFieldDef& def)
{
    if (HasField(def.Name))
        return;
    FRows->AddField(def);
    // A field cleared before it was added takes the flag on here, keeping FNotWrittenAt in step
    // with the field positions.
    FNotWrittenAt.push_back(FNotWritten.contains(def.Name.toUpper()));
}

bool TDSPDelta::IsChanged(const QString& field) const
{
    if (!IsAssigned(field))
        return false;
    const TVariant o = OldValue(field), n = NewValue(field);
    // Null against an empty string is a change, null against null is not. Two non-null values are
    // compared as text.
    if (o.IsNull() || n.IsNull())
        return o.IsNull() != n.IsNull();
    return o.AsString() != n.AsString();
}

TVariant TDSPDelta::Value(const QString& field) const
{
    // The name looked up once: the rules of a row ask several values each.
    const int at = FRows->IndexOf(field);
    return at < 0 ? OldValue(field) : FRows->Value(at);
}

TDSPDeltaPtr TDSPDelta::Detail(const QString& name) const
{
    for (const auto& [n, d] : FDetails.at(size_t(Row())))
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

TDSPDeltaPtr TDSPDelta::AddDetail(const QString& name, const TFieldDefs& defs)
{
    auto& list = FDetails.at(size_t(Row()));
    // A second request for "lines" after "Lines" returns the existing delta, and the defs passed
    // are then ignored.
    for (const auto& [n, d] : list)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    auto d = New(name, defs);
    list.emplace_back(name, d);
    return d;
}

QStringList TDSPDelta::DetailNames() const
{
    QStringList names;
    for (const auto& [n, d] : FDetails.at(size_t(Row())))
        names << n;
    return names;
}
