#pragma once
// The zakat writers' base and the package's catalog of them by format ID.
//
// A writer turns a filled zakat document into the one file of its format.
// Unlike a salary-credit file, a zakat file pays the body for every
// employee of the document: a value that cannot be written (a negative
// amount, a total wider than its field) refuses the whole file, as the
// agency files do.

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "Export.Document.h"
#include "Export.File.h"
#include "Export.Record.h"
#include "Payroll.MY.Zakat.h"

namespace Zakat {

using TExport_ZIF = TContribExport<TZakatFormat>;
// The class reference of the zakat writers: creates a writer on a document.
using TExport_ZIFClass = TExport_ZIF::TClass;

template <class T>
constexpr TExport_ZIFClass ExportZIFClassOf()
{
    return TExport_ZIF::ClassOf<T>();
}

// The package's writer classes by format ID ("LZS", "CIBBMY", ...); IDs are
// compared exactly, case included, and nothing is trimmed. The store is the
// package's own.
class TESSALY_LOCAL TExport_ZIF_Factory final {
public:
    static constexpr const char* NotFound = "Export ZIF class (%s) not found";

    // Parallel lists; unequal lengths fail an assertion and register
    // nothing. An ID already registered raises EDuplicateKey; the pairs
    // before it stay.
    static void Register(const std::vector<QString>& aIDs, const std::vector<TExport_ZIFClass>& aExport_ZIFs);
    // IDs not registered are ignored.
    static void UnRegister(const std::vector<QString>& aIDs);
    static bool Contains(const QString& aID);
    static const QHash<QString, TExport_ZIFClass>& GetCatalog();
    // The IDs in the order they were registered.
    static const QStringList& GetKeys();
    // The writer of the format the document's header names; the caller owns
    // it. An ID not registered raises EExportClassNotFound with NotFound.
    static std::unique_ptr<TExport_ZIF> New(const TZakatFormat& aFormat);
};

// What the zakat writers share.
namespace ZakatText {

// The status of a zakat file: "[name]: OK" per employee, then the totals.
TExportLog NewLog();
// "%.2f" filled with "0" on the left to width; refused when negative or
// wider, never cut.
QString ZeroFilledDecimals(Currency amount, int width, const QString& field);
// The fields of a delimited record separated by its delimiter, with none
// after the last.
QString Separated(const TDelimitedRecord& record);

} // namespace ZakatText

} // namespace Zakat
