/*
 * Keeps pairs in a vector in the order added, accepting repeated names; lookups scan from the
 * front, so the earliest pair wins.
 */
#include "Catalog.String.h"

TCatalog_String::TCatalog_String(std::initializer_list<TCatalogStringItem> items)
    : FItems(items)
{
}

TCatalogStringItem TCatalog_String::Get(int index) const
{
    if (index < 0 || index >= int(FItems.size()))
        throw EArgumentOutOfRange(QStringLiteral("Catalog index %1 is out of range").arg(index));
    return FItems[size_t(index)];
}

bool TCatalog_String::TryGetValue(const QString& name, QString& value) const
{
    for (const auto& i : FItems)
        if (i.Name == name) {
            value = i.Value;
            return true;
        }
    // With no match, value is left as the caller passed it.
    return false;
}

void TCatalog_String::ForEach(const std::function<void(const QString&, const QString&)>& fn) const
{
    for (const auto& i : FItems)
        fn(i.Name, i.Value);
}

QString TCatalog_String::Text() const
{
    QString t;
    // Every line ends in a line feed, the last included: a=1 and b=2 give two terminated lines,
    // and an empty catalog gives an empty text.
    for (const auto& i : FItems)
        t += i.Name + u'=' + i.Value + u'\n';
    return t;
}
