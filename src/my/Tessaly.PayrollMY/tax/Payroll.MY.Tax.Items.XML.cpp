/*
 * Reads and edits tax-item lists through thin bindings over a DOM document, and finds the list of
 * a pay year among the plug-ins' resources. The bindings hold DOM handles that share their nodes,
 * so a value set through an item shows up in the text XML() returns. GetXML picks a plug-in, loads
 * it, searches its resource folder and parses the match; every way of loading ends in Gettaxitems,
 * which checks the root. Nothing is cached, so each call parses again.
 */
#include "Payroll.MY.Tax.Items.XML.h"

#include <algorithm>

#include <QtCore/QDir>
#include <QtCore/QFile>

#include "Package.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

const QString RootTag = QStringLiteral("taxitems");
const QString ItemTag = QStringLiteral("taxitem");

class TXMLTaxitemType : public TInterfacedObject, public virtual IXMLTaxitemType {
public:
    explicit TXMLTaxitemType(QDomElement element)
        : FElement(std::move(element))
    {
    }
    QString Get_Id() const override { return Attribute(QStringLiteral("id")); }
    QString Get_Alias() const override { return Attribute(QStringLiteral("alias")); }
    Currency Get_Maxvalue() const override
    {
        const QString text = Attribute(QStringLiteral("maxvalue"));
        Currency value;
        // An absent attribute has already thrown in Attribute; this error is for text that is
        // present but does not parse.
        if (!Currency::TryParse(text, value))
            throw ETaxItemsXMLError(QStringLiteral("Tax item %1: maxvalue '%2' is not a number").arg(FElement.attribute(QStringLiteral("id")), text));
        return value;
    }
    QString Get_Text() const override { return FElement.text(); }
    void Set_Id(const QString& value) override { FElement.setAttribute(QStringLiteral("id"), value); }
    void Set_Alias(const QString& value) override { FElement.setAttribute(QStringLiteral("alias"), value); }
    void Set_Maxvalue(Currency value) override { FElement.setAttribute(QStringLiteral("maxvalue"), value.ToString()); }

private:
    QString Attribute(const QString& name) const
    {
        // QDomElement returns an empty string for a missing attribute, so presence is tested first
        // to tell absent from empty. The message reads the id straight from the element: going
        // through Get_Id would call back here without end for an element that has no id.
        if (!FElement.hasAttribute(name))
            throw ETaxItemsXMLError(QStringLiteral("Tax item %1 has no attribute '%2'").arg(FElement.attribute(QStringLiteral("id")), name));
        return FElement.attribute(name);
    }
    QDomElement FElement;
};

class TXMLTaxitemsType : public TInterfacedObject, public virtual IXMLTaxitemsType {
public:
    // FRoot is read from the member FDocument, since the parameter has been moved from by then.
    // This needs FDocument to stay declared before FRoot.
    explicit TXMLTaxitemsType(QDomDocument document)
        : FDocument(std::move(document))
        , FRoot(FDocument.documentElement())
    {
    }
    int Count() const override { return int(Items().size()); }
    IXMLTaxitemTypePtr Get_Taxitem(int index) const override { return std::make_shared<TXMLTaxitemType>(At(index)); }
    IXMLTaxitemTypePtr Add() override
    {
        QDomElement e = FDocument.createElement(ItemTag);
        FRoot.appendChild(e);
        return std::make_shared<TXMLTaxitemType>(e);
    }
    IXMLTaxitemTypePtr Insert(int index) override
    {
        QDomElement e = FDocument.createElement(ItemTag);
        // The position after the last item is valid here but not for At. With three items,
        // Insert(3) appends, while Insert(4) and Insert(-1) throw from At before the new element
        // is attached.
        if (index == Count())
            FRoot.appendChild(e);
        else
            FRoot.insertBefore(e, At(index));
        return std::make_shared<TXMLTaxitemType>(e);
    }
    QString XML() const override { return FDocument.toString(2); }

private:
    // Collects the direct taxitem children of the root anew on each call, so added elements count
    // at once and other tags are skipped. Count and Get_Taxitem both walk the list, which makes an
    // indexed loop quadratic.
    std::vector<QDomElement> Items() const
    {
        std::vector<QDomElement> items;
        for (QDomElement e = FRoot.firstChildElement(ItemTag); !e.isNull(); e = e.nextSiblingElement(ItemTag))
            items.push_back(e);
        return items;
    }
    QDomElement At(int index) const
    {
        const auto items = Items();
        if (index < 0 || index >= int(items.size()))
            throw EArgumentOutOfRange(QStringLiteral("Tax item index out of bounds (%1)").arg(index));
        return items[size_t(index)];
    }
    QDomDocument FDocument;
    QDomElement FRoot;
};

// The catalogue folder of a plug-in: each plug-in compiles its lists in under
// a prefix of its own name.
QString CatalogueFolder(const QString& packageName)
{
    QString module = packageName;
    // The suffix is dropped in any case: "Abc.bpl" and "Abc.BPL" both give ":/Abc/taxitems".
    if (module.endsWith(QStringLiteral(".bpl"), Qt::CaseInsensitive))
        module.chop(4);
    return QStringLiteral(":/%1/taxitems").arg(module);
}

} // namespace

IXMLTaxitemsTypePtr Gettaxitems(const QDomDocument& document)
{
    // A document without a root element has an empty tag name and is refused here as well.
    if (document.documentElement().tagName() != RootTag)
        throw ETaxItemsXMLError(QStringLiteral("Not a tax-item list: the root element is '%1'").arg(document.documentElement().tagName()));
    return std::make_shared<TXMLTaxitemsType>(document);
}

IXMLTaxitemsTypePtr Loadtaxitems(const QByteArray& xml)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(xml, &error, &line))
        throw ETaxItemsXMLError(QStringLiteral("Tax-item list: %1 (line %2)").arg(error).arg(line));
    return Gettaxitems(document);
}

IXMLTaxitemsTypePtr Loadtaxitems(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETaxItemsXMLError(QStringLiteral("Cannot read the tax-item list %1: %2").arg(fileName, file.errorString()));
    return Loadtaxitems(file.readAll());
}

IXMLTaxitemsTypePtr Newtaxitems()
{
    QDomDocument document;
    // Appended before the root so that the declaration comes first in the written text.
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\"")));
    document.appendChild(document.createElement(RootTag));
    return Gettaxitems(document);
}

IXMLTaxitemsTypePtr TMY_Payroll_TaxItem::GetTaxAllowanceXML(int year)
{
    return GetXML(year, QStringLiteral("Payroll_MY_Allowance_ENG"));
}

IXMLTaxitemsTypePtr TMY_Payroll_TaxItem::GetTaxBenefitXML(int year)
{
    return GetXML(year, QStringLiteral("Payroll_MY_Benefit_ENG"));
}

IXMLTaxitemsTypePtr TMY_Payroll_TaxItem::GetTaxDeductionXML(int year)
{
    return GetXML(year, QStringLiteral("Payroll_MY_Deduction_ENG"));
}

IXMLTaxitemsTypePtr TMY_Payroll_TaxItem::GetXML(int year, const QString& resourceName)
{
    // The plug-in of the year, or of the nearest earlier year present; the
    // first statute year's when none is (its load then reports the absence).
    int n = std::max(year, TPayrollProcessorFactory::FirstYear);
    // Steps back a year at a time until a plug-in is loaded or present. With plug-ins for 2022 and
    // 2024 only, 2026 passes 2025 and stops at 2024. FirstYear itself is not tested, so the loop
    // ends there at the latest.
    for (; n > TPayrollProcessorFactory::FirstYear; --n) {
        const TPackage package(TPayrollProcessorFactory::PackageName(n));
        if (package.IsLoaded() || package.IsPresent())
            break;
    }
    const QString packageName = TPayrollProcessorFactory::PackageName(n);
    // Must come before the folder is listed: resources compiled into a library are registered when
    // it loads. The package object is gone after this statement, so the listing relies on the
    // library staying loaded.
    TPackage(packageName).Load();

    const QDir folder(CatalogueFolder(packageName));
    // Qt resource paths are case-sensitive, so the entries are compared one by one instead of
    // opening the name directly.
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(resourceName, Qt::CaseInsensitive) != 0)
            continue;
        QFile file(folder.filePath(entry));
        // An entry that cannot be opened ends in the same error as a missing one.
        if (!file.open(QIODevice::ReadOnly))
            break;
        return Loadtaxitems(file.readAll());
    }
    throw ETaxItemsXMLError(QStringLiteral("%1 has no tax-item list %2").arg(packageName, resourceName));
}
