/*
 * Describes, as data, what each bank's write dialog for SOCSO Borang 8A offers: its file formats,
 * the writer key of each, and the extra controls a format asks for. A control names its target by
 * an enumerator, which is a position in the list of header members, so the user's entries land in
 * the document's header. TSOCSOBankDialog looks up one descriptor by bank code and gives it, with
 * that target list, to the shared dialog base. A new bank needs an entry in the table and a small
 * class in the header.
 */
#include "SOCSO.Borang8A.Banks.h"

// Named, so that the two families' tables keep apart in a unity build.
namespace SOCSOBankTables {
using namespace BankFields;
using H = SOCSO8A::T8A_Header;

// The header fields the banks' controls fill, numbered as the descriptors
// name them.
enum TSOCSOBankTarget : int {
    // These values are positions in kSOCSOBankTargets, counted from 0, so both lists must keep the
    // same order and length. A new field goes at the end of both; one inserted in only one of them
    // would send the later controls' values to the wrong header fields.
    eValueDate, eDebitAccNo, eCorporateCode, eFPaymentIndicator, eDebitRef, eDebitDesc, eStateCode, eClientCode, ePIRRefNo, eBankAccNo,
    eConfidential, eTestFile, eClientBatchID, eRecordNo, eFTapeID, eBatchNo,
};
// For example, eBankAccNo is 9 and the entry at index 9 is BankAccNo; eBatchNo is 15, the last of
// the sixteen.
const std::vector<TBankTarget<H>> kSOCSOBankTargets { &H::ValueDate, &H::DebitAccNo, &H::CorporateCode, &H::FPaymentIndicator, &H::DebitRef,
    &H::DebitDesc, &H::StateCode, &H::ClientCode, &H::PIRRefNo, &H::BankAccNo, &H::Confidential, &H::TestFile, &H::ClientBatchID, &H::RecordNo,
    &H::FTapeID, &H::BatchNo };

// Shared by the two HLBBMY formats that ask for a state, so both keep the same control name,
// choices and preset "10".
TBankField SOCSOStateCode()
{
    return Choice("edStateCode", "State Code", eStateCode, StatesTwoDigit(16), "10");
}

const std::vector<TBankDescriptor>& SOCSOBanks()
{
    // Built once, on the first call. Each format gives its caption, its writer key, which begins
    // with the bank code, and its controls; an empty list means the format asks for nothing extra.
    // Formats reuse header fields under different captions and lengths: BankAccNo takes up to 17
    // characters in one MBBEMY format and 20 in the other. The stored codes are the bank's own:
    // TestFile holds "L" or "T" for MBBEMY but "Y" or "N" for OCBCMY, so a writer must read it in
    // its own bank's terms. A non-confidential MBBEMY file stores a single blank, not an empty
    // text.
    static const std::vector<TBankDescriptor> banks {
        { "PHBMMY", "Affin Bank - SOCSO Payment", 0,
            { { "Affin CIB", "PHBMMY_0_SOCSO_0", {} },
                { "AffinMax", "PHBMMY_1_SOCSO_0",
                    { Date("edAffinMax_ValueDate", "Value Date", eValueDate),
                        Text("edAffinMax_DebitAccNo", "Debiting Account No.", eDebitAccNo, 20),
                        Text("edAffinMax_CorporateCode", "Corporate Code", eCorporateCode, 30),
                        Choice("edAffinMax_PaymentIndicator", "Payment Indicator", eFPaymentIndicator,
                            { { "Registration of Employer", "01" }, { "Submission of Employee", "02" } }, "02"),
                        Text("edAffinMax_DebitRef", "Debit Reference", eDebitRef, 20),
                        Text("edAffinMax_DebitDesc", "Debit Description", eDebitDesc, 20) } } } },
        { "MFBBMY", "Alliance Bank - SOCSO Payment", 1,
            { { "Employer Code - 9 Digits", "MFBBMY_0_SOCSO_1", {} }, { "Employer Code - 12 Digits", "MFBBMY_0_SOCSO_0", {} } } },
        { "ARBKMY", "AmBank - SOCSO Payment", 0,
            { { "e-AmPayDay Net Payroll", "ARBKMY_0_SOCSO_0", {} },
                { "AutoPay Payroll", "ARBKMY_1_SOCSO_0", { Date("edCreditDate", "Credit Date", eValueDate) } },
                { "AmAccess Biz Payroll", "ARBKMY_2_SOCSO_0", {} } } },
        { "CIBBMY", "CIMB Bank - SOCSO Payment", 0,
            { { "SOCSO File Format (from July 2014)", "CIBBMY_0_SOCSO_0", {} },
                { "Use SOCSO File Format (Old)", "CIBBMY_0_SOCSO_1", {} } } },
        { "HLBBMY", "Hong Leong Bank - SOCSO Payment", 0,
            { { "ePayment", "HLBBMY_2_SOCSO_0", { SOCSOStateCode() } }, { "Connect BIZ", "HLBBMY_0_SOCSO_0", { SOCSOStateCode() } },
                { "Connect First", "HLBBMY_1_SOCSO_0", {} } } },
        { "HBMBMY", "HSBC - SOCSO Payment", 0, { { "HSBC", "HBMBMY_0_SOCSO_0", {} } } },
        { "MBBEMY", "Maybank - SOCSO Payment", 1,
            { { "HRPay File Format", "MBBEMY_1_SOCSO_0",
                  { Text("edClientCode", "Client Code", eClientCode, 11, "Client ID given by the bank."),
                      Text("edPIRRefNo", "PIR Reference No.", ePIRRefNo, 14, "File Refrence Number identified by you."),
                      Text("edCompanyAccNo", "Account No.", eBankAccNo, 17, "The company MBB account to be debited."),
                      Choice("cbConfidential", "Confidential File", eConfidential, { { "No", " " }, { "Yes", "C" } }, " "),
                      Choice("cbTestFile", "Testing File", eTestFile,
                          { { "Live", "L" }, { "Format & setup testing. No processing by bank's host", "T" } }, "L",
                          "Indicates whether the file content is in testing mode."),
                      Date("edPaymentDate", "Payment Date", eValueDate), Text("edDebitRef", "Debit Reference", eDebitRef, 14),
                      Text("edDebitDesc", "Debit Description", eDebitDesc, 40) } },
                { "Maybank2E-RC Universal Payment File Format", "MBBEMY_0_SOCSO_0",
                    { Text("edUni_CorporateCode", "Corporate Code", eCorporateCode, 30, "Corporate code will be given by bank."),
                        Text("edUni_AccNo", "Account No.", eBankAccNo, 20), Date("edUni_ValueDate", "Value Date", eValueDate),
                        Text("edUni_ClientBatchID", "Client Batch ID", eClientBatchID, 10, "Client batch reference number identified by you. e.g: SOCSO-{mmyyyy}"),
                        Text("edUni_DebitRef", "Debit Reference", eDebitRef, 55), Text("edUni_DebitDesc", "Debit Description", eDebitDesc, 55),
                        Choice("edUni_PaymentIndicator", "Payment Indicator", eFPaymentIndicator,
                            { { "Registration of Employer to SOCSO", "01" }, { "Submission of Employee / Employer contribution", "02" } },
                            "02") } } } },
        { "AFBQMY", "MBSB Bank - SOCSO Payment", 0, { { "MBSB Bank", "AFBQMY_0_SOCSO_0", {} } } },
        { "PBBEMY", "Public Bank - SOCSO Payment", 0,
            { { "PB enterprise Text", "PBBEMY_0_SOCSO_0", {} }, { "PB enterprise Excel", "PBBEMY_1_SOCSO_0", {} } } },
        { "RHBBMY", "RHB Bank - SOCSO Payment", 1,
            { { "Text", "RHBBMY_0_SOCSO_1", {} }, { "Text (New)", "RHBBMY_0_SOCSO_2", {} }, { "Excel", "RHBBMY_0_SOCSO_0", {} },
                { "Bulk Pay", "RHBBMY_1_SOCSO_0",
                    { Digits("edCorporateID", "Corporate ID", eCorporateCode, 6, "Provided by bank."),
                        Digits("edBankAccNo", "Account No", eBankAccNo, 14), Number("edRecordNo", "File Record No", eRecordNo, 1, 999, 1),
                        Today(eValueDate) } } } },
        { "OCBCMY", "OCBC Bank - SOCSO Payment", 0,
            { { "OCBC Bank", "OCBCMY_0_SOCSO_0",
                { Choice("cbTestFile", "Test File", eTestFile, { { "Test File", "Y" }, { "Live File", "N" } }, "Y",
                      "Indicates whether the file content is in testing mode."),
                    Date("edDebitingDate", "Debiting Date", eValueDate), Number("edTapeID", "Tape ID", eFTapeID, 1, 999, 1),
                    Text("edDebitBankAccNo", "Debit Bank A/C No.", eBankAccNo, 20) } } } },
        { "UOVBMY", "UOB - SOCSO Payment", 0,
            { { "UOB", "UOVBMY_0_SOCSO_0",
                { Number("edBatchNo", "Batch Number", eBatchNo, 1, 99, 1), Date("edTransferDate", "Transfer Date", eValueDate) } } } },
    };
    // The reference stays valid after the call because the table is static.
    return banks;
}
} // namespace SOCSOBankTables
using namespace SOCSOBankTables;

TBankDescriptor TSOCSOBankDialog::Bank(const QString& code)
{
    // Codes are compared exactly, case included. The match is returned as a copy, so changing it
    // leaves the table as it was.
    for (const TBankDescriptor& b : SOCSOBanks())
        if (b.Code == code)
            return b;
    throw EKeyNotFound(QStringLiteral("No SOCSO bank %1").arg(code));
}

QStringList TSOCSOBankDialog::Codes()
{
    // The codes come in table order, from PHBMMY to UOVBMY, which is not alphabetical.
    QStringList codes;
    for (const TBankDescriptor& b : SOCSOBanks())
        codes << b.Code;
    return codes;
}

// Bank runs while the base's arguments are being prepared, so an unknown code raises before any
// dialog exists. Descriptor() is used only in the body, once the base is built.
TSOCSOBankDialog::TSOCSOBankDialog(QWidget* owner, const char* code)
    : TContribBankDialogOf(owner, Bank(QLatin1String(code)), kSOCSOBankTargets)
{
    // UOB's folder box opens the picker on a click into it.
    SetBrowseOnClick(Descriptor().Code == QLatin1String("UOVBMY"));
}
