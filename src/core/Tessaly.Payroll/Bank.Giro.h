#pragma once
// The salary-credit (giro) document, the base of its writers and their catalog.
//
// Salaries leave the company as an upload file in the paying bank's own
// layout. The bank-credit screen fills one neutral document: a header of the
// company's and the batch's particulars (a bag of settings: each bank's dialog
// copies the few it asks for, each layout reads the fields it needs) and one
// detail per employee credit, in the order the screen appended them. A
// writer, taken from TExport_GiroCatalog by key ("MBBEMY_0": the bank code and
// the number of the bank's layout counted from 0), turns the document into
// one or more files in memory.
//
// Unlike the agency files, a salary-credit file is written with the credits
// that can be written: a credit the layout refuses (a bank it cannot route
// to, a negative net pay, an amount or an account that does not fit its
// field) is reported in the status and left out of every total, count and
// record number, and the other employees are still paid.

#include <QtCore/QString>
#include <memory>
#include <type_traits>
#include <vector>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Document.h"
#include "Export.File.h"

namespace Bank_Giro {

class TGiroFormat_Header {
public:
    QString AccName;
    QString AccNo;            // the company's paying account
    QString Address1;
    QString Address2;
    int BatchNo = 0;
    QString BranchNo;
    QString BRN;
    QString BRN2;
    QString ChargesBorneBy;
    QString CustomerRefNo;
    QString ClientBatchID;
    QString ClientCode;
    QString CompanyCode;
    QString CompanyID;
    QString CompanyIDBIB;
    QString CompanyName;
    QString Confidential;
    QString DebitDesc;
    QString DebitRef;
    QString Description1;     // the pay run's description
    QString EmployerNo;
    bool FIAFT = false;
    bool IDCheck = false;
    QString IntraCompany;
    bool NotifyEmail = false;
    bool NotifySMS = false;
    QString OriginationPointID;
    QString OtherPaymentDetails;
    QString PaymentIndicator;
    QString PaymentMethod;
    QString PaymentMethodAccNo;
    QString PayerReference;
    QString PaymentDetails1;
    QString PaymentDetails2;
    QString PaymentType;
    int PayMonth = 0;         // 1..12
    int PayYear = 0;
    QString Phone1;
    QString PIRRefNo;
    TDateTime ProcDate;
    int RecNo = 0;            // the number of employees of the run
    QString RecipientRef;
    bool RemoveIDCheckingAndFiller = false;
    int SeqNo = 0;
    int TapeID = 0;
    QString TestingMode;
    TDateTime ValueDate;      // the crediting date
};

// One credit to one employee.
class TGiroFormat_Detail {
public:
    QString AccName;          // the employee's name as account holder
    QString AccNo;            // the employee's account
    QString Address1;
    QString Address2;
    QString Address3;
    QString Address4;
    Currency Amount;          // the net pay to credit
    QString Bank;             // the receiving bank's six-letter code, "MBBEMY"
    QString Code;             // the employee code
    QString Email;            // one or more addresses separated by commas
    QString MaritalStatus;
    QString Mobile;
    QString Nationality;      // country code, "MY" for Malaysians
    QString NewIC;
    QString OldIC;
    QString Passport;
    QString Phone1;
    QString Phone2;
};

// The document: the header and the credits in the order appended.
class TGiroFormat final : public TContribDocument<TGiroFormat_Header, TGiroFormat_Detail> {};

// The base of every salary-credit writer. A writer reads the document it was
// created on (borrowed, never changed; the document outlives the writer) and
// returns one entry per file it produces, in the order produced: a layout
// may split the credits over several files, and a run may yield an entry
// whose success count is 0, which the dialog shows and does not save.
class TExport_Giro {
public:
    using TDocumentType = TGiroFormat;
    // The class reference of the salary-credit writers: creates a writer on a
    // document.
    using TClass = std::unique_ptr<TExport_Giro> (*)(const TGiroFormat& aGiroFormat);

    explicit TExport_Giro(const TGiroFormat& aGiroFormat);
    virtual ~TExport_Giro();
    TExport_Giro(const TExport_Giro&) = delete;
    TExport_Giro& operator=(const TExport_Giro&) = delete;

    virtual std::vector<TExportFile> Execute() = 0;

    // The class reference of writer T.
    template <class T>
    static constexpr TClass ClassOf()
    {
        static_assert(std::is_base_of_v<TExport_Giro, T>, "a writer of another family");
        return &NewExporter<TExport_Giro, T, TGiroFormat>;
    }

protected:
    const TGiroFormat& FDocument;
};

using TExport_GiroClass = TExport_Giro::TClass;

template <class T>
constexpr TExport_GiroClass ExportGiroClassOf()
{
    return TExport_Giro::ClassOf<T>();
}

// The package's salary-credit writer classes by key ("MBBEMY_0", ...).
class TESSALY_LOCAL TExport_GiroCatalog final : public TContribExportCatalog<TExport_GiroCatalog, TExport_Giro> {
public:
    static constexpr const char* NotFound = "Export Giro class (%s) not found";
};

} // namespace Bank_Giro
