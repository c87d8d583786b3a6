/*
 * Writes a catalog of named texts as XML and reads it back, keeping entry order and repeated
 * names. ToXML checks each text before writing it, and FromXML checks the root element, passes
 * over unknown elements and reports malformed input as EConvertError.
 */
#include "Catalog.NameValue.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include "Errors.h"

namespace {
bool NameValueCarriable(const QString& text)
{
    for (const QChar c : text)
        if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            return false;
    return true;
}
} // namespace

bool TNameValueCatalog::Contains(const QString& name) const
{
    for (const auto& [n, v] : FItems)
        if (n == name)
            return true;
    return false;
}

QString TNameValueCatalog::Value(const QString& name) const
{
    // Searching from the end makes the last entry win: after adding a=1 and a=2, the answer is 2.
    for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
        if (it->first == name)
            return it->second;
    return QString();
}

QByteArray TNameValueCatalog::ToXML() const
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("Catalog"));
    w.writeAttribute(QStringLiteral("Version"), Version);
    for (const auto& [name, value] : FItems) {
        if (!NameValueCarriable(name) || !NameValueCarriable(value))
            throw EConvertError(QStringLiteral("The value of %1 holds a character that cannot be stored").arg(name));
        w.writeStartElement(QStringLiteral("Item"));
        w.writeAttribute(QStringLiteral("Name"), name);
        // A CR would come back as an LF: kept as a character reference.
        if (value.contains(u'\r')) {
            // "a", CR, LF, "b" splits into "a" and LF "b", with the reference written between
            // them. XML readers turn a literal CR LF into LF but leave a referenced CR alone.
            const QStringList parts = value.split(u'\r');
            for (int i = 0; i < parts.size(); ++i) {
                if (i > 0)
                    w.writeEntityReference(QStringLiteral("#13"));
                w.writeCharacters(parts[i]);
            }
        } else {
            w.writeCharacters(value);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

TNameValueCatalog TNameValueCatalog::FromXML(const QByteArray& xml)
{
    TNameValueCatalog catalog;
    if (xml.trimmed().isEmpty())
        return catalog;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement() || r.name() != QStringLiteral("Catalog"))
        throw EConvertError(QStringLiteral("Not a name/value catalog"));
    catalog.Version = r.attributes().value(QStringLiteral("Version")).toString();
    while (r.readNextStartElement()) {
        if (r.name() != QStringLiteral("Item")) {
            // Consumes the whole unknown element, so the loop goes on with its next sibling rather
            // than its children.
            r.skipCurrentElement();
            continue;
        }
        // The name is taken first because readElementText moves the reader on to the end tag,
        // where the attributes are gone.
        const QString name = r.attributes().value(QStringLiteral("Name")).toString();
        catalog.Add(name, r.readElementText());
    }
    // A parse error ends the loop just as the closing root tag does, so without this test a
    // truncated document would pass as a shorter catalog.
    if (r.hasError())
        throw EConvertError(QStringLiteral("Not a name/value catalog: %1").arg(r.errorString()));
    return catalog;
}
