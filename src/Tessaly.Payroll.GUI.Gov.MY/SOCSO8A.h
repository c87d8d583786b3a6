#pragma once
// SOCSO Borang 8A, the monthly social-security contribution schedule, as it
// travels from the data form to the writers of the agency's and the banks'
// files: one header with the employer's and the submission's particulars, and
// one detail per employee who contributes in the month, in the order the data
// form appended them.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Currency.h"
#include "DateTime.h"
#include "Export.File.h"
#include "Export.Text.h"
#include "Intf.h"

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

class T8A {
public:
    T8A();
    T8A(const T8A&) = delete;
    T8A& operator=(const T8A&) = delete;

    T8A_Header& Header() { return *FHeader; }
    const T8A_Header& Header() const { return *FHeader; }
    int DetailCount() const { return int(FDetails.size()); }
    // 0 <= Index < DetailCount; another index raises EArgumentOutOfRange.
    T8A_Detail& Details(int Index);
    const T8A_Detail& Details(int Index) const;
    T8A_Detail& NewDetail();

private:
    std::unique_ptr<T8A_Header> FHeader;
    std::vector<std::unique_ptr<T8A_Detail>> FDetails;
};

class TExport_8A {
public:
    explicit TExport_8A(const T8A& a8A);
    virtual ~TExport_8A() = default;
    virtual TExportFile Execute() = 0;

protected:
    const T8A& F8A;
};

using TExport_8AClass = std::unique_ptr<TExport_8A> (*)(const T8A& a8A);

template <class T>
constexpr TExport_8AClass Export8AClassOf()
{
    return &NewExporter<TExport_8A, T, T8A>;
}

class TESSALY_LOCAL TExport_8ACatalog {
public:
    // Parallel lists; unequal lengths fail an assertion and register nothing.
    // A key already registered raises EDuplicateKey; the pairs before it stay.
    static void Register(const std::vector<QString>& aIDs, const std::vector<TExport_8AClass>& aItems);
    static void Unregister(const std::vector<QString>& aIDs);
    // The class under exactly that key; else "Export 8A class (%s) not found".
    static TExport_8AClass Get(const QString& aID);
    static const QHash<QString, TExport_8AClass>& GetItems();
};

} // namespace SOCSO8A
