#pragma once
// SOCSO Borang 8A, the monthly social-security contribution schedule, as it
// travels from the data form to the writers of the agency's and the banks'
// files: one header with the employer's and the submission's particulars, and
// one detail per employee who contributes in the month, in the order the data
// form appended them.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Document.h"
#include "Export.Text.h"

namespace SOCSO8A {

class T8A_Header {
public:
    QString BankAccNo;
    int BatchNo = 0;
    QString BRN;
    QString BRN2;          // the registration number in its newer form
    QString ClientBatchID;
    QString ClientCode;
    QString CompanyName;
    QString Confidential;
    QString CorporateCode;
    QString DebitAccNo;
    QString DebitDesc;
    QString DebitRef;
    QString FPaymentIndicator;
    int FTapeID = 0;
    int Month = 0;         // the contribution month 1..12
    QString OfficerName;
    QString OfficerPhone;
    QString PaymentMethod; // "C", "H", "M", "O"
    QString PIRRefNo;
    int RecordNo = 0;
    QString Ref;
    QString SOCSONo_New;   // the employer's number in the form used from July 2014
    QString SOCSONo_Old;   // the employer's number in the form used before
    QString StateCode;
    QString TestFile;
    TDateTime ValueDate;
    int Year = 0;

    // SOCSONo_New when aNewSOCSONo, else SOCSONo_Old; an empty number is
    // returned as it is.
    QString GetSOCSONo(bool aNewSOCSONo) const { return aNewSOCSONo ? SOCSONo_New : SOCSONo_Old; }
    // The employer number a layout writes: the form it names, or by the
    // contribution month (the new number from July 2014). An empty number is
    // returned as it is.
    QString EmployerSOCSONo(ExportText::TSOCSONoForm aForm) const
    {
        return ExportText::EmployerSOCSONo(aForm, SOCSONo_New, SOCSONo_Old, Year, Month);
    }
};

class T8A_Detail {
public:
    QString Bank;
    QString BankAccNo;
    QString Code;
    Currency Contribution;  // employer's plus employee's share
    Currency EmployeeSOCSO;
    Currency EmployerSOCSO;
    TDateTime JoinDate;     // 0 = none
    QString MaritalStatus;
    QString Name;
    QString Nationality;
    QString NewIC;
    QString OldIC;
    QString Passport;
    TDateTime ResignDate;   // 0 = none
    QString SOCSONo;        // the employee's SOCSO number
};

// What the SOCSO needs of an employee that the detail lacks: an identity (card or passport).
QStringList ExportLacks(const T8A_Detail& d);
// The refusal of a header without the employer's number of its period.
QString ExportRefusal(const T8A_Header& h);

// The document: the header and the employees in the order appended.
class T8A final : public TContribDocument<T8A_Header, T8A_Detail> {};

// The base of every Borang 8A writer and its class reference.
using TExport_8A = TContribExport<T8A>;
using TExport_8AClass = TExport_8A::TClass;

template <class T>
constexpr TExport_8AClass Export8AClassOf()
{
    return TExport_8A::ClassOf<T>();
}

// The package's writer classes by key ("SOCSO_0_SOCSO_0" and so on).
class TESSALY_LOCAL TExport_8ACatalog final : public TContribExportCatalog<TExport_8ACatalog, TExport_8A> {
public:
    static constexpr const char* NotFound = "Export 8A class (%s) not found";
};

} // namespace SOCSO8A
