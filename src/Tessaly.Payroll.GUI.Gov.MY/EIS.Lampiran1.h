#pragma once
// EIS Lampiran 1, the monthly employment-insurance contribution schedule, as
// it travels from the data form to the writers of the agency's and the banks'
// files: one header with the employer's and the submission's particulars, and
// one detail per employee listed in the month, in the order the data form
// appended them.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DateTime.h"
#include "Export.File.h"
#include "Intf.h"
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

class TLampiran1 {
public:
    TLampiran1();
    TLampiran1(const TLampiran1&) = delete;
    TLampiran1& operator=(const TLampiran1&) = delete;

    TLampiran1_Header& Header() { return *FHeader; }
    const TLampiran1_Header& Header() const { return *FHeader; }
    int DetailCount() const { return int(FDetails.size()); }
    // 0 <= Index < DetailCount; another index raises EArgumentOutOfRange.
    TLampiran1_Detail& GetDetails(int Index);
    const TLampiran1_Detail& GetDetails(int Index) const;
    TLampiran1_Detail& NewDetail();

private:
    std::unique_ptr<TLampiran1_Header> FHeader;
    std::vector<std::unique_ptr<TLampiran1_Detail>> FDetails;
};

class TExport_Lampiran1 {
public:
    explicit TExport_Lampiran1(const TLampiran1& aLampiran1);
    virtual ~TExport_Lampiran1() = default;
    virtual TExportFile Execute() = 0;

protected:
    const TLampiran1& FLampiran1;
};

using TExport_Lampiran1Class = std::unique_ptr<TExport_Lampiran1> (*)(const TLampiran1& aLampiran1);

template <class T>
constexpr TExport_Lampiran1Class ExportLampiran1ClassOf()
{
    return &NewExporter<TExport_Lampiran1, T, TLampiran1>;
}

class TESSALY_LOCAL TExport_Lampiran1Catalog {
public:
    // Parallel lists; unequal lengths fail an assertion and register nothing.
    // A key already registered raises EDuplicateKey; the pairs before it stay.
    static void Register(const std::vector<QString>& aIDs, const std::vector<TExport_Lampiran1Class>& aItems);
    static void Unregister(const std::vector<QString>& aIDs);
    // The class under exactly that key; else "Export Lampiran1 class (%s) not found".
    static TExport_Lampiran1Class Get(const QString& aID);
    static const QHash<QString, TExport_Lampiran1Class>& GetItems();
};

} // namespace EIS_Lampiran1
