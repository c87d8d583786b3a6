#pragma once
// CP39, the employer's monthly remittance of the tax deducted from pay (PCB)
// and of the deductions the tax authority orders (CP38), as it travels from
// the data form to the writers of the authority's file and of the banks'
// payment files: one header with the employer's particulars and the bank
// inputs of the write dialog, and one detail per employee, in the order the
// data form appended them. CP39A, the return of arrears, is the same
// document with another ID.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cstdint>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Document.h"

namespace CP39 {

class TCP39_Header {
public:
    // Filled by the data form.
    QString ID;            // "CP39" or "CP39A"
    QString CompanyName;
    QString TaxNo;         // the employer's income-tax number, as stored
    QString Email;
    QString Phone1;
    QString Attention;
    int Year = 0;
    int Month = 0;
    // Filled by the write dialogs, each with the inputs of its bank.
    QString AccNo;         // the account debited
    QString BankProduct;
    QString CustomerProduct;
    QString ClientCode;
    QString ClientBatchID;
    QString CorporateCode;
    QString Confidential;  // Maybank HRPay: " " or "C"
    QString TestFile;      // Maybank HRPay: "L" or "T"
    TDateTime CreditDate;
    TDateTime PaymentDate;
    TDateTime ValueDate;
    QString DebitRef;
    QString DebitDesc;
    QString PIRRefNo;
    bool FillFillerWithSpace = false; // CIMB: blanks for the header's first employer number
    QString ITGroup;       // the letters of the employer's tax number ("E")
    int RecordNo = 0;      // RHB batch number
    QString StateCode;     // OCBC: the authority's region
    uint16_t StatutoryBodyType = 0; // carried; no writer reads it
    int TapeID = 0;        // OCBC tape number, 1..999
    QString PaymentIndicator; // AffinMax
};

class TCP39_Detail {
public:
    QString Code;
    QString Name;
    QString OldIC;
    QString NewIC;
    QString Passport;
    QString TaxNo;         // the employee's income-tax number
    QString Nationality;   // "MY" for a Malaysian
    QString MaritalStatus; // "M" for married
    QString Bank;          // the six-letter code of the employee's bank
    QString BankAccNo;
    Currency PCBAmount;    // deducted this month
    Currency CP38Amount;
};

// What the tax authority needs of an employee that the detail lacks: his income tax number, an identity (card or passport).
QStringList ExportLacks(const TCP39_Detail& d);
// The refusal of a header without the employer's income-tax number.
QString ExportRefusal(const TCP39_Header& h);

// The document: the header and the employees in the order appended.
class TCP39 final : public TContribDocument<TCP39_Header, TCP39_Detail> {};

// The base of every CP39 writer and its class reference.
using TExport_CP39 = TContribExport<TCP39>;
using TExport_CP39Class = TExport_CP39::TClass;

template <class T>
constexpr TExport_CP39Class ExportCP39ClassOf()
{
    return TExport_CP39::ClassOf<T>();
}

// The package's writer classes by key ("TAX_0_TAX_0", "MBBEMY_1_TAX_0", ...).
class TESSALY_LOCAL TExport_CP39Catalog final : public TContribExportCatalog<TExport_CP39Catalog, TExport_CP39> {
public:
    static constexpr const char* NotFound = "Export CP39 class (%s) not found";
};

} // namespace CP39
