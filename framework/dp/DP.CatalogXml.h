#pragma once
// A catalog document: named text items kept as XML (a record of values a
// user typed into a form, such as an employee's Borang EC of a year), read
// back in the order written.
//
//   <catalog><item name="B1">1200.00</item>...</catalog>
//
// Names and texts are XML-escaped on writing, so any text survives; a
// document that is not such a catalog is refused rather than read in part.

#include <QtCore/QByteArray>

#include "Catalog.String.h"
#include "DP.Intf.h"

class TCatalogXml {
public:
    static QByteArray Write(const ICatalog_String& catalog);
    // An empty document is an empty catalog; anything else that is not a
    // catalog document raises EDataProcessorError.
    static ICatalog_StringPtr Read(const QByteArray& xml);
};
