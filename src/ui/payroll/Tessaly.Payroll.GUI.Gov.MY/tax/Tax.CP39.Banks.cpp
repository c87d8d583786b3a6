/*
 * Describes, bank by bank, the file formats for paying income tax and the inputs each format asks
 * for, and builds the bank dialogs from that table. A dialog looks its bank up by code and hands
 * the descriptor to the base dialog together with a list of header members. Each input names its
 * header member by a number, which is an index into that list. The Maybank dialog also has a menu
 * command that shows or hides the tax letter rows of its two formats.
 */
#include "Tax.CP39.Banks.h"

#include <QtGui/QAction>
#include <QtWidgets/QFormLayout>

// Named, so that the families' tables keep apart in a unity build.
namespace CP39BankTables {
using namespace BankFields;
using H = CP39::TCP39_Header;

// The header fields the banks' controls fill, numbered as the descriptors
// name them.
enum TCP39BankTarget : int {
    // The values run from 0 without gaps and serve as indices into kCP39BankTargets, so eAccNo is
    // 0 and ePaymentIndicator 19. A new name needs its member at the same position there.
    eAccNo, eBankProduct, eCustomerProduct, eClientCode, eClientBatchID, eCorporateCode, eConfidential, eTestFile, eCreditDate, ePaymentDate,
    eValueDate, eDebitRef, eDebitDesc, ePIRRefNo, eFillFiller, eITGroup, eRecordNo, eStateCode, eTapeID, ePaymentIndicator,
};
// Must keep the order of TCP39BankTarget: swapping two entries still compiles where the types
// allow it, but an input would then fill the wrong header field.
const std::vector<TBankTarget<H>> kCP39BankTargets { &H::AccNo, &H::BankProduct, &H::CustomerProduct, &H::ClientCode, &H::ClientBatchID,
    &H::CorporateCode, &H::Confidential, &H::TestFile, &H::CreditDate, &H::PaymentDate, &H::ValueDate, &H::DebitRef, &H::DebitDesc, &H::PIRRefNo,
    &H::FillFillerWithSpace, &H::ITGroup, &H::RecordNo, &H::StateCode, &H::TapeID, &H::PaymentIndicator };

// Takes the field by value and returns the changed copy, so that a default can be given inside the
// table's nested lists.
TBankField Starting(TBankField f, const char* text)
{
    f.Default = QLatin1String(text);
    return f;
}

// Shared by both Maybank formats. The control name differs between them because ShowMore finds
// each control by its format and name.
TBankField TaxLetters(const char* name)
{
    return Starting(Text(name, "Employer Tax No. (First letter)", eITGroup, 2), "E");
}

// Made at each use: Maybank's example follows the month worked in.
std::vector<TBankDescriptor> CP39Banks()
{
    // For a working date in March 2024 this reads "e.g: IRB-032024".
    const QString batch = QStringLiteral("e.g: IRB-%1").arg(TAppSession::WorkingDate().ToDate().toString(QStringLiteral("MMyyyy")));
    const std::vector<TBankDescriptor> banks = [&] {
        // Built ahead of the table because its hint is set member by member, which cannot be done
        // inside the initialiser list.
        TBankField clientBatch = Text("edUni_ClientBatchID", "Client Batch ID", eClientBatchID, 10);
        clientBatch.Hint = batch;
        clientBatch.HintPlace = TBankField::THintPlace::Beside;
        // The captions are the bank's own words, so one header field can appear under several:
        // eValueDate is "Value Date" in one format and "Debiting Date" in another. In a Choice the
        // last argument repeats the second string of one of its pairs, not the caption, as "014"
        // for Semenanjung; change both together. The order of Maybank's two formats matters too,
        // as ShowMore addresses them by position.
        std::vector<TBankDescriptor> b {
            { "AFBQMY", "MBSB Bank - IRB Payment", 0, { { "MBSB Bank", "AFBQMY_0_TAX_0", {} } } },
            { "ARBKMY", "AmBank - IRB Payment", 0,
                { { "e-AmPayDay Net Payroll", "ARBKMY_0_TAX_0", {} },
                    { "AutoPay Payroll", "ARBKMY_1_TAX_0", { Date("edCreditDate", "Credit Date", eCreditDate) } },
                    { "AmAccess Biz Payroll", "ARBKMY_2_TAX_0", {} } },
                true },
            { "CIBBMY", "CIMB Bank - IRB Payment", 0,
                { { "CIMB Bank", "CIBBMY_0_TAX_0", { Check("cbFillFillerWithSpace", "Fill Filler with spaces for Header records", eFillFiller, false) } } } },
            { "HBMBMY", "HSBC - IRB Payment", 0, { { "HSBC", "HBMBMY_0_TAX_0", {} } } },
            { "HLBBMY", "Hong Leong Bank - IRB Payment", 0,
                { { "Fixed Length", "HLBBMY_2_TAX_0", {} }, { "Comma Separated Values (CSV)", "HLBBMY_2_TAX_1", {} },
                    { "Connect BIZ", "HLBBMY_0_TAX_0", {} }, { "Connect First", "HLBBMY_1_TAX_0", {} } } },
            { "MBBEMY", "Maybank - IRB Payment", 1,
                { { "HRPay File Format", "MBBEMY_1_TAX_0",
                      { Text("edClientCode", "Client Code", eClientCode, 20),
                          Starting(Text("edCustomerProduct", "Customer Product", eCustomerProduct, 10), "IRBPAY3"),
                          Choice("cbBankProduct", "Bank Product", eBankProduct,
                              { { "Semenanjung", "IRBSMJACT3" }, { "Sabah", "IRBSBHACT3" }, { "Sarawak", "IRBSWKACT3" } }, "IRBSMJACT3"),
                          Choice("cbTestFile", "Testing File", eTestFile, { { "Live", "L" }, { "Format & setup testing. No processing by bank's host", "T" } },
                              "L"),
                          Choice("cbConfidential", "Confidential File", eConfidential, { { "No", " " }, { "Yes", "C" } }, " "),
                          Date("edPaymentDate", "Payment Date", ePaymentDate), TaxLetters("edITGroup"), Text("edAccNo", "Account No.", eAccNo, 20),
                          Text("edPIRRefNo", "PIR Reference No.", ePIRRefNo, 20), Text("edDebitRef", "Debit Reference", eDebitRef, 14),
                          Text("edDebitDesc", "Debit Description", eDebitDesc, 40) } },
                    { "Maybank2E-RC Universal Payment File Format", "MBBEMY_0_TAX_0",
                        { Text("edUni_CorporateCode", "Corporate Code", eCorporateCode, 30), Text("edUni_AccNo", "Account No.", eAccNo, 20),
                            TaxLetters("edUni_ITGroup"), Date("edUni_ValueDate", "Value Date", eValueDate), clientBatch,
                            Text("edUni_DebitRef", "Debit Reference", eDebitRef, 55), Text("edUni_DebitDesc", "Debit Description", eDebitDesc, 55) } } } },
            { "MFBBMY", "Alliance Bank - IRB Payment", 0, { { "Alliance Bank", "MFBBMY_0_TAX_0", {} } } },
            { "OCBCMY", "OCBC Bank - IRB Payment", 0,
                { { "OCBC Bank", "OCBCMY_0_TAX_0",
                    { Number("edTapeID", "Tape ID", eTapeID, 1, 999, 1), Digits("edAccNo", "Account No.", eAccNo, 20),
                        Date("edDebitDate", "Debiting Date", eValueDate),
                        Choice("cbStateCode", "LHDN Region", eStateCode, { { "Semenanjung", "014" }, { "Sarawak", "013" }, { "Sabah", "012" } }, "014") } } } },
            { "PBBEMY", "Public Bank - IRB Payment", 0, { { "PB enterprise Text", "PBBEMY_0_TAX_0", {} }, { "PB enterprise Excel", "PBBEMY_1_TAX_0", {} } } },
            { "PHBMMY", "Affin Bank - IRB Payment", 0,
                { { "Affin CIB", "PHBMMY_0_TAX_0", {} },
                    { "AffinMax", "PHBMMY_1_TAX_0",
                        { Choice("cbPaymentIndicator", "Payment Indicator", ePaymentIndicator,
                              { { "Registration of Employer", "01" }, { "Submission of Employee", "02" } }, "02"),
                            Date("edValueDate", "Value Date", eValueDate), Text("edAccNo", "Debiting Account No.", eAccNo, 20),
                            Text("edDebitRef", "Debit Reference", eDebitRef, 20), Text("edDebitDesc", "Debit Description", eDebitDesc, 20),
                            Text("edCorporateCode", "Corporate Code", eCorporateCode, 30) } } } },
            { "RHBBMY", "RHB Bank - IRB Payment", 0,
                { { "Text", "RHBBMY_0_TAX_0", {} },
                    { "Bulk Pay", "RHBBMY_1_TAX_0",
                        { Digits("edCorporateID", "Corporate ID", eCorporateCode, 6), Digits("edAccNo", "Account No", eAccNo, 14),
                            Number("edRecordNo", "Batch No", eRecordNo, 1, 999, 1), Today(eValueDate) } } } },
        };
        return b;
    }();
    return banks;
}
} // namespace CP39BankTables
using namespace CP39BankTables;

// Compares the code exactly and returns a copy, as the table is a temporary that ends with the
// loop. An unknown code raises an exception.
TBankDescriptor TCP39BankDialog::Bank(const QString& code)
{
    for (const TBankDescriptor& b : CP39Banks())
        if (b.Code == code)
            return b;
    throw EKeyNotFound(QStringLiteral("No CP39 bank %1").arg(code));
}

// In the order of the table, so a bank added there is listed without a change here.
QStringList TCP39BankDialog::Codes()
{
    QStringList codes;
    for (const TBankDescriptor& b : CP39Banks())
        codes << b.Code;
    return codes;
}

// The lookup runs while the base's arguments are being made, so a code not in the table stops
// construction before any control exists.
TCP39BankDialog::TCP39BankDialog(QWidget* owner, const char* code)
    : TContribBankDialogOf(owner, Bank(QLatin1String(code)), kCP39BankTargets)
{
}

TWF_Tax_BorangCP39_MBBEMY::TWF_Tax_BorangCP39_MBBEMY(QWidget* owner)
    : TCP39BankDialog(owner, "MBBEMY")
{
    // Needs the controls the base constructor has made, since ShowMore looks them up.
    FMore = new QAction(QStringLiteral("More"), this);
    FMore->setObjectName(QStringLiteral("actMore"));
    FMore->setCheckable(true);
    // With this policy a right-click on the dialog offers the widget's own actions, so addAction
    // alone puts the command in the menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(FMore);
    connect(FMore, &QAction::toggled, this, [this](bool on) { ShowMore(on); });
    // A new action is unchecked and has not sent toggled, so the rows are hidden by this explicit
    // call.
    ShowMore(false);
}

// Changes visibility only: a hidden tax letter box keeps its text, starting with the default "E".
// The pairs are the positions of Maybank's formats in the table with the name of the box in each;
// a name that is not found is passed over.
void TWF_Tax_BorangCP39_MBBEMY::ShowMore(bool on)
{
    for (const auto& [format, name] : { std::pair { 0, "edITGroup" }, std::pair { 1, "edUni_ITGroup" } }) {
        QWidget* control = Control(format, QLatin1String(name));
        if (!control)
            continue;
        // The row of the control, its caption with it.
        for (QWidget* w = control; w && w != this; w = w->parentWidget())
            if (auto* form = qobject_cast<QFormLayout*>(w->parentWidget() ? w->parentWidget()->layout() : nullptr)) {
                // Climbs from the control because the form may hold a container around it and not
                // the control itself. getWidgetPosition leaves -1 when the form does not hold this
                // widget directly, and the climb goes on to the next parent, ending at the dialog.
                int row = -1;
                QFormLayout::ItemRole role;
                form->getWidgetPosition(w, &row, &role);
                if (row >= 0) {
                    form->setRowVisible(row, on);
                    break;
                }
            }
    }
}
