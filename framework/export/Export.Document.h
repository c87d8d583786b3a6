#pragma once
// The three shapes every family of agency, bank and tax files is made of.
//
// A family (EPF Borang A, SOCSO Borang 8A, EIS Lampiran 1, ...) is:
//   - its header and detail records: plain structs, since their fields differ;
//   - its document: `class TX final : public TContribDocument<TX_Header, TX_Detail> {};`
//   - its writer base and class reference: `using TExport_X = TContribExport<TX>;`,
//     `using TExport_XClass = TExport_X::TClass;` and `ExportXClassOf<T>()`;
//   - its catalog: `class TESSALY_LOCAL TExport_XCatalog final
//       : public TContribExportCatalog<TExport_XCatalog, TExport_X>` naming its
//     "not found" message; a package registers one table of (key, class) rows
//     with it (`TExport_XCatalog::Register(kWriters)`);
//   - its writers: small classes deriving from the writer base (or from another
//     writer whose layout they reuse), each with its Execute;
//   - what the agency needs of each detail that it may lack:
//     `QStringList ExportLacks(const TX_Detail&)` beside the detail, one text
//     a missing value ("no EPF member number"), which Write tells as the
//     employee's warnings (Export.Checks.h);
//   - what the agency needs of the employer that the header may lack:
//     `QString ExportRefusal(const TX_Header&)`, the refusal naming where the
//     company's value is entered (empty when none is lacking), which Write
//     raises before anything is written: a file without the employer's
//     number is one the agency cannot credit to anyone.
// Nothing else is written per family: the families cannot drift apart.
//
// Each family's records, document and writers live in a namespace named
// after the family (EPFA, SOCSO8A, CP39, Bank_Giro, ...): one bank's writers
// of different families share class names (TExport_MBBEMY_HRPay; every tax
// authority writer is TExport_LHDN), and two classes of one name linked into
// one module are merged by the linker without a word.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <memory>
#include <type_traits>
#include <vector>

#include "Errors.h"
#include "Export.Checks.h"
#include "Export.File.h"
#include "Intf.h"

// A contribution document as it travels from the data form to a writer: one
// header, created with the document, and the details in the order they were
// appended (never removed or reordered: every writer writes them in that
// order). The document owns both; a detail stays where it is while more are
// appended.
template <class THeader, class TDetail>
class TContribDocument {
public:
    using THeaderType = THeader;
    using TDetailType = TDetail;

    TContribDocument() = default;
    TContribDocument(const TContribDocument&) = delete;
    TContribDocument& operator=(const TContribDocument&) = delete;

    THeader& Header() { return FHeader; }
    const THeader& Header() const { return FHeader; }
    int DetailCount() const { return int(FDetails.size()); }
    // The detail at 0 <= Index < DetailCount; another index raises
    // EArgumentOutOfRange.
    TDetail& Details(int Index)
    {
        if (Index < 0 || Index >= DetailCount())
            throw EArgumentOutOfRange();
        return *FDetails[size_t(Index)];
    }
    const TDetail& Details(int Index) const { return const_cast<TContribDocument*>(this)->Details(Index); }
    // Appends an empty detail and returns it.
    TDetail& NewDetail()
    {
        FDetails.push_back(std::make_unique<TDetail>());
        return *FDetails.back();
    }

private:
    THeader FHeader{};
    std::vector<std::unique_ptr<TDetail>> FDetails;
};

// The base of every writer of a family: it reads the document it was created
// on (borrowed, never changed; the document outlives the writer) and returns
// the file of one run.
template <class TDocument>
class TContribExport {
public:
    using TDocumentType = TDocument;
    // The class reference of the family's writers: creates a writer on a
    // document.
    using TClass = std::unique_ptr<TContribExport> (*)(const TDocument& aDocument);

    explicit TContribExport(const TDocument& aDocument)
        : FDocument(aDocument)
    {
    }
    virtual ~TContribExport() = default;
    TContribExport(const TContribExport&) = delete;
    TContribExport& operator=(const TContribExport&) = delete;

    virtual TExportFile Execute() = 0;

    // What a write dialog runs: Execute, with what the family needs of each
    // detail that the detail lacks told as the employee's warnings in the
    // file's log (beside the letters the file cannot carry, which any run
    // tells); refused, writing nothing, where the header lacks what the
    // family needs of the employer.
    TExportFile Write()
    {
        if constexpr (requires { ExportRefusal(FDocument.Header()); })
            if (const QString refusal = ExportRefusal(FDocument.Header()); !refusal.isEmpty())
                throw EUserError(refusal);
        TExportChecks checks;
        for (int i = 0; i < FDocument.DetailCount(); ++i) {
            const auto& detail = FDocument.Details(i);
            // Every employee in the document's order, so that the warnings
            // follow it.
            if constexpr (requires { ExportLacks(detail); })
                checks.Lacks(detail.Name, ExportLacks(detail));
            else if constexpr (requires { detail.Name; })
                checks.Lacks(detail.Name, {});
        }
        return Execute();
    }

    // The class reference of writer T of this family.
    template <class T>
    static constexpr TClass ClassOf()
    {
        static_assert(std::is_base_of_v<TContribExport, T>, "a writer of another family");
        return &NewExporter<TContribExport, T, TDocument>;
    }

protected:
    const TDocument& FDocument;
};

// The catalog of a family's writer classes by key ("EPF_0_EPF_0", ...). TCatalog
// is the family's catalog class itself and names the message of a missing key
// in `static constexpr const char* NotFound` ("%s" stands for the key).
//
// The store is private to each package: the template is hidden, so every
// package that uses a catalog has its own instance of it and two packages
// never see each other's registrations.
template <class TCatalog, class TWriter>
class TESSALY_LOCAL TContribExportCatalog {
public:
    using TClass = typename TWriter::TClass;
    // One writer of a package's table: its key and its class.
    struct TRow {
        QString ID;
        TClass Class;
    };

    // Parallel lists; unequal lengths fail an assertion and register nothing.
    // A key already registered raises EDuplicateKey; the pairs before it stay.
    static void Register(const std::vector<QString>& aIDs, const std::vector<TClass>& aItems)
    {
        TESSALY_ASSERT(aIDs.size() == aItems.size(), "Assertion failure");
        Store().Register(aIDs, aItems);
    }
    // A package's table of writers, in its order.
    template <std::size_t N>
    static void Register(const TRow (&aRows)[N])
    {
        Register(Column(aRows, &TRow::ID), Column(aRows, &TRow::Class));
    }
    // Absent keys are ignored.
    static void Unregister(const std::vector<QString>& aIDs) { Store().UnRegister(aIDs); }
    template <std::size_t N>
    static void Unregister(const TRow (&aRows)[N])
    {
        Unregister(Column(aRows, &TRow::ID));
    }
    // The class under exactly that key (case-sensitive, not trimmed); else
    // EExportClassNotFound with the family's message.
    static TClass Get(const QString& aID) { return Store().Get(aID); }
    static const QHash<QString, TClass>& GetItems() { return Store().Items(); }
    // The registered keys, in the order they were registered.
    static const QStringList& GetKeys() { return Store().Keys(); }

private:
    static TExportClassStore<TClass>& Store()
    {
        static TExportClassStore<TClass> store(QString::fromUtf8(TCatalog::NotFound));
        return store;
    }
    // One column of a table: the keys or the classes, in the table's order.
    template <std::size_t N, class T>
    static std::vector<T> Column(const TRow (&aRows)[N], T TRow::*aColumn)
    {
        std::vector<T> column;
        for (const TRow& r : aRows)
            column.push_back(r.*aColumn);
        return column;
    }
};
