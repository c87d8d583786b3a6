#include "DP.Intf.h"

#include <QtCore/QSet>

namespace {
bool SameParamName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

TDataProcessorParams& TDataProcessorParams::Add(const QString& name, const IValuePtr& value)
{
    TESSALY_ASSERT(value, "A parameter needs a value object");
    if (Find(name))
        throw EDuplicateKey(name);
    FItems.emplace_back(name, value);
    return *this;
}

IValuePtr TDataProcessorParams::Find(const QString& name) const
{
    for (const auto& [n, v] : FItems)
        if (SameParamName(n, name))
            return v;
    return nullptr;
}

IValuePtr TDataProcessorParams::Get(const QString& name) const
{
    if (auto v = Find(name))
        return v;
    throw EDataProcessorError(QStringLiteral("Parameter %1 is not declared").arg(name));
}

void TDataProcessorParams::Set(const QString& name, const IValuePtr& value)
{
    TESSALY_ASSERT(value, "A parameter needs a value object");
    for (auto& [n, v] : FItems)
        if (SameParamName(n, name)) {
            v = value;
            return;
        }
    throw EDataProcessorError(QStringLiteral("Parameter %1 is not declared").arg(name));
}

void TDataProcessorParams::Accept(IVisitor_DataProcessorParams& visitor) const
{
    for (const auto& [n, v] : FItems)
        visitor.VisitParam(n, v);
}

int32_t TDataProcessorParams::AsInteger(const QString& name) const { return Get(name)->AsVariant().AsInteger(); }
int64_t TDataProcessorParams::AsInt64(const QString& name) const { return Get(name)->AsVariant().AsInt64(); }
QString TDataProcessorParams::AsString(const QString& name) const { return Get(name)->AsString(); }
bool TDataProcessorParams::AsBoolean(const QString& name) const { return Get(name)->AsVariant().AsBoolean(); }
Currency TDataProcessorParams::AsCurrency(const QString& name) const { return Get(name)->AsVariant().AsCurrency(); }
TDateTime TDataProcessorParams::AsDate(const QString& name) const { return Get(name)->AsVariant().AsDateTime(); }

QStringList TDataProcessorParams::AsCodes(const QString& name) const
{
    const IValuePtr v = Get(name);
    QStringList raw;
    if (auto list = Supports<IValueList>(v))
        raw = list->AsStrings();
    else
        raw << v->AsString();
    // A batch of ten thousand employees' codes: each looked up in a set,
    // not in the list so far.
    QStringList codes;
    QSet<QString> seen;
    codes.reserve(raw.size());
    for (const auto& c : raw) {
        const QString t = c.trimmed();
        if (!t.isEmpty() && !seen.contains(t)) {
            seen.insert(t);
            codes << t;
        }
    }
    return codes;
}

void TDataItems::Add(const QString& name, const IMemDataSetPtr& dataset)
{
    TESSALY_ASSERT(dataset, "A data item needs a dataset");
    for (auto& [n, d] : FItems)
        if (SameParamName(n, name)) {
            d = dataset;
            return;
        }
    FItems.emplace_back(name, dataset);
}

IMemDataSetPtr TDataItems::Find(const QString& name) const
{
    for (const auto& [n, d] : FItems)
        if (SameParamName(n, name))
            return d;
    return nullptr;
}

IMemDataSetPtr TDataItems::Get(const QString& name) const
{
    if (auto d = Find(name))
        return d;
    throw EDataProcessorError(QStringLiteral("Data item %1 is not published").arg(name));
}

QStringList TDataItems::Names() const
{
    QStringList names;
    for (const auto& [n, d] : FItems)
        names << n;
    return names;
}
