/*
 * Implements the child list and name clean-up of data items; children are held by shared pointer,
 * and lookups see direct children only.
 */
#include "DataAccess.Intf.h"

void TDataItem::Add(const IDataItemPtr& child)
{
    TESSALY_ASSERT(child, "Data item child is nil");
    FItems.push_back(child);
}

IDataItemPtr TDataItem::GetItem(int index) const
{
    if (index < 0 || index >= int(FItems.size()))
        throw EArgumentOutOfRange(QStringLiteral("Data item index %1 is out of range").arg(index));
    return FItems[size_t(index)];
}

IDataItemPtr TDataItem::Find(const QString& name) const
{
    // A linear scan, so of two children with the same name the one added first is returned.
    for (const auto& i : FItems)
        if (i->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return nullptr;
}

QString TDataItem::DoValidate(const QString& text, QChar replacement)
{
    QString r;
    r.reserve(text.size() + 1);
    for (QChar c : text) {
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
        r += ok ? c : replacement;
    }
    // "2nd" becomes "_2nd" and empty text becomes "_" with the default replacement.
    if (r.isEmpty() || !(r[0].isLetter() || r[0] == u'_'))
        r.prepend(replacement);
    return r;
}
