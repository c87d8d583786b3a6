/*
 * Keeps one worksheet in either of two stores, plain values or an XML document, and the generated
 * getters and setters pick the store by FValuesOnly. Build replays the written values into a new
 * document and then switches the flag for good; OwnerDocument and XML trigger it. After the
 * switch, reads and writes go through Find, which uses the FElements cache when there is one and
 * otherwise searches the root's children by name. Both stores have to give the same answers, so
 * the text each Write overload produces must stay readable by the matching Read.
 */
#include "Payroll.MY.STD.XML.h"

#include <QtCore/QFile>

#include "Exact.h"

namespace {

const QString kRoot = QStringLiteral("std");
const QString kVersion = QStringLiteral("version");

// Blanks around the number are accepted, but empty text, decimals and values outside int throw: "
// 12 " gives 12, "12.0" is an error.
int ToInt(const QString& element, const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' of element %2 is not an integer").arg(text, element));
    return v;
}

} // namespace

TXMLStdType::TXMLStdType()
    : FValuesOnly(true)
{
    // Written lets a field into Order only once, so this capacity is never exceeded.
    FValues.Order.reserve(FieldCount);
}

// FValuesOnly keeps its default of false, so the document is the store from the start; FElements
// stays null and each access searches the root.
TXMLStdType::TXMLStdType(QDomDocument document, QDomElement root)
    : FDocument(std::move(document))
    , FRoot(std::move(root))
{
}

int TXMLStdType::Get_Version() const
{
    if (FValuesOnly)
        return FValues.Version;
    return FRoot.hasAttribute(kVersion) ? ToInt(kVersion, FRoot.attribute(kVersion)) : 0;
}

void TXMLStdType::Set_Version(int value)
{
    if (FValuesOnly) {
        // Tells a version set to 0 from one never set: only the former gets an attribute in Build.
        FValues.HasVersion = true;
        FValues.Version = value;
        return;
    }
    FRoot.setAttribute(kVersion, QString::number(value));
}

void TXMLStdType::Written(TField field)
{
    // A repeated write keeps the field's first place: writing Code, Name, Code lists code before
    // name, with the second code value.
    if (!FValues.Written[field]) {
        FValues.Written[field] = true;
        FValues.Order.push_back(field);
    }
}

void TXMLStdType::Build() const
{
    // A later call must stop here, or it would replace the built document and lose changes made to
    // it since.
    if (!FValuesOnly)
        return;
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    QDomElement root = doc.createElement(kRoot);
    doc.appendChild(root);
    if (FValues.HasVersion)
        root.setAttribute(kVersion, QString::number(FValues.Version));
    FDocument = doc;
    FRoot = root;
    // Has to exist before the loop: Write then finds a null entry, creates the element and stores
    // it here without searching the root.
    FElements = std::make_unique<std::array<QDomElement, FieldCount>>();
    // The elements in the order of their first writes, each with the text
    // its write would have given it.
    for (const TField field : FValues.Order) {
        // Turns the run-time field into a named member, whose static type selects the Write
        // overload.
        switch (field) {
#define TESSALY_STD_BUILD(Prop, Elem, Type)                              \
    case Field_##Prop:                                                   \
        Write(Field_##Prop, QStringLiteral(Elem), FValues.Prop);         \
        break;
            TESSALY_STD_FIELDS(TESSALY_STD_BUILD)
#undef TESSALY_STD_BUILD
        case FieldCount:
            break;
        }
    }
    // Cleared last, so if a write throws, the values remain the store and the next call starts
    // again with a fresh document.
    const_cast<TXMLStdType*>(this)->FValuesOnly = false;
}

QDomDocument TXMLStdType::OwnerDocument() const
{
    Build();
    // Whoever holds the document may change it: look elements up from now on.
    FElements.reset();
    return FDocument;
}

QDomElement TXMLStdType::Find(TField field, const QString& element) const
{
    // With the cache, a null entry means the field has no element yet. Without it, the first child
    // of that name counts and later duplicates are ignored.
    return FElements ? (*FElements)[field] : FRoot.firstChildElement(element);
}

QString TXMLStdType::ReadText(TField field, const QString& element, bool& present) const
{
    const QDomElement e = Find(field, element);
    // Separates a missing element from an empty one: for an integer field the first reads as 0,
    // while the second reaches ToInt and throws.
    present = !e.isNull();
    return present ? e.text() : QString();
}

void TXMLStdType::Read(TField field, const QString& element, QString& value) const
{
    bool present;
    value = ReadText(field, element, present);
}

void TXMLStdType::Read(TField field, const QString& element, int& value) const
{
    bool present;
    const QString t = ReadText(field, element, present);
    value = present ? ToInt(element, t) : 0;
}

void TXMLStdType::Read(TField field, const QString& element, bool& value) const
{
    bool present;
    const QString t = ReadText(field, element, present).trimmed();
    // The comparison is case-sensitive, so "True" throws, as does an element that is present but
    // empty.
    if (!present || t == u"false" || t == u"0")
        value = false;
    else if (t == u"true" || t == u"1")
        value = true;
    else
        throw EConvertError(QStringLiteral("'%1' of element %2 is not a Boolean").arg(t, element));
}

void TXMLStdType::Read(TField field, const QString& element, Currency& value) const
{
    bool present;
    const QString t = ReadText(field, element, present).trimmed();
    // Exactly, through the decimal text; a document with more decimals is
    // rounded to four (never through a binary floating value).
    value = present ? Exact::Parse(t).ToCurrency() : Currency();
}

// A value written before the document is built reads back as it was
// written: each type's text in the document reads back to the same value.
#define TESSALY_STD_DEFINE(Prop, Elem, Type)                 \
    Type TXMLStdType::Get_##Prop() const                     \
    {                                                        \
        if (FValuesOnly)                                     \
            return FValues.Prop;                             \
        Type value;                                          \
        Read(Field_##Prop, QStringLiteral(Elem), value);     \
        return value;                                        \
    }                                                        \
    void TXMLStdType::Set_##Prop(const Type& value)          \
    {                                                        \
        if (FValuesOnly) {                                   \
            FValues.Prop = value;                            \
            Written(Field_##Prop);                           \
            return;                                          \
        }                                                    \
        Write(Field_##Prop, QStringLiteral(Elem), value);    \
    }
// Setting a field to its default still counts as a write, so a 0 written on purpose gets an
// element.
TESSALY_STD_FIELDS(TESSALY_STD_DEFINE)
#undef TESSALY_STD_DEFINE

void TXMLStdType::WriteText(TField field, const QString& element, const QString& text) const
{
    QDomElement e = Find(field, element);
    if (e.isNull()) {
        e = FRoot.appendChild(FDocument.createElement(element)).toElement();
        // Without this the next write of the field would find null again and append a second
        // element.
        if (FElements)
            (*FElements)[field] = e;
    }
    // Old content goes first, since text() joins all the text below an element and would return
    // old and new together.
    while (e.hasChildNodes())
        e.removeChild(e.firstChild());
    e.appendChild(FDocument.createTextNode(text));
}

void TXMLStdType::Write(TField field, const QString& element, int value) const
{
    WriteText(field, element, QString::number(value));
}

void TXMLStdType::Write(TField field, const QString& element, bool value) const
{
    WriteText(field, element, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void TXMLStdType::Write(TField field, const QString& element, const QString& value) const
{
    WriteText(field, element, value);
}

void TXMLStdType::Write(TField field, const QString& element, const Currency& value) const
{
    WriteText(field, element, value.ToString(4));
}

QString TXMLStdType::XML() const
{
    // Only text leaves here, so the cache may stay, unlike in OwnerDocument.
    Build();
    return FDocument.toString(2);
}

IXMLStdTypePtr Newstd()
{
    return std::make_shared<TXMLStdType>();
}

IXMLStdTypePtr Getstd(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    // An empty document has a null root with an empty tag name, so it is rejected here too.
    if (root.tagName() != kRoot)
        throw EConvertError(QStringLiteral("The document is not a monthly-tax-deduction worksheet (root '%1')").arg(root.tagName()));
    // QDomDocument copies share their nodes, so writes through the binding show in the caller's
    // document.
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
