/*
 * Turns a catalog of named texts into an XML document and back, with one item element for each
 * entry. Reading goes forward through the stream and raises an error at the first thing that does
 * not fit, so the caller never receives a partly filled catalog.
 */
#include "DP.CatalogXml.h"

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

QByteArray TCatalogXml::Write(const ICatalog_String& catalog)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("catalog"));
    catalog.ForEach([&](const QString& name, const QString& value) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeAttribute(QStringLiteral("name"), name);
        w.writeCharacters(value);
        w.writeEndElement();
    });
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

ICatalog_StringPtr TCatalogXml::Read(const QByteArray& xml)
{
    const ICatalog_StringPtr catalog = TCatalog_String::New();
    if (xml.trimmed().isEmpty())
        return catalog;
    QXmlStreamReader r(xml);
    const auto refuse = [&](const QString& why) {
        return EDataProcessorError(QStringLiteral("Not a catalog document: %1").arg(why));
    };
    if (!r.readNextStartElement() || r.name() != u"catalog")
        throw refuse(r.hasError() ? r.errorString() : QStringLiteral("no catalog element"));
    while (r.readNextStartElement()) {
        if (r.name() != u"item")
            throw refuse(QStringLiteral("element %1").arg(r.name().toString()));
        const QString name = r.attributes().value(QStringLiteral("name")).toString();
        // Reads up to the item's end tag, which lets the loop go on to the next item; a nested
        // element is an error.
        const QString value = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (r.hasError())
            throw refuse(r.errorString());
        catalog->Add(name, value);
    }
    // The loop ends both at the closing tag and on a parse error, so a document cut short is
    // noticed only here.
    if (r.hasError())
        throw refuse(r.errorString());
    return catalog;
}
