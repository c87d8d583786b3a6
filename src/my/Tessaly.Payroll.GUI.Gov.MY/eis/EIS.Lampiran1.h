#pragma once
// EIS Lampiran 1, the monthly employment-insurance contribution schedule, as
// it travels from the data form to the writers of the agency's and the banks'
// files: one header with the employer's and the submission's particulars, and
// one detail per employee listed in the month, in the order the data form
// appended them.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Document.h"
#include "Variant.h"

namespace EIS_Lampiran1 {

class TLampiran1_Header {
public:
    QString AccNo;
    QString ClientBatchID;
    QString Code;          // the employer's SOCSO number (form used from July 2014)
    QString CompanyName;
    QString CorporateID;
    QString DebitDesc;
    QString DebitRef;
    int Month = 0;         // the contribution month 1..12
    QString RegisterNo;    // company registration number
    int SeqNo = 0;
    QString StateCode;
    Currency Total;        // sum of the details' Total
    TDateTime ValueDate;
    int Year = 0;
    QString PaymentIndicator;
};

class TLampiran1_Detail {
public:
    QString Bank;
    QString BankAccNo;
    QString Code;
    Currency EmployeeAmount;
    Currency EmployerAmount;
    QString MaritalStatus;
    QString Name;
    QString Nationality;
    QString NewIC;
    QString OldIC;
    QString Passport;
    TVariant ResignDate;   // left unassigned by the data form
    QString SOCSONo;
    Currency Total;        // the month's total EIS contribution
};

// What the SOCSO needs of an employee that the detail lacks: an identity (card or passport).
QStringList ExportLacks(const TLampiran1_Detail& d);
// The refusal of a header without the employer's SOCSO number.
QString ExportRefusal(const TLampiran1_Header& h);

// The document: the header and the employees in the order appended.
class TLampiran1 final : public TContribDocument<TLampiran1_Header, TLampiran1_Detail> {};

// The base of every Lampiran 1 writer and its class reference.
using TExport_Lampiran1 = TContribExport<TLampiran1>;
using TExport_Lampiran1Class = TExport_Lampiran1::TClass;

template <class T>
constexpr TExport_Lampiran1Class ExportLampiran1ClassOf()
{
    return TExport_Lampiran1::ClassOf<T>();
}

// The package's writer classes by key ("EIS_0_EIS_0" and so on).
class TESSALY_LOCAL TExport_Lampiran1Catalog final
    : public TContribExportCatalog<TExport_Lampiran1Catalog, TExport_Lampiran1> {
public:
    static constexpr const char* NotFound = "Export Lampiran1 class (%s) not found";
};

} // namespace EIS_Lampiran1
