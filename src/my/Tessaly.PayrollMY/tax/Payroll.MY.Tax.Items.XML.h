#pragma once
// The tax-item catalogue of a statute year: an XML list of the tax-exempt
// allowances ("TA."), benefits in kind ("TB.") or reliefs ("TD.", "ZAKAT",
// ...) with their yearly caps and display names:
//
//   <taxitems>
//     <taxitem id="TA.1500" maxvalue="6000" alias="Petrol (Duties)">description</taxitem>
//   </taxitems>
//
// maxvalue is the yearly cap in ringgit (0: no cap); benefit lists have none.
// Each statute-year plug-in carries its year's lists as resources; the reader
// finds the plug-in of a pay year as the year loader does.

#include <QtXml/QDomDocument>

#include "Currency.h"
#include "Intf.h"

// A catalogue that cannot be read, or an item lacking an attribute asked for.
class ETaxItemsXMLError : public Exception {
public:
    using Exception::Exception;
};

// One taxitem element.
class IXMLTaxitemType : public virtual IInterface {
public:
    // The attribute's text; an absent attribute is ETaxItemsXMLError.
    virtual QString Get_Id() const = 0;
    virtual QString Get_Alias() const = 0;
    // The cap as an amount; absent or not a number: ETaxItemsXMLError.
    virtual Currency Get_Maxvalue() const = 0;
    // The element's text: the description for display.
    virtual QString Get_Text() const = 0;
    virtual void Set_Id(const QString& value) = 0;
    virtual void Set_Alias(const QString& value) = 0;
    // Written as its shortest decimal text ("6000", "0.5").
    virtual void Set_Maxvalue(Currency value) = 0;
};
using IXMLTaxitemTypePtr = std::shared_ptr<IXMLTaxitemType>;

// The root: the taxitem elements in document order.
class IXMLTaxitemsType : public virtual IInterface {
public:
    virtual int Count() const = 0;
    // 0-based; outside 0 .. Count - 1 is EArgumentOutOfRange.
    virtual IXMLTaxitemTypePtr Get_Taxitem(int index) const = 0;
    // A new element at the end, or before the one at index.
    virtual IXMLTaxitemTypePtr Add() = 0;
    virtual IXMLTaxitemTypePtr Insert(int index) = 0;
    // The document as text.
    virtual QString XML() const = 0;
};
using IXMLTaxitemsTypePtr = std::shared_ptr<IXMLTaxitemsType>;

// The root binding of a document (whose root must be "taxitems").
IXMLTaxitemsTypePtr Gettaxitems(const QDomDocument& document);
// Parses a catalogue text.
IXMLTaxitemsTypePtr Loadtaxitems(const QByteArray& xml);
// Reads a catalogue file.
IXMLTaxitemsTypePtr Loadtaxitems(const QString& fileName);
// A new document with an empty root.
IXMLTaxitemsTypePtr Newtaxitems();

// The catalogues of a pay year: a fresh document per call, read from the
// plug-in of the year or of the nearest earlier year present (years before
// 2008 read the 2008 plug-in, whose lists are empty). With no plug-in present
// the 2008 plug-in's load error reaches the caller.
class TMY_Payroll_TaxItem {
public:
    static IXMLTaxitemsTypePtr GetTaxAllowanceXML(int year);
    static IXMLTaxitemsTypePtr GetTaxBenefitXML(int year);
    static IXMLTaxitemsTypePtr GetTaxDeductionXML(int year);
    // Any list of the year's plug-in by resource name (without regard to
    // case), such as "PAYROLL_MY_DEDUCTION_MSL"; a name the plug-in lacks is
    // ETaxItemsXMLError.
    static IXMLTaxitemsTypePtr GetXML(int year, const QString& resourceName);
};
