/*
 * Describes the banks' EIS payment dialogs as data. Each entry gives a bank's code, its title and
 * its formats, and each format lists the controls it asks for, every control naming the header
 * field it fills by number. The dialog class looks its entry up by code and hands it, with the
 * list that turns those numbers into fields, to the shared base. A new bank is therefore mostly a
 * new table entry.
 */
#include "EIS.Lampiran1.Banks.h"

// Named, so that the families' tables keep apart in a unity build.
namespace EISBankTables {
using namespace BankFields;
using H = EIS_Lampiran1::TLampiran1_Header;

// The header fields the dialogs' controls fill, numbered as the descriptors
// name them.
enum TEISBankTarget : int { eValueDate, eAccNo, eCorporateID, ePaymentIndicator, eDebitRef, eDebitDesc, eStateCode, eClientBatchID, eSeqNo };
// The position in this list is the enumerator's value: eAccNo is 1, so AccNo must stand second.
// All entries have the same type, so a field added or moved in only one of the two still compiles
// and sends a control's value to the wrong field.
const std::vector<TBankTarget<H>> kEISBankTargets { &H::ValueDate, &H::AccNo, &H::CorporateID, &H::PaymentIndicator, &H::DebitRef, &H::DebitDesc,
    &H::StateCode, &H::ClientBatchID, &H::SeqNo };

const std::vector<TBankDescriptor>& EISBanks()
{
    // Built once, on the first call. The list after a format's controls names, counting from 0,
    // the other pages whose values it takes: AmBank's first and third formats carry 1, the AutoPay
    // page with the Credit Date, and Connect First carries 0, the Connect BIZ page. Reordering a
    // bank's formats means renumbering these. One field can serve different captions: OCBC's Tape
    // ID and UOB's Batch Number both fill eSeqNo.
    static const std::vector<TBankDescriptor> banks {
        { "PHBMMY", "Affin Bank - EIS Payment", 0,
            { { "Affin CIB", "PHBMMY_0_EIS_0", {} },
                { "AffinMax", "PHBMMY_1_EIS_0",
                    { Date("edAffinMax_ValueDate", "Value Date", eValueDate),
                        Text("edAffinMax_DebitAccNo", "Debiting Account No.", eAccNo, 20),
                        Text("edAffinMax_CorporateCode", "Corporate Code", eCorporateID, 30),
                        Choice("edAffinMax_PaymentIndicator", "Payment Indicator", ePaymentIndicator,
                            { { "Registration of Employer", "01" }, { "Submission of Employee", "02" } }, "02"),
                        Text("edAffinMax_DebitRef", "Debit Reference", eDebitRef, 20),
                        Text("edAffinMax_DebitDesc", "Debit Description", eDebitDesc, 20) } } } },
        { "MFBBMY", "Alliance Bank - EIS Payment", 0, { { "Alliance Bank", "MFBBMY_0_EIS_0", {} } } },
        // The credit date stands on the AutoPay page and goes with every
        // format's file.
        { "ARBKMY", "AmBank - EIS Payment", 0,
            { { "e-AmPayDay Net Payroll", "ARBKMY_0_EIS_0", {}, { 1 } },
                { "AutoPay Payroll", "ARBKMY_1_EIS_0", { Date("edValueDate", "Credit Date", eValueDate) } },
                { "AmAccess Biz Payroll", "ARBKMY_2_EIS_0", {}, { 1 } } } },
        { "CIBBMY", "CIMB Bank - EIS Payment", 0, { { "CIMB Bank", "CIBBMY_0_EIS_0", {} } } },
        // The state is asked on Connect BIZ and goes with Connect First too.
        { "HLBBMY", "Hong Leong Bank - EIS Payment", 0,
            { { "Connect BIZ", "HLBBMY_0_EIS_0", { Choice("edStateCode", "State Code", eStateCode, StatesTwoDigit(16), "10") } },
                { "Connect First", "HLBBMY_1_EIS_0", {}, { 0 } } } },
        { "HBMBMY", "HSBC - EIS Payment", 0, { { "HSBC", "HBMBMY_0_EIS_0", {} } } },
        { "MBBEMY", "Maybank - EIS Payment", 0,
            { { "Maybank2E-RC Universal Payment File Format", "MBBEMY_0_EIS_0",
                { Text("edUni_CorporateCode", "Corporate Code", eCorporateID, 30, "Corporate code will be given by bank."),
                    Digits("edUni_AccNo", "Account No.", eAccNo, 20), Date("edUni_ValueDate", "Value Date", eValueDate),
                    Text("edUni_ClientBatchID", "Client Batch ID", eClientBatchID, 0,
                        "Client batch reference number identified by you. e.g: EIS-{mmyyyy}"),
                    Text("edUni_DebitRef", "Debit Reference", eDebitRef, 55), Text("edUni_DebitDesc", "Debit Description", eDebitDesc, 55) } } } },
        { "AFBQMY", "MBSB Bank - EIS Payment", 0, { { "MBSB Bank", "AFBQMY_0_EIS_0", {} } } },
        { "OCBCMY", "OCBC Bank - EIS Payment", 0,
            { { "OCBC Bank", "OCBCMY_0_EIS_0",
                { Number("edTapeID", "Tape ID", eSeqNo, 1, 999, 2), Digits("edAccNo", "Debit Bank A/C No.", eAccNo, 20),
                    Date("edValueDate", "Debiting Date", eValueDate) } } } },
        { "PBBEMY", "Public Bank - EIS Payment", 0,
            { { "PB enterprise Text", "PBBEMY_0_EIS_0", {} }, { "PB enterprise Excel", "PBBEMY_0_EIS_1", {} } } },
        { "RHBBMY", "RHB Bank - EIS Payment", 0, { { "RHB Bank", "RHBBMY_0_EIS_0", {} } } },
        { "UOVBMY", "UOB - EIS Payment", 0,
            { { "UOB", "UOVBMY_0_EIS_0",
                { Number("edBatchNo", "Batch Number", eSeqNo, 1, 99, 1), Date("edTransferDate", "Transfer Date", eValueDate) } } } },
    };
    return banks;
}
} // namespace EISBankTables
using namespace EISBankTables;

TBankDescriptor TEISBankDialog::Bank(const QString& code)
{
    // The first entry with the code wins, so codes have to be unique in the table.
    for (const TBankDescriptor& b : EISBanks())
        if (b.Code == code)
            return b;
    throw EKeyNotFound(QStringLiteral("No EIS bank %1").arg(code));
}

QStringList TEISBankDialog::Codes()
{
    // The codes come in table order, which is not strictly alphabetical.
    QStringList codes;
    for (const TBankDescriptor& b : EISBanks())
        codes << b.Code;
    return codes;
}

// Bank is static, so it can run before the base exists; an unknown code throws here and no dialog
// is made.
TEISBankDialog::TEISBankDialog(QWidget* owner, const char* code)
    : TContribBankDialogOf(owner, Bank(QLatin1String(code)), kEISBankTargets)
{
}
