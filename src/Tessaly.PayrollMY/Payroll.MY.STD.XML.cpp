/*
 * Gives typed access to an XML worksheet whose root is "std". A getter looks up a child element of
 * the root and converts its text on each call, and a setter writes straight back into the DOM
 * tree, so no second copy of the values can fall out of step. Newstd, Getstd and Loadstd create
 * the wrapper from nothing, from a document and from a file.
 */
#include "Payroll.MY.STD.XML.h"

#include <QtCore/QFile>

#include "Exact.h"

namespace {

const QString kRoot = QStringLiteral("std");
const QString kVersion = QStringLiteral("version");

// Surrounding blanks are accepted, but empty text and "12.0" are errors.
int ToInt(const QString& element, const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' of element %2 is not an integer").arg(text, element));
    return v;
}

} // namespace

// DOM handles share their nodes when copied. The root must belong to this document, or XML() would
// not show what the setters write.
TXMLStdType::TXMLStdType(QDomDocument document, QDomElement root)
    : FDocument(std::move(document))
    , FRoot(std::move(root))
{
}

int TXMLStdType::Get_Version() const
{
    return FRoot.hasAttribute(kVersion) ? ToInt(kVersion, FRoot.attribute(kVersion)) : 0;
}

void TXMLStdType::Set_Version(int value)
{
    FRoot.setAttribute(kVersion, QString::number(value));
}

// The flag tells a missing element from an empty one. Missing means 0 or false to the readers; an
// empty element reaches the conversion, where an integer or Boolean fails.
QString TXMLStdType::ReadText(const QString& element, bool& present) const
{
    const QDomElement e = FRoot.firstChildElement(element);
    present = !e.isNull();
    return present ? e.text() : QString();
}

void TXMLStdType::Read(const QString& element, QString& value) const
{
    bool present;
    value = ReadText(element, present);
}

void TXMLStdType::Read(const QString& element, int& value) const
{
    bool present;
    const QString t = ReadText(element, present);
    value = present ? ToInt(element, t) : 0;
}

// The comparison is case-sensitive, so "True" is an error.
void TXMLStdType::Read(const QString& element, bool& value) const
{
    bool present;
    const QString t = ReadText(element, present).trimmed();
    if (!present || t == u"false" || t == u"0")
        value = false;
    else if (t == u"true" || t == u"1")
        value = true;
    else
        throw EConvertError(QStringLiteral("'%1' of element %2 is not a Boolean").arg(t, element));
}

void TXMLStdType::Read(const QString& element, Currency& value) const
{
    bool present;
    const QString t = ReadText(element, present).trimmed();
    // Exactly, through the decimal text; a document with more decimals is
    // rounded to four (never through a binary floating value).
    value = present ? Exact::Parse(t).ToCurrency() : Currency();
}

// The field type picks the Read and Write overload. The local value may start uninitialised, so a
// Read overload has to assign it on every path that does not throw.
#define TESSALY_STD_DEFINE(Prop, Elem, Type)                 \
    Type TXMLStdType::Get_##Prop() const                     \
    {                                                        \
        Type value;                                          \
        Read(QStringLiteral(Elem), value);                   \
        return value;                                        \
    }                                                        \
    void TXMLStdType::Set_##Prop(const Type& value)          \
    {                                                        \
        Write(QStringLiteral(Elem), value);                  \
    }
TESSALY_STD_FIELDS(TESSALY_STD_DEFINE)
#undef TESSALY_STD_DEFINE

void TXMLStdType::WriteText(const QString& element, const QString& text)
{
    // Changes the first element of that name, or appends a new one at the end of the root, so new
    // elements stand in the order of their first writing.
    QDomElement e = FRoot.firstChildElement(element);
    if (e.isNull())
        e = FRoot.appendChild(FDocument.createElement(element)).toElement();
    // Without clearing, writing 2 over 1 would read back as 12.
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(FDocument.createTextNode(text));
}

void TXMLStdType::Write(const QString& element, int value)
{
    WriteText(element, QString::number(value));
}

void TXMLStdType::Write(const QString& element, bool value)
{
    WriteText(element, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void TXMLStdType::Write(const QString& element, const QString& value)
{
    WriteText(element, value);
}

void TXMLStdType::Write(const QString& element, const Currency& value)
{
    WriteText(element, value.ToString(4));
}

QString TXMLStdType::XML() const
{
    return FDocument.toString(2);
}

IXMLStdTypePtr Newstd()
{
    QDomDocument doc;
    // The XML declaration has to come before the root element.
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = doc.createElement(kRoot);
    doc.appendChild(root);
    return std::make_shared<TXMLStdType>(doc, root);
}

IXMLStdTypePtr Getstd(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    // A document without a root has an empty tag name and is refused here too.
    if (root.tagName() != kRoot)
        throw EConvertError(QStringLiteral("The document is not a monthly-tax-deduction worksheet (root '%1')").arg(root.tagName()));
    // The wrapper shares the tree with the caller's document, so setters change that document as
    // well.
    return std::make_shared<TXMLStdType>(document, root);
}

IXMLStdTypePtr Loadstd(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EConvertError(QStringLiteral("Can't read %1: %2").arg(fileName, file.errorString()));
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!doc.setContent(&file, &error, &line))
        throw EConvertError(QStringLiteral("%1 is not a valid XML document: %2 (line %3)").arg(fileName, error).arg(line));
    return Getstd(doc);
}
