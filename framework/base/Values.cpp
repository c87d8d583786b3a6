/*
 * Bounds-checked access to a list of shared value objects, and their rendering as texts.
 */
#include "Values.h"

IValuePtr TValueList::Get(int index) const
{
    // Tested while still signed, because -1 cast to size_t would become a huge index.
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems[size_t(index)];
}

int TValueList::Add(const IValuePtr& v)
{
    FItems.push_back(v);
    return Count() - 1;
}

void TValueList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EArgumentOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(index));
    FItems.erase(FItems.begin() + index);
}

QStringList TValueList::AsStrings() const
{
    QStringList r;
    r.reserve(Count());
    // An empty pointer gives an empty text, so result positions match list positions.
    for (const auto& v : FItems)
        r << (v ? v->AsString() : QString());
    return r;
}
