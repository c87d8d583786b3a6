#pragma once
// The zakat payment document and what the host and the zakat plug-in agree
// on to pass it.
//
// Zakat deducted from employees is paid to a zakat body, directly or through
// a bank, in files whose layouts differ per body and bank. Every layout is
// written from this one document: a header of the employer, the paying
// account and the period, and one detail per employee with the amount. The
// zakat return screen fills it; the zakat plug-in ("Tessaly.Zakat.bpl"),
// loaded by name, writes the file of the format named by the header's ID.
//
// The names live in the namespace Zakat: the zakat writers' class names
// repeat those of the banks' writers of other families.

#include <QtCore/QString>

#include "Currency.h"
#include "DateTime.h"
#include "Errors.h"
#include "Export.Document.h"
#include "Export.File.h"
#include "Variant.h"

namespace Zakat {

class TZakatFormat_Header {
public:
    QString BankAccNo;
    QString ClientBatchID;
    QString Code;              // the employer's zakat number
    QString CorporateID;
    QString DebitDescription;
    QString DebitReference;
    QString ID;                // the format to write ("LZS", "MBBEMY", ...)
    QString Name;              // the company's name
    int PayMonth = 0;
    int PayYear = 0;
    int StatutoryBodyType = 0;
    TDateTime ValueDate;
};

class TZakatFormat_Detail {
public:
    QString Address1;
    QString Address2;
    QString Address3;
    QString Address4;
    Currency Amount;
    QString Mobile;
    QString Name;
    QString NewIC;
    QString OldIC;
    QString Passport;
    QString Postcode;
    int ZakatType = 0;         // 1 zakat on income, 2 zakat on wealth
};

// The document: the header and the employees in the order appended.
class TZakatFormat final : public TContribDocument<TZakatFormat_Header, TZakatFormat_Detail> {};

// Marks a value of a format's option frame with the header field it fills;
// the write dialog copies every marked value into the header by that name.
class ZakatAttribute {
public:
    explicit ZakatAttribute(QString aValue)
        : FValue(std::move(aValue))
    {
    }
    const QString& Value() const { return FValue; }

private:
    QString FValue;
};

// Stores a value in the header field the attribute names (the field names
// above, exactly); a name of no field raises EKeyNotFound, a value of the
// wrong kind EConvertError.
inline void SetZakatHeaderField(TZakatFormat_Header& h, const ZakatAttribute& attribute, const TVariant& value)
{
    const QString& f = attribute.Value();
    QString* text = f == u"BankAccNo" ? &h.BankAccNo
        : f == u"ClientBatchID"       ? &h.ClientBatchID
        : f == u"Code"                ? &h.Code
        : f == u"CorporateID"         ? &h.CorporateID
        : f == u"DebitDescription"    ? &h.DebitDescription
        : f == u"DebitReference"      ? &h.DebitReference
        : f == u"ID"                  ? &h.ID
        : f == u"Name"                ? &h.Name
                                      : nullptr;
    int* number = f == u"PayMonth" ? &h.PayMonth
        : f == u"PayYear"          ? &h.PayYear
        : f == u"StatutoryBodyType" ? &h.StatutoryBodyType
                                   : nullptr;
    if (text)
        *text = value.AsString();
    else if (number)
        *number = value.AsInteger();
    else if (f == u"ValueDate")
        h.ValueDate = value.AsDateTime();
    else
        throw EKeyNotFound(f);
}

// The plug-in's file name, and its plain exports as the host calls them.
inline const QString kZakatPackage = QStringLiteral("Tessaly.Zakat.bpl");
// "ForEach": calls proc with the ID and the display name of every format,
// in the order of their IDs.
using TZakatFormatProc = std::function<void(const QString& id, const QString& displayName)>;
using TZakatForEachExport = void (*)(const TZakatFormatProc& proc);
// "ExportZIF": writes the file of the format the header's ID names.
using TExportZIFExport = void (*)(const TZakatFormat& aFormat, TExportFile& result);
// "NewZakatPF": shows the write dialog for the document.
using TNewZakatPFExport = void (*)(TZakatFormat& aFormat);

} // namespace Zakat
