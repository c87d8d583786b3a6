#pragma once
// EPF Borang A, the monthly provident-fund contribution schedule, as it
// travels from the data form to the writers of the agency's and the banks'
// files: one header with the employer's, the submission's and the bank's
// particulars, and one detail per contributing member, in the order the data
// form appended them. The write forms complete the header, take a writer class
// from TExport_ACatalog by key, create it on the document and run Execute.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DateTime.h"
#include "Export.File.h"
#include "Intf.h"

namespace EPFA {

class TA_Header {
public:
    QString Attention;
    QString BankAccNo;
    QString ClientBatchID;
    QString ClientCode;
    QString CompanyName;
    QString CompanyStateCode;
    QString Confidential;
    QString CorporateCode;
    QString DebitAccNo;
    QString DebitDesc;
    QString DebitRef;
    Currency EE_EPFRate;
    QString EPFNo;        // the employer's EPF number
    Currency ER_EPFRate;
    QString Media;        // "DSK", "CDR", "ITB", "DSB"
    int Month = 0;        // the wage month 1..12
    QString OfficerIC;
    QString OfficerJobTitle;
    QString OfficerName;
    QString OfficerPhone;
    QString PaymentIndicator;
    QString PaymentMethod;
    QString Phone1;
    TDateTime ProcessDate;
    QString PIRRefNo;
    QString Ref;
    int RecordNo = 0;
    int SeqNo = 0;
    QString ServiceType;
    QString StateCode;
    int TapeID = 0;
    QString TestingMode;
    TDateTime ValueDate;
    int Year = 0;         // the wage year
};

class TA_Detail {
public:
    QString Bank;
    QString BankAccNo;
    QString Code;
    Currency EmployeeEPF;
    Currency EmployerEPF;
    QString EPFNo;        // the member's EPF number
    QString Initial;
    QString MaritalStatus;
    QString Name;
    QString Nationality;
    QString NewIC;
    QString OldIC;
    QString Passport;
    Currency Remuneration; // normal plus additional remuneration subject to EPF
    Currency Total;        // EmployeeEPF plus EmployerEPF
};

class TA {
public:
    TA();
    TA(const TA&) = delete;
    TA& operator=(const TA&) = delete;

    TA_Header& Header() { return *FHeader; }
    const TA_Header& Header() const { return *FHeader; }
    int DetailCount() const { return int(FDetails.size()); }
    // 0 <= Index < DetailCount; another index raises EArgumentOutOfRange.
    TA_Detail& Details(int Index);
    const TA_Detail& Details(int Index) const;
    // Appends an empty detail and returns it; the document owns it.
    TA_Detail& NewDetail();

private:
    std::unique_ptr<TA_Header> FHeader;
    std::vector<std::unique_ptr<TA_Detail>> FDetails;
};

// The contribution month of a wage month: the month after it (wages of
// December 2023 are contributed for January 2024). Raises EArgumentOutOfRange
// for a month outside 1..12.
void ContributionMonth(const TA_Header& header, int& year, int& month);

// The base of every Borang A writer: it reads the document it was created on
// (borrowed, never changed) and returns the file of one run.
class TExport_A {
public:
    explicit TExport_A(const TA& aA);
    virtual ~TExport_A() = default;
    virtual TExportFile Execute() = 0;

protected:
    const TA& FA;
};

// A writer class: creates the writer on a document.
using TExport_AClass = std::unique_ptr<TExport_A> (*)(const TA& aA);

template <class T>
constexpr TExport_AClass ExportAClassOf()
{
    return &NewExporter<TExport_A, T, TA>;
}

// The package's writer classes by key ("EPF_0_EPF_0" and so on).
class TESSALY_LOCAL TExport_ACatalog {
public:
    // Parallel lists; unequal lengths fail an assertion and register nothing.
    // A key already registered raises EDuplicateKey; the pairs before it stay.
    static void Register(const std::vector<QString>& aIDs, const std::vector<TExport_AClass>& aItems);
    // Absent keys are ignored.
    static void UnRegister(const std::vector<QString>& aIDs);
    // The class under exactly that key; else "Export A class (%s) not found".
    static TExport_AClass Get(const QString& aID);
    static const QHash<QString, TExport_AClass>& GetItems();
};

} // namespace EPFA
