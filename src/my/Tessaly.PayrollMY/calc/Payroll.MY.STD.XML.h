#pragma once
// The monthly-tax-deduction worksheet ("std" document): the inputs and working
// figures of one PCB computation, one child element of the root "std" per
// field. An element is created when it is first written, so the document
// lists the elements in the order of their first writes. Integers are
// written in decimal, Booleans as "true"/"false", amounts with four decimals;
// amounts are read back exactly (rounded to four decimals when a document
// carries more).
//
// Reading an element that was never written answers the type's empty value
// (0, false, empty text) and creates nothing.
//
// A new worksheet (Newstd) holds its fields as values, with the order of
// their first writes, and builds its document only when it is asked for
// (OwnerDocument, XML): a pay run writes and reads a sheet per employee and
// seldom shows it, and a sheet of a hundred elements would otherwise cost
// a hundred DOM nodes and texts each time. The document built is the one
// the writes would have made directly. From then on, and for a document
// bound by Getstd or Loadstd, the document is the store; the elements of a
// document only this binding has changed are kept at hand, so writing a
// whole sheet does not search the elements written before.

#include <QtXml/QDomDocument>

#include <array>
#include <memory>
#include <cstdint>
#include <vector>

#include "Currency.h"
#include "Intf.h"

// The 30 relief codes of the "TD." and "acc.TD." families, in document order.
#define TESSALY_STD_RELIEF_FIELDS(F, Prop, Elem) \
    F(Prop##1000, Elem "1000", Currency)          \
    F(Prop##1001, Elem "1001", Currency)          \
    F(Prop##1002, Elem "1002", Currency)          \
    F(Prop##1003, Elem "1003", Currency)          \
    F(Prop##1500, Elem "1500", Currency)          \
    F(Prop##2000, Elem "2000", Currency)          \
    F(Prop##2001, Elem "2001", Currency)          \
    F(Prop##2500, Elem "2500", Currency)          \
    F(Prop##3000, Elem "3000", Currency)          \
    F(Prop##3001, Elem "3001", Currency)          \
    F(Prop##3002, Elem "3002", Currency)          \
    F(Prop##3003, Elem "3003", Currency)          \
    F(Prop##3500, Elem "3500", Currency)          \
    F(Prop##4000, Elem "4000", Currency)          \
    F(Prop##4500, Elem "4500", Currency)          \
    F(Prop##5000, Elem "5000", Currency)          \
    F(Prop##5500, Elem "5500", Currency)          \
    F(Prop##6000, Elem "6000", Currency)          \
    F(Prop##6001, Elem "6001", Currency)          \
    F(Prop##6002, Elem "6002", Currency)          \
    F(Prop##6300, Elem "6300", Currency)          \
    F(Prop##6500, Elem "6500", Currency)          \
    F(Prop##7000, Elem "7000", Currency)          \
    F(Prop##7500, Elem "7500", Currency)          \
    F(Prop##8000, Elem "8000", Currency)          \
    F(Prop##8500, Elem "8500", Currency)          \
    F(Prop##9000, Elem "9000", Currency)          \
    F(Prop##9500, Elem "9500", Currency)          \
    F(Prop##9600, Elem "9600", Currency)          \
    F(Prop##9700, Elem "9700", Currency)

// Every element field of the worksheet: property, element name, type. The
// accessors of the interface and of the binding are generated from this table.
#define TESSALY_STD_FIELDS(F)                                                   \
    F(Language, "language", QString)                                            \
    F(Stdyear, "stdyear", int)                                                  \
    F(Stdmonth, "stdmonth", int)                                                \
    F(Code, "code", QString)                                                    \
    F(Name, "name", QString)                                                    \
    F(Resident, "resident", bool)                                               \
    F(Maritalstatus, "maritalstatus", QString)                                  \
    F(Spouseworking, "spouseworking", bool)                                     \
    F(Disabled, "disabled", bool)                                               \
    F(Spousedisabled, "spousedisabled", bool)                                   \
    F(Children, "children", Currency)                                           \
    F(TC_1000_100, "TC_1000_100", int)                                          \
    F(TC_1000_050, "TC_1000_050", int)                                          \
    F(TC_1500_100, "TC_1500_100", int)                                          \
    F(TC_1500_050, "TC_1500_050", int)                                          \
    F(TC_2000_100, "TC_2000_100", int)                                          \
    F(TC_2000_050, "TC_2000_050", int)                                          \
    F(TC_2500_100, "TC_2500_100", int)                                          \
    F(TC_2500_050, "TC_2500_050", int)                                          \
    F(TC_3000_100, "TC_3000_100", int)                                          \
    F(TC_3000_050, "TC_3000_050", int)                                          \
    F(TC_3500_100, "TC_3500_100", int)                                          \
    F(TC_3500_050, "TC_3500_050", int)                                          \
    F(Taxcategory, "taxcategory", QString)                                      \
    F(Y, "Y", Currency)                                                         \
    F(K, "K", Currency)                                                         \
    F(AccK, "acc.K", Currency)                                                  \
    TESSALY_STD_RELIEF_FIELDS(F, AccTD, "acc.TD.")                              \
    F(Y1, "Y1", Currency)                                                       \
    F(K1, "K1", Currency)                                                       \
    F(RIM, "RIM", Currency)                                                     \
    F(EPF, "EPF", Currency)                                                     \
    F(BIK, "BIK", Currency)                                                     \
    F(VOLA, "VOLA", Currency)                                                   \
    F(Y2, "Y2", Currency)                                                       \
    F(K2N, "K2N", Currency)                                                     \
    F(K2A, "K2A", Currency)                                                     \
    F(Yt1, "Yt1", Currency)                                                     \
    F(Kt1, "Kt1", Currency)                                                     \
    F(Yt, "Yt", Currency)                                                       \
    F(Kt, "Kt", Currency)                                                       \
    TESSALY_STD_RELIEF_FIELDS(F, TD, "TD.")                                     \
    F(N, "n", Currency)                                                         \
    F(D, "D", Currency)                                                         \
    F(S, "S", Currency)                                                         \
    F(Du, "Du", Currency)                                                       \
    F(Su, "Su", Currency)                                                       \
    F(C, "C", Currency)                                                         \
    F(LP, "LP", Currency)                                                       \
    F(LP1, "LP1", Currency)                                                     \
    F(P, "P", Currency)                                                         \
    F(M, "M", Currency)                                                         \
    F(R, "R", Currency)                                                         \
    F(B, "B", Currency)                                                         \
    F(Z, "Z", Currency)                                                         \
    F(X, "X", Currency)                                                         \
    F(Zakat, "zakat", Currency)                                                 \
    F(Levy, "levy", Currency)                                                   \
    F(Stdnormalraw, "std.normal.raw", Currency)                                 \
    F(Stdnormal, "std.normal", Currency)                                        \
    F(Stdnormalnet, "std.normal.net", Currency)                                 \
    F(Stdnormalyear, "std.normal.year", Currency)                               \
    F(Taxexemptedallowance, "tax.exempted.allowance", Currency)                 \
    F(Taxexemptedallowancenormal, "tax.exempted.allowance.normal", Currency)    \
    F(Taxexemptedallowanceadditional, "tax.exempted.allowance.additional", Currency) \
    F(TaxP, "tax.P", Currency)                                                  \
    F(TaxM, "tax.M", Currency)                                                  \
    F(TaxR, "tax.R", Currency)                                                  \
    F(TaxB, "tax.B", Currency)                                                  \
    F(Taxyear, "tax.year", Currency)                                            \
    F(Stdadditional, "std.additional", Currency)                                \
    F(Stdadjustment, "std.adjustment", Currency)                                \
    F(Stdnet, "std.net", Currency)

class IXMLStdType : public virtual IInterface {
public:
    // The attribute "version" of the root.
    virtual int Get_Version() const = 0;
    virtual void Set_Version(int value) = 0;
#define TESSALY_STD_DECLARE(Prop, Elem, Type)       \
    virtual Type Get_##Prop() const = 0;            \
    virtual void Set_##Prop(const Type& value) = 0;
    TESSALY_STD_FIELDS(TESSALY_STD_DECLARE)
#undef TESSALY_STD_DECLARE

    // The document the root belongs to (shared, not copied).
    virtual QDomDocument OwnerDocument() const = 0;
    // The document as XML text.
    virtual QString XML() const = 0;
};
using IXMLStdTypePtr = std::shared_ptr<IXMLStdType>;

class TXMLStdType : public TInterfacedObject, public virtual IXMLStdType {
public:
    // A new worksheet, its document not built yet.
    TXMLStdType();
    // Binds the root element "std" of a document.
    TXMLStdType(QDomDocument document, QDomElement root);

    int Get_Version() const override;
    void Set_Version(int value) override;
#define TESSALY_STD_OVERRIDE(Prop, Elem, Type)  \
    Type Get_##Prop() const override;           \
    void Set_##Prop(const Type& value) override;
    TESSALY_STD_FIELDS(TESSALY_STD_OVERRIDE)
#undef TESSALY_STD_OVERRIDE

    QDomDocument OwnerDocument() const override;
    QString XML() const override;

private:
    enum TField : uint8_t {
#define TESSALY_STD_FIELD_ID(Prop, Elem, Type) Field_##Prop,
        TESSALY_STD_FIELDS(TESSALY_STD_FIELD_ID)
#undef TESSALY_STD_FIELD_ID
        FieldCount
    };

    // The fields of a worksheet whose document is not built yet.
    struct TValues {
#define TESSALY_STD_VALUE(Prop, Elem, Type) Type Prop {};
        TESSALY_STD_FIELDS(TESSALY_STD_VALUE)
#undef TESSALY_STD_VALUE
        std::array<bool, FieldCount> Written {};
        std::vector<TField> Order; // of first writes
        bool HasVersion = false;
        int Version = 0;
    };

    // Notes the first write of a field (values only).
    void Written(TField field);
    // Builds the document of the values and makes it the store.
    void Build() const;

    // The element of a field, null when absent.
    QDomElement Find(TField field, const QString& element) const;
    QString ReadText(TField field, const QString& element, bool& present) const;
    void Read(TField field, const QString& element, QString& value) const;
    void Read(TField field, const QString& element, int& value) const;
    void Read(TField field, const QString& element, bool& value) const;
    void Read(TField field, const QString& element, Currency& value) const;
    void Write(TField field, const QString& element, int value) const;
    void Write(TField field, const QString& element, bool value) const;
    void Write(TField field, const QString& element, const QString& value) const;
    void Write(TField field, const QString& element, const Currency& value) const;
    void WriteText(TField field, const QString& element, const QString& text) const;

    // The values until the document is built (then unused).
    bool FValuesOnly = false;
    TValues FValues;
    // The document; built on demand for a new worksheet, hence mutable.
    mutable QDomDocument FDocument;
    mutable QDomElement FRoot;
    // The element of each field while only this binding has changed the
    // document (built from values, not yet handed out); else none.
    mutable std::unique_ptr<std::array<QDomElement, FieldCount>> FElements;
};

// A new worksheet: a document (XML 1.0) with an empty root "std".
IXMLStdTypePtr Newstd();
// The root "std" of an existing document; a document with another root is
// EConvertError.
IXMLStdTypePtr Getstd(const QDomDocument& document);
// The worksheet of a file; a file that cannot be read or parsed is EConvertError.
IXMLStdTypePtr Loadstd(const QString& fileName);
