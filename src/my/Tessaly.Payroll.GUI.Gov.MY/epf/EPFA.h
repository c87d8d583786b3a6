#pragma once
// EPF Borang A, the monthly provident-fund contribution schedule, as it
// travels from the data form to the writers of the agency's and the banks'
// files: one header with the employer's, the submission's and the bank's
// particulars, and one detail per contributing member, in the order the data
// form appended them. The write forms complete the header, take a writer class
// from TExport_ACatalog by key, create it on the document and run Execute.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Document.h"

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

// What the EPF needs of a member that the detail lacks: his EPF number, an identity (card or passport).
QStringList ExportLacks(const TA_Detail& d);
// The refusal of a header without the employer's EPF number.
QString ExportRefusal(const TA_Header& h);

// The document: the header and the members in the order appended.
class TA final : public TContribDocument<TA_Header, TA_Detail> {};

// The contribution month of a wage month: the month after it (wages of
// December 2023 are contributed for January 2024). Raises EArgumentOutOfRange
// for a month outside 1..12.
void ContributionMonth(const TA_Header& header, int& year, int& month);

// The base of every Borang A writer and its class reference.
using TExport_A = TContribExport<TA>;
using TExport_AClass = TExport_A::TClass;

template <class T>
constexpr TExport_AClass ExportAClassOf()
{
    return TExport_A::ClassOf<T>();
}

// The package's writer classes by key ("EPF_0_EPF_0" and so on).
class TESSALY_LOCAL TExport_ACatalog final : public TContribExportCatalog<TExport_ACatalog, TExport_A> {
public:
    static constexpr const char* NotFound = "Export A class (%s) not found";
};

} // namespace EPFA
