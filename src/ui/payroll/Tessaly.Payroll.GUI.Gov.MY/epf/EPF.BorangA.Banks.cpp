/*
 * Describes the banks' EPF payment dialogs as data and adds the one step the data cannot express.
 * A table lists each bank's formats and their controls, each control naming by number the header
 * field it fills. The dialog finds its bank by code and passes the entry to the shared base
 * together with the list of fields behind those numbers. When a document is visited, the base does
 * its part first, and for UOB alone the month's two EPF rates are then looked up and put in the
 * header.
 */
#include "EPF.BorangA.Banks.h"

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "EPFA.Rates.h"

// Named, so that the two families' tables keep apart in a unity build.
namespace EPFBankTables {
using namespace BankFields;
using H = EPFA::TA_Header;

// The header fields the banks' controls fill, numbered as the descriptors
// name them.
enum TEPFBankTarget : int {
    // These run from 0 to 9 and index the list below. eProcessDate stands behind many captions:
    // Transaction, Crediting, Processing, Payment and Debiting Date all fill it, so a change to
    // that field touches most banks.
    eProcessDate, eStateCode, ePaymentIndicator, eSeqNo, eTestingMode, eMedia, eServiceType, eClientCode, eBankAccNo, ePIRRefNo,
    // These run from 10 to 19. Some look like doubles of earlier ones but are separate fields:
    // AffinMax fills eCompanyStateCode and eDebitAccNo where other formats fill eStateCode and
    // eBankAccNo. eTapeID is apart from eSeqNo because OCBC asks for both a tape number and a
    // sequence on the same page.
    eConfidential, eDebitRef, eDebitDesc, eCorporateCode, eValueDate, eClientBatchID, eTapeID, eCompanyStateCode, eDebitAccNo, eRecordNo,
};
// Must keep the enumerators' order: eTapeID is 16, so TapeID is the seventeenth entry. The
// compiler does not notice a swap, because every entry is a TBankTarget; the control would then
// fill another field of the header. Add a new field at the end of both.
const std::vector<TBankTarget<H>> kEPFBankTargets { &H::ProcessDate, &H::StateCode, &H::PaymentIndicator, &H::SeqNo, &H::TestingMode, &H::Media,
    &H::ServiceType, &H::ClientCode, &H::BankAccNo, &H::PIRRefNo, &H::Confidential, &H::DebitRef, &H::DebitDesc, &H::CorporateCode, &H::ValueDate,
    &H::ClientBatchID, &H::TapeID, &H::CompanyStateCode, &H::DebitAccNo, &H::RecordNo };

const std::vector<TBankDescriptor>& EPFBanks()
{
    // Built once, on the first call, and shared by every dialog. A format's place in its bank is
    // not the number in its code: Hong Leong lists HLBBMY_2_EPF_0 first and Maybank
    // MBBEMY_1_EPF_0, so formats have to be told apart by the whole code. The stored values depend
    // on the format as well: eTestingMode gets L or T from Maybank's HRPay page but TestingYN's
    // values elsewhere, and No for a confidential file stores one space, not an empty text. RHB's
    // Bulk Pay gives Today a field but no control name or caption, so its value date is not asked
    // for.
    static const std::vector<TBankDescriptor> banks {
        { "AFBQMY", "MBSB Bank - EPF Payment", 0, { { "MBSB Bank", "AFBQMY_0_EPF_0", {} } } },
        { "ARBKMY", "AmBank - EPF Payment", 0,
            { { "e-AmPayDay Net Payroll", "ARBKMY_0_EPF_0",
                  { Date("edNetPR_TransDate", "Transaction Date", eProcessDate),
                      Choice("edNetPR_StateCode", "State Code", eStateCode, StatesNumeric(), "14"), PaymentNS("edNetPR_Payment", ePaymentIndicator),
                      Sequence("edNetPR_Seq", eSeqNo), TestingYN("edNetPR_TestMode", eTestingMode) } },
                { "AutoPay Payroll", "ARBKMY_1_EPF_0", { Date("edAutoPay_CreditingDate", "Crediting Date", eProcessDate) } },
                { "AmAccess Biz Payroll", "ARBKMY_2_EPF_0", {} } } },
        { "CIBBMY", "CIMB Bank - EPF Payment", 0,
            { { "CIMB Bank", "CIBBMY_0_EPF_0",
                { DateTime("edTransDate", "Transaction Date", eProcessDate), PaymentNS("edPayment", ePaymentIndicator), Sequence("edSeq", eSeqNo),
                    Choice("edStateCode", "State Code", eStateCode, StatesNumeric(), "10"), TestingYN("edTestMode", eTestingMode) } } } },
        { "HBMBMY", "HSBC - EPF Payment", 0,
            { { "HSBC", "HBMBMY_0_EPF_0",
                { Date("edDate", "Processing Date", eProcessDate),
                    Choice("edMedia", "Submission Media", eMedia,
                        { { "Internet Banking", "ITB" }, { "Diskette", "DSK" }, { "CD-Recordable", "CDR" } }, "ITB") } } } },
        { "HLBBMY", "Hong Leong Bank - EPF Payment", 0,
            { { "ePayment", "HLBBMY_2_EPF_0",
                  { Choice("edStateCode", "State Code", eStateCode, StatesNumeric(), "10"), PaymentNS("edPayment", ePaymentIndicator),
                      Sequence("edSeq", eSeqNo) } },
                { "Connect BIZ", "HLBBMY_0_EPF_0",
                    { Choice("edStateCode", "State Code", eStateCode, StatesNumeric(), "10"), PaymentNS("edPayment", ePaymentIndicator),
                        Sequence("edSeq", eSeqNo) } },
                { "Connect First", "HLBBMY_1_EPF_0", {} } } },
        { "MBBEMY", "Maybank - EPF Payment", 1,
            { { "HRPay File Format", "MBBEMY_1_EPF_0",
                  { Choice("cbServiceType", "Service Type", eServiceType, { { "EPF Registration", "21" }, { "EPF Payment Transaction", "20" } }, "20"),
                      Text("edClientCode", "Client Code", eClientCode, 11, "Client ID given by the bank."),
                      Text("edCompanyAccNo", "Account No.", eBankAccNo, 17, "The company MBB account to be debited."),
                      Date("edPaymentDate", "Payment Date", eProcessDate),
                      Text("edPIRRefNo", "PIR Reference No.", ePIRRefNo, 14, "File Refrence Number identified by you."),
                      Choice("cbStateCode", "State Code", eStateCode, StatesTwoDigit(14, true), "10"),
                      Choice("cbTestFile", "Testing File", eTestingMode,
                          { { "Live", "L" }, { "Format & setup testing. No processing by bank's host", "T" } }, "L",
                          "Indicates whether the file content is in testing mode."),
                      Choice("cbConfidential", "Confidential File", eConfidential, { { "No", " " }, { "Yes", "C" } }, " "),
                      Text("edDebitRef", "Debit Reference", eDebitRef, 14), Text("edDebitDesc", "Debit Description", eDebitDesc, 40) } },
                { "Maybank2E-RC Universal Payment File Format", "MBBEMY_0_EPF_0",
                    { Text("edUni_CorporateCode", "Corporate Code", eCorporateCode, 30, "Corporate code will be given by bank."),
                        Text("edUni_AccNo", "Account No.", eBankAccNo, 20), Date("edUni_ValueDate", "Value Date", eValueDate),
                        Choice("edUni_StateCode", "State Code", eStateCode, StatesTwoDigit(16, true), "10"),
                        Text("edUni_ClientBatchID", "Client Batch ID", eClientBatchID, 10, "Client batch reference number identified by you. e.g: EPF-{mmyyyy}"),
                        Text("edUni_DebitRef", "Debit Reference", eDebitRef, 55), Text("edUni_DebitDesc", "Debit Description", eDebitDesc, 55),
                        Choice("edUni_PaymentIndicator", "Payment Indicator", ePaymentIndicator,
                            { { "Registration of Employer to EPF", "01" }, { "Submission of Employee / Employer contribution", "02" } }, "02") } } } },
        { "MFBBMY", "Alliance Bank - EPF Payment", 0, { { "Alliance Bank", "MFBBMY_0_EPF_0", {} } } },
        { "OCBCMY", "OCBC Bank - EPF Payment", 0,
            { { "OCBC Bank", "OCBCMY_0_EPF_0",
                { Number("edTapeID", "Tape ID", eTapeID, 1, 999, 1), Text("edBankAccNo", "Bank Account No", eBankAccNo, 20),
                    Date("edDebitDate", "Debiting Date", eProcessDate), PaymentNS("edPayment", ePaymentIndicator), Sequence("edSeq", eSeqNo),
                    TestingYN("edTestMode", eTestingMode) } } } },
        { "PBBEMY", "Public Bank - EPF Payment", 0,
            { { "PB enterprise Text", "PBBEMY_0_EPF_0",
                  { DateTime("edText_TransDate", "Transaction Date", eProcessDate), PaymentNS("edText_Payment", ePaymentIndicator),
                      Sequence("edText_Seq", eSeqNo), Choice("edText_StateCode", "State Code", eStateCode, StatesNumeric(), "10"),
                      TestingYN("edText_TestMode", eTestingMode) } },
                { "PB enterprise Excel", "PBBEMY_1_EPF_0",
                    { Choice("edExcel_StateCode", "State Code", eStateCode, StatesTwoDigit(16), "10"),
                        PaymentNS("edExcel_PaymentIndicator", ePaymentIndicator), Sequence("edExcel_SeqNo", eSeqNo),
                        TestingYN("edExcel_TestingMode", eTestingMode) } } } },
        { "PHBMMY", "Affin Bank - EPF Payment", 0,
            { { "Affin CIB", "PHBMMY_0_EPF_0",
                  { Date("edAffin_ProcessingDate", "Processing Date", eProcessDate),
                      Choice("edAffin_Media", "Submission Media", eMedia,
                          { { "Diskette user", "DSK" }, { "CD Rom user", "CDR" }, { "SDBA user", "DSB" } }, "DSK") } },
                { "AffinMax", "PHBMMY_1_EPF_0",
                    { Choice("edAffinMax_StateCode", "State Code", eCompanyStateCode, StatesTwoDigit(14), "10"),
                        Choice("edAffinMax_PaymentIndicator", "Payment Indicator", ePaymentIndicator,
                            { { "Registration of Employer", "01" }, { "Submission of Employee", "02" } }, "02"),
                        Date("edAffinMax_ValueDate", "Value Date", eValueDate),
                        Text("edAffinMax_DebitAccNo", "Debiting Account No.", eDebitAccNo, 20),
                        Text("edAffinMax_DebitRef", "Debit Reference", eDebitRef, 20),
                        Text("edAffinMax_DebitDesc", "Debit Description", eDebitDesc, 20),
                        Text("edAffinMax_CorporateCode", "Corporate Code", eCorporateCode, 30) } } } },
        { "RHBBMY", "RHB Bank - EPF Payment", 0,
            { { "Text", "RHBBMY_0_EPF_1",
                  { Date("edProcessDate", "Processing Date", eProcessDate),
                      Choice("edMedia", "Submission Media", eMedia, { { "Diskette", "DSK" }, { "CD-Recordable", "CDR" } }, "DSK") } },
                { "Excel", "RHBBMY_0_EPF_0", {} },
                { "Bulk Pay", "RHBBMY_1_EPF_0",
                    { Number("edRecordNo", "File Record No", eRecordNo, 1, 999, 1),
                        Digits("edCorporateID", "Corporate ID", eCorporateCode, 6, "Provided by bank."),
                        Digits("edBankAccNo", "Account No", eBankAccNo, 14), Today(eValueDate) } } } },
        { "UOVBMY", "UOB - EPF Payment", 0,
            { { "UOB", "UOVBMY_0_EPF_0",
                { Date("edFileProcessDate", "File Processing Date", eProcessDate), Sequence("edSeq", eSeqNo) } } } },
    };
    return banks;
}
} // namespace EPFBankTables
using namespace EPFBankTables;

// Returns the descriptor by value, so a caller that changes its result leaves the shared table as
// it was.
TBankDescriptor TEPFBankDialog::Bank(const QString& code)
{
    // A plain search from the top; with a dozen banks nothing faster is needed. If a code stood
    // twice, the later entry would never be reached.
    for (const TBankDescriptor& b : EPFBanks())
        if (b.Code == code)
            return b;
    // Throwing keeps a mistyped code from giving a dialog without formats; the message carries the
    // code that was asked for.
    throw EKeyNotFound(QStringLiteral("No EPF bank %1").arg(code));
}

QStringList TEPFBankDialog::Codes()
{
    // Collected from the table on each call, so the list cannot drift from what Bank accepts:
    // every code returned here can be looked up.
    QStringList codes;
    for (const TBankDescriptor& b : EPFBanks())
        codes << b.Code;
    return codes;
}

// The descriptor is looked up while the base is being initialised, which works because Bank is
// static and uses no member. The code has to be one of Codes(), or the exception leaves the
// constructor.
TEPFBankDialog::TEPFBankDialog(QWidget* owner, const char* code)
    : TContribBankDialogOf(owner, Bank(QLatin1String(code)), kEPFBankTargets)
{
}

void TEPFBankDialog::Visit(EPFA::TA& a)
{
    // The base goes first so that the document has been through the common handling before the
    // rates are added; the override extends that step and does not replace it.
    TContribBankDialogOf::Visit(a);
    // Every bank but UOB ends here, with its header's rates untouched and without the broker being
    // asked for. The code is compared as text, so it has to be changed along with the table entry
    // if that is ever renamed.
    if (Descriptor().Code != QLatin1String("UOVBMY"))
        return;
    // Taken from the application's session at the time of the visit, not kept by the dialog.
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    // Year and Month are not among the fields the controls fill, so they have to be in the
    // document's header already. A document for March 2024 gets the rate of that month, whatever
    // date is typed as the File Processing Date.
    a.Header().EE_EPFRate = EPFA::MonthEPFRate(broker, a.Header().Year, a.Header().Month, false);
    // The last argument picks the side: false above gives the employee's rate, true here the
    // employer's. Swapping them would still compile and exchange the two rates in the header.
    a.Header().ER_EPFRate = EPFA::MonthEPFRate(broker, a.Header().Year, a.Header().Month, true);
}
