#pragma once
// A name/value catalog kept as one XML document: a version text and an
// ordered list of entries, each a name and a value text. Forms whose boxes
// change from one layout year to the next (EA, EC) store a record's values
// this way in one blob, so a box the year's layout no longer has is simply
// not read back.
//
// The document: <Catalog Version="..."><Item Name="...">value</Item>...
// </Catalog>, UTF-8. Reading keeps the entries' order and texts exactly (a
// line break stays a CR LF or an LF as written); names may repeat, and
// Value answers the last entry of a name.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <utility>
#include <vector>

class TNameValueCatalog {
public:
    QString Version;

    void Add(const QString& name, const QString& value) { FItems.emplace_back(name, value); }
    const std::vector<std::pair<QString, QString>>& Items() const { return FItems; }
    bool Contains(const QString& name) const;
    // The value of the last entry of the name; empty when there is none.
    QString Value(const QString& name) const;

    // A text XML cannot carry (a control character other than tab and line
    // breaks) raises EConvertError naming the entry, rather than writing a
    // document that cannot be read back.
    QByteArray ToXML() const;
    // A document that is not a catalog raises EConvertError; empty bytes are
    // an empty catalog.
    static TNameValueCatalog FromXML(const QByteArray& xml);

private:
    std::vector<std::pair<QString, QString>> FItems;
};
