/*
 * Describes the salary-credit dialog of each bank, with its formats and input fields, and turns
 * what the user entered into a bank file. Small helpers build the fields, One and Several wrap
 * them into descriptors, and GiroBanks keeps the resulting rows in one table. The constructor
 * finds its row by bank code and hands the descriptor and kGiroTargets to the base class, so that
 * a field's number picks a header member. Save copies the controls into the header, looks up the
 * writer by format key and runs it; two flags of the row settle the lookup order and the progress
 * caption.
 */
#include "Bank.Giro.Dialog.h"

#include "Payroll.ResStr.Export.h"

using namespace Bank_Giro;

// Named, so that the table's names keep apart in a unity build.
namespace GiroDialogTables {
using namespace BankFields;
using H = TGiroFormat_Header;

// The header fields the dialogs' controls fill, numbered as the descriptors
// name them.
enum TGiroTarget : int {
    // The values run from 0 (eAccName) to 35 (eValueDate) and serve as positions in kGiroTargets,
    // so both lists must keep exactly the same order. An entry added to only one of them would
    // send the fields after it to a neighbouring header member. The order is not strictly
    // alphabetical: eCustomerRefNo stands before eClientBatchID, so do not sort one list alone.
    eAccName, eBatchNo, eBranchNo, eChargesBorneBy, eCustomerRefNo, eClientBatchID, eClientCode, eCompanyCode, eCompanyID, eCompanyIDBIB,
    eCompanyName, eConfidential, eDebitDesc, eDebitRef, eEmployerNo, eIDCheck, eIntraCompany, eNotifyEmail, eNotifySMS, eOriginationPointID,
    eOtherPaymentDetails, ePaymentIndicator, ePaymentMethod, ePaymentMethodAccNo, ePayerReference, ePaymentDetails1, ePaymentDetails2,
    ePaymentType, ePIRRefNo, eRecNo, eRecipientRef, eRemoveIDCheckingAndFiller, eSeqNo, eTapeID, eTestingMode, eValueDate,
};
// These are pointers to members, not to one particular header, so a single table serves the
// dialogs of all banks. The vector is filled during static initialisation, unlike the table in
// GiroBanks, so no dialog may be constructed before this unit's globals are ready.
const std::vector<TBankTarget<H>> kGiroTargets { &H::AccName, &H::BatchNo, &H::BranchNo, &H::ChargesBorneBy, &H::CustomerRefNo,
    &H::ClientBatchID, &H::ClientCode, &H::CompanyCode, &H::CompanyID, &H::CompanyIDBIB, &H::CompanyName, &H::Confidential, &H::DebitDesc,
    &H::DebitRef, &H::EmployerNo, &H::IDCheck, &H::IntraCompany, &H::NotifyEmail, &H::NotifySMS, &H::OriginationPointID,
    &H::OtherPaymentDetails, &H::PaymentIndicator, &H::PaymentMethod, &H::PaymentMethodAccNo, &H::PayerReference, &H::PaymentDetails1,
    &H::PaymentDetails2, &H::PaymentType, &H::PIRRefNo, &H::RecNo, &H::RecipientRef, &H::RemoveIDCheckingAndFiller, &H::SeqNo, &H::TapeID,
    &H::TestingMode, &H::ValueDate };

// A text of at most max characters (0: no limit) whose hint is a note
// beside it.
TBankField Edit(const char* name, const char* caption, int target, int max = 0, const char* hint = "")
{
    // Leaving max at 0 is a deliberate choice in several formats, such as the payment reference in
    // Maybank's Bulk Payment, where the dialog itself sets no length limit.
    return Beside(Text(name, caption, target, max, hint));
}
// A text whose hint is the grey text of the empty edit.
TBankField Grey(const char* name, const char* caption, int target, int max, const char* hint)
{
    // InEdit in place of Beside is the only difference from Edit. Neither max nor hint has a
    // default here, so a field without a limit must pass 0 explicitly, as Alliance Bank's payment
    // information does.
    return InEdit(Text(name, caption, target, max, hint));
}
// Like Edit, but built on Digits, for codes made up of figures, such as RHB's branch code of at
// most 5. The limit has no default and has to be given each time.
TBankField Digit(const char* name, const char* caption, int target, int max, const char* hint = "")
{
    return Beside(Digits(name, caption, target, max, hint));
}
// The target is fixed to eValueDate, so whatever the caption says (Crediting Date, Payment Date,
// Execute Date), the date ends up in the same header member. A format should therefore hold at
// most one such field, or two controls would compete for that member.
TBankField When(const char* name, const char* caption, const char* hint = "")
{
    TBankField f = Date(name, caption, eValueDate);
    // Date is called without a hint, so it is set on the finished field before Beside receives it.
    f.Hint = QLatin1String(hint);
    return Beside(f);
}
// The lower bound is always 1, so zero cannot be configured through this helper. With the default
// start, a call with max 99 describes a number from 1 to 99 that begins at 1.
TBankField Spin(const char* name, const char* caption, int target, int max, int start = 1)
{
    return Number(name, caption, target, 1, max, start);
}
// Each choice pairs the text shown with the code stored, and start names the code, not the text.
// For Citibank's payment type, "PLP" preselects the entry shown as PayLink Payroll. A code can be
// a single blank: Maybank's Confidential File uses " " for No, so neither the codes nor start may
// be trimmed.
TBankField Pick(const char* name, const char* caption, int target, std::vector<std::pair<QString, QString>> choices, const char* start,
    const char* hint = "")
{
    return Beside(Choice(name, caption, target, std::move(choices), start, hint));
}
// Takes the field by value and returns the changed copy, which lets these wrappers be nested
// around Edit. Maybank's customer reference format uses it to begin with "%.5d", a printf-style
// pattern that renders 7 as 00007.
TBankField WithText(TBankField f, const char* text)
{
    f.Default = QLatin1String(text);
    return f;
}
// Sets the label of the example, such as "e.g:", and not the example itself. Being applied outside
// WithText, it leaves the default text as it was.
TBankField WithExample(TBankField f, const char* example)
{
    f.Example = QLatin1String(example);
    return f;
}
// Public Bank's two notification boxes.
std::vector<TBankField> NotifyBy(const char* page)
{
    // The page name becomes part of the control names: "TXT" yields cbTXT_NotifyEmail and
    // cbTXT_NotifySMS, which keeps the boxes of Public Bank's formats apart within one dialog.
    // Email starts ticked and SMS does not. The buffer behind qPrintable lives only until the end
    // of the full expression, so that pointer must not be stored in a variable for later use.
    return { Check(qPrintable(QStringLiteral("cb%1_NotifyEmail").arg(QLatin1String(page))), "Notify Beneficiary By: Email", eNotifyEmail, true),
        Check(qPrintable(QStringLiteral("cb%1_NotifySMS").arg(QLatin1String(page))), "Notify Beneficiary By: SMS", eNotifySMS, false) };
}
// Needed because a braced list of fields cannot take in the vector that NotifyBy returns. The
// first argument is a copy of its own, so appending changes neither caller's list, and the fields
// of b follow those of a in the result.
std::vector<TBankField> Join(std::vector<TBankField> a, const std::vector<TBankField>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The field set shared by Public Bank's formats PBBEMY_2 and PBBEMY_3. The page argument is the
// full prefix of the control names: "edXLS1" gives edXLS1_SeqNo and "edXLS2" gives edXLS2_SeqNo,
// so the two pages never share a name. A change made here affects both formats.
std::vector<TBankField> PBBEMYExcel(const char* page)
{
    const QString p = QLatin1String(page);
    // Five fields of its own plus the two notification boxes make seven for each format.
    return Join({ Spin(qPrintable(p + QStringLiteral("_SeqNo")), "Seq", eSeqNo, 99),
                    Edit(qPrintable(p + QStringLiteral("_CompanyCode")), "Payor Corporation (Abbreviation)", eCompanyCode, 3, "Allocated by bank."),
                    Edit(qPrintable(p + QStringLiteral("_PIRRefNo")), "Payor Corporation Reference No.", ePIRRefNo, 16),
                    When(qPrintable(p + QStringLiteral("_ValueDate")), "Payment Date"),
                    Edit(qPrintable(p + QStringLiteral("_OtherPaymentDetails")), "Payment Purpose", eOtherPaymentDetails, 50) },
        NotifyBy(page));
}

// One row of the bank table: the descriptor that the dialog is built from, followed by two
// settings that only this unit reads. They apply to the bank as a whole and not to its individual
// formats.
struct TGiroBank {
    TBankDescriptor Dialog;
    // Affects nothing but the wording of the progress caption; the format of the file is
    // determined by the writer that the key selects.
    bool TextFile;   // "Create Text File", else "Create File"
    // Has an effect only where the descriptor holds more than one format, because Save tests both
    // conditions together. RHB, UOB and Affin Bank set it.
    bool KeyFirst;   // the writer is looked up before the controls are copied
};

// For a bank with a single format. The caption names both the dialog and that format, and the key
// is always the code followed by _0, so "OCBCMY" gives OCBCMY_0. A writer for such a bank has to
// be registered under that key to be found.
TBankDescriptor One(const char* code, const char* caption, std::vector<TBankField> fields)
{
    TBankDescriptor d;
    d.Code = QLatin1String(code);
    d.Caption = QLatin1String(caption);
    d.Formats.emplace_back(QLatin1String(caption), QStringLiteral("%1_0").arg(QLatin1String(code)), std::move(fields));
    return d;
}
// For a bank that offers a choice of formats. Unlike One, it does not derive the keys: each format
// brings its own, and it must match the key that its writer is registered under. The radio flag is
// turned off only for Public Bank and Standard Chartered.
TBankDescriptor Several(const char* code, const char* caption, std::vector<TBankFormat> formats, bool radio = true)
{
    TBankDescriptor d;
    d.Code = QLatin1String(code);
    d.Caption = QLatin1String(caption);
    d.Formats = std::move(formats);
    d.Radio = radio;
    return d;
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid for every later caller. Since it is a local static, its construction happens once
// even when threads race for it. It needs only the enum's numbers and not kGiroTargets, so it does
// not depend on the order in which globals are initialised.
const std::vector<TGiroBank>& GiroBanks()
{
    // A format's key does not follow from its position: Maybank lists _3, _1, _2, _0, _4, so never
    // renumber keys when rows move. OnPageOf does depend on position: its 1 for Ancillary Pay,
    // whose own field list is empty, means the HRPay format, counting from 0. Inserting a format
    // before it would require a new number. The target, not the caption, decides which header
    // member is filled: "Charges Borne By" goes to ePaymentIndicator for Al Rajhi Bank but to
    // eChargesBorneBy for Affin Bank.
    static const std::vector<TGiroBank> banks {
        { Several("HLBBMY", "Hong Leong Bank",
              { { "ePayment", "HLBBMY_0", { Edit("edePay_RecipientRef", "Reference", eRecipientRef, 20) } },
                  { "Connect BIZ", "HLBBMY_1",
                      { Edit("edBIZ_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                          Edit("edBIZ_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) } },
                  { "Connect First", "HLBBMY_2",
                      { Pick("edFirst_PaymentMethod", "Payment Mode", ePaymentMethod, { { "Interbank GIRO", "IBG" }, { "DuitNow", "DUITNW" } },
                            "DUITNW", "For Interbank Transfer."),
                          Edit("edFirst_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                          Edit("edFirst_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) } } }),
            false, false },
        { Several("MBBEMY", "Maybank",
              { TBankFormat("RC Universal Payment", "MBBEMY_3",
                    { Edit("edUni_CompanyCode", "Corporate ID", eCompanyCode, 30, "Provided by MBB"),
                        WithExample(Edit("edUni_ClientBatchID", "Client Batch ID", eClientBatchID, 30, "For client's own reference"), "e.g:"),
                        When("edUni_ValueDate", "Value Date", "Current or maximum of 14 days future date"),
                        Edit("edUni_DebitRef", "Debit Reference", eDebitRef, 55), Edit("edUni_DebitDesc", "Debit Description", eDebitDesc, 55),
                        WithExample(WithText(Edit("edUni_RecipientRef", "Customer Ref. Format", eRecipientRef, 30,
                                                 "Use to create unique customer reference number for each record in one file"),
                                        "%.5d"),
                            "e.g:") })
                    .InGroup("Maybank2e"),
                  { "HRPay File Format", "MBBEMY_1",
                      { Edit("edHR_ClientCode", "Client Code", eClientCode, 20, "Client ID given by the bank."),
                          Edit("edHR_PIRRefNo", "PIR Reference No", ePIRRefNo, 20, "File Refrence Number identified by you."),
                          WithExample(Edit("edHR_CustomerProduct", "Customer Product", eRecipientRef, 10, "As the bank requires."), "i.e:"),
                          Edit("edHR_DebitRef", "Debit Reference", eDebitRef, 14), Edit("edHR_DebitDesc", "Debit Description", eDebitDesc, 40),
                          When("edHR_ValueDate", "Payment Date"),
                          Pick("edHR_TestingMode", "Testing File", eTestingMode,
                              { { "Live", "L" }, { "Format & setup testing. No processing by bank's host", "F" },
                                  { "Account & IC validation testing", "A" } },
                              "L"),
                          Pick("edHR_Confidential", "Confidential File", eConfidential, { { "No", " " }, { "Yes", "C" } }, " ") } },
                  TBankFormat("Ancillary Pay", "MBBEMY_2", {}).OnPageOf(1),
                  TBankFormat("AutoCredit System", "MBBEMY_0",
                      { Edit("edAC_CompanyCode", "Company ID", eCompanyCode, 3, "Company ID in MAS"),
                          Edit("edAC_OriginationPointID", "Originator ID", eOriginationPointID, 5, "Originator ID provided by Maybank."),
                          Edit("edAC_AccName", "Originator Short Name", eAccName, 13), When("edAC_ValueDate", "Crediting Date"),
                          Pick("edAC_PaymentMethod", "Payment Mode", ePaymentMethod, { { "Credit MBB Account", "011" }, { "Salary Credit", "015" } },
                              "011", "For Intrabank Transfer."),
                          Pick("edAC_TestingMode", "Testing Indicator", eTestingMode, { { "Testing", "T" }, { "Production", "P" } }, "T") })
                      .InGroup("Maybank2u"),
                  { "Bulk Payment", "MBBEMY_4",
                      { When("edMBB_ValueDate", "Crediting Date"), Edit("edMBB_DebitRef", "Payment Reference", eDebitRef),
                          Edit("edMBB_DebitDesc", "Payment Description", eDebitDesc) } } }),
            true, false },
        { One("OCBCMY", "OCBC Bank",
              { Spin("edTapeID", "Tape Id", eTapeID, 999), When("edValueDate", "Crediting Date"),
                  Edit("edRecipientRef", "Recipient Reference", eRecipientRef, 20),
                  Edit("edOtherPaymentDetails", "Payment Details", eOtherPaymentDetails, 20),
                  Check("cbIDCheck", "Require ID Check", eIDCheck, false),
                  Check("cbRemoveIDChecking", "Remove ID checking and Filler for Details record", eRemoveIDCheckingAndFiller, false) }),
            true, false },
        { Several("RHBBMY", "RHB Bank",
              { { "Consolidated Bulk Payment", "RHBBMY_0",
                    { Edit("edCBP_CompanyCode", "Corperate ID", eCompanyCode, 6, "Provided by bank."), When("edCBP_ValueDate", "Crediting Date") } },
                  { "AutoCredit System", "RHBBMY_1",
                      { Digit("edAC_BranchNo", "Branch Code", eBranchNo, 5, "Provided by bank."),
                          Digit("edAC_ClientCode", "Customer ID", eClientCode, 4, "Provided by bank."), Spin("edAC_BatchNo", "Batch No", eBatchNo, 99),
                          When("edAC_ValueDate", "Crediting Date") } },
                  { "Smart Payroll", "RHBBMY_2", { Spin("edSP_BatchNo", "Batch No", eBatchNo, 99) } },
                  { "RHB Payroll", "RHBBMY_3", { Spin("edPR_BatchNo", "Batch No", eBatchNo, 99), Edit("edPR_DebitRef", "Reference", eDebitRef) } },
                  { "Bulk Pay", "RHBBMY_4",
                      { Digit("edBP_CompanyCode", "Corporate ID", eCompanyCode, 6, "Provided by bank."),
                          Edit("edBP_CompanyName", "Corporate Name", eCompanyName, 40), Spin("edBP_RecNo", "File Record No", eRecNo, 999),
                          When("edBP_ValueDate", "Payment Date"), Edit("edBP_DebitRef", "Reference", eDebitRef, 20),
                          Edit("edBP_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) } } }),
            false, true },
        { Several("PBBEMY", "Public Bank",
              { { "PBeBank ECP Text (BIF)", "PBBEMY_0",
                    { Spin("edBIF_SeqNo", "Seq", eSeqNo, 99),
                        Edit("edBIF_CompanyCode", "Payor Corporation (Abbreviation)", eCompanyCode, 3, "Allocated by bank."),
                        Edit("edBIF_PIRRefNo", "Payor Corporation Reference No.", ePIRRefNo, 16), When("edBIF_ValueDate", "Payment Date") } },
                  { "PB enterprise ECP Payment (TXT)", "PBBEMY_1",
                      Join({ Spin("edTXT_SeqNo", "Seq", eSeqNo, 99), Edit("edTXT_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                               Edit("edTXT_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20),
                               When("edTXT_ValueDate", "Payment Date") },
                          NotifyBy("TXT")) },
                  { "PBeBank ECP Payment Excel 1", "PBBEMY_2", PBBEMYExcel("edXLS1") },
                  { "PBeBank ECP Payment Excel 2", "PBBEMY_3", PBBEMYExcel("edXLS2") },
                  { "PB enterprise ECP Payroll (Excel) ", "PBBEMY_4",
                      Join({ Spin("edPRX_SeqNo", "Seq", eSeqNo, 99), When("edPRX_ValueDate", "Payment Date"),
                               Edit("edPRX_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                               Edit("edPRX_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) },
                          NotifyBy("PRX")) } },
              false),
            false, false },
        { Several("CIBBMY", "CIMB Bank",
              { { "ePayroll Payment", "CIBBMY_0",
                    { Edit("edCompanyCode", "Organization Code", eCompanyCode, 5, "Provided by bank."), When("edValueDate", "Crediting Date"),
                        Edit("edOtherPaymentDetails", "Payment Description", eOtherPaymentDetails, 20) } },
                  TBankFormat("Bulk Payment With Email", "CIBBMY_1", {}).OnPageOf(0) }),
            true, false },
        { One("BMMBMY", "Bank Muamalat",
              { Edit("edOriginationPointID", "Organization Code", eOriginationPointID, 5, "5-digits organization code is allocated by Bank."),
                  When("edValueDate", "Crediting Date") }),
            true, false },
        { Several("MFBBMY", "Alliance Bank",
              { { "Business Payroll Module", "MFBBMY_0",
                    { Edit("edBPM_CompanyCode", "Company ID", eCompanyCode, 3, "3 characters of Company ID is allocated by Bank."),
                        When("edBPM_ValueDate", "Execute Date") } },
                  { "BizSmart Bulk Payment", "MFBBMY_1",
                      { Edit("edBiz_DebitDesc", "Payment Description", eDebitDesc), Edit("edBiz_DebitRef", "Payment Reference", eDebitRef),
                          Pick("edBiz_PaymentIndicator", "Payment Advice Indicator", ePaymentIndicator,
                              { { "Both SMS and Email Notification", "B" }, { "SMS Notification", "S" }, { "Email Notification", "E" },
                                  { "No SMS or Email Notification", "N" } },
                              "E"),
                          Grey("edBiz_OtherPaymentDetails", "Generic Payment Information", eOtherPaymentDetails, 0,
                              "Email subject in the payment notification") } } }),
            false, false },
        { Several("ARBKMY", "AmBank",
              { { "AutoPay APASCII", "ARBKMY_0", { When("edAPASCII_ValueDate", "Credit Date") } },
                  { "AutoPay Payroll", "ARBKMY_1", { When("edAutoPay_ValueDate", "Credit Date") } },
                  { "e-AmPayDay Net Salary", "ARBKMY_2", { When("edNetSalary_ValueDate", "Credit Date") } },
                  { "e-AmBiz Bulk Payment", "ARBKMY_3",
                      { Pick("edBulk_PaymentType", "File Process", ePaymentType, { { "Payroll", "R" }, { "Payment", "P" } }, "R"),
                          Edit("edBulk_CustomerRefNo", "Customer Code", eCustomerRefNo, 10), When("edBulk_ValueDate", "Value Date"),
                          Pick("edBulk_IntraCompany", "Intra Company", eIntraCompany, { { "Yes", "Y" }, { "No", "N" } }, "N") } },
                  { "AmAccess Biz Payroll", "ARBKMY_4",
                      { Edit("edBizPay_RecipientRef", "Recipient Reference", eRecipientRef),
                          Edit("edBizPay_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails) } },
                  { "AmAccess Biz Bulk Transfer", "ARBKMY_5",
                      { Pick("edBizBulk_PaymentMethod", "Payment Mode", ePaymentMethod, { { "Interbank GIRO", "IBG" }, { "DuitNow", "DuitNow" } },
                            "DuitNow", "For Interbank Transfer."),
                          Edit("edBizBulk_RecipientRef", "Recipient Reference", eRecipientRef),
                          Edit("edBizBulk_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails) } } }),
            true, false },
        { Several("HBMBMY", "HSBC",
              { { "HUB MRI", "HBMBMY_0",
                    { Grey("edMRI_OriginationPointID", "Payment Set No.", eOriginationPointID, 3, "Provided by bank."),
                        Edit("edMRI_OtherPaymentDetails", "Description", eOtherPaymentDetails), When("edMRI_ValueDate", "Value Date") } },
                  { "HUB ACH", "HBMBMY_1",
                      { Grey("edACH_CustomerRefNo", "Connect Customer ID", eCustomerRefNo, 11, "Provided by bank."),
                          Grey("edACH_OriginationPointID", "HSBCnet ID", eOriginationPointID, 18, "Provided by bank."),
                          Edit("edACH_AccName", "Account Name", eAccName, 35), When("edACH_ValueDate", "Value Date"),
                          Grey("edACH_PaymentMethodAccNo", "Payment Set No.", ePaymentMethodAccNo, 3, "Provided by bank."),
                          Edit("edACH_OtherPaymentDetails", "Payment Reference", eOtherPaymentDetails, 24) } } }),
            true, false },
        { Several("UOVBMY", "UOB",
              { { "Interbank Giro", "UOVBMY_0",
                    { Spin("edIBG_SeqNo", "Sequence No", eSeqNo, 99), Edit("edIBG_CompanyID", "Company ID", eCompanyID, 12, "Provided by bank."),
                        Edit("edIBG_CompanyIDBIB", "Company ID From BIB", eCompanyIDBIB, 12, "Provided by bank."),
                        Edit("edIBG_AccName", "Account Name", eAccName, 20), When("edIBG_ValueDate", "Value Date"),
                        Edit("edIBG_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                        Edit("edIBG_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) } },
                  { "Interbank Giro and Inter Account Fund Transfer", "UOVBMY_1",
                      { Spin("edIAFT_SeqNo", "Sequence No", eSeqNo, 99),
                          Edit("edIAFT_CompanyID", "Company ID", eCompanyID, 12, "Provided by bank."),
                          Edit("edIAFT_CompanyIDBIB", "Company ID From BIB", eCompanyIDBIB, 19, "Provided by bank."),
                          Edit("edIAFT_AccName", "Account Name", eAccName, 20), When("edIAFT_ValueDate", "Value Date"),
                          Edit("edIAFT_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                          Edit("edIAFT_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20),
                          Edit("edIAFT_DebitDesc", "Reason of Payment", eDebitDesc, 60, "If beneficiary is non-resident.") } },
                  { "Instant Transfer", "UOVBMY_2",
                      { Spin("edIT_SeqNo", "Sequence No", eSeqNo, 99), Edit("edIT_CompanyID", "Company ID", eCompanyID, 12, "Provided by bank."),
                          Edit("edIT_AccName", "Account Name", eAccName, 20),
                          Pick("edIT_PaymentType", "Payment Type", ePaymentType, { { "Payroll", "R" }, { "Payment", "P" } }, "R"),
                          When("edIT_ValueDate", "Value Date"), Edit("edIT_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                          Edit("edIT_DebitDesc", "Reason of Payment", eDebitDesc, 60, "If beneficiary is non-resident.") } } }),
            true, true },
        { One("BSNAMY", "BSN",
              { Edit("edCompanyCode", "Company Code", eCompanyCode, 8, "Company Code is allocated by Bank"), When("edValueDate", "Payment Date") }),
            true, false },
        { Several("SCBLMY", "Standard Chartered",
              { { "iPayment-CSV", "SCBLMY_0",
                    { When("edValueDate", "Value Date"), Edit("edPaymentDetails1", "Payment Details 1", ePaymentDetails1),
                        Edit("edPaymentDetails2", "Payment Details 2", ePaymentDetails2) } },
                  TBankFormat("Bulk Payroll", "SCBLMY_1", {}).OnPageOf(0) },
              false),
            false, false },
        { One("SMBCMY", "SMBC", { Edit("edRecipientRef", "Customer Reference", eRecipientRef, 20), When("edValueDate", "Value Date") }), true,
            false },
        { Several("PHBMMY", "Affin Bank",
              { TBankFormat("Affin CIB Corporate IBG (Excel)", "PHBMMY_0", { Edit("edCIBX_RecipientRef", "Recipient Reference", eRecipientRef, 20) })
                    .InGroup("Affin CIB"),
                  { "Affin CIB Corporate IBG (Text) ", "PHBMMY_2",
                      { When("edCIBT_ValueDate", "Crediting Date"),
                          Edit("edCIBT_EmployerNo", "Employer Number", eEmployerNo, 4, "Provided by bank."),
                          Edit("edCIBT_BranchNo", "Branch No.", eBranchNo, 4, "Provided by bank.") } },
                  { "Affin CIB Bulk Payment (Text) ", "PHBMMY_3",
                      { Spin("edCIBB_BatchNo", "Batch No.", eBatchNo, 999), Edit("edCIBB_RecipientRef", "Recipient Reference", eRecipientRef, 20),
                          Edit("edCIBB_OtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) } },
                  TBankFormat("AffinMax Corporate IBG (Excel)", "PHBMMY_1",
                      { When("edMaxIBG_ValueDate", "Payment Date"), Edit("edMaxIBG_RecipientRef", "Recipient Reference", eRecipientRef) })
                      .InGroup("AffinMax"),
                  { "AffinMax AutoPay (Excel)", "PHBMMY_4",
                      { When("edMaxAPX_ValueDate", "Payment Date"), Edit("edMaxAPX_RecipientRef", "Recipient Reference", eRecipientRef) } },
                  { "AffinMax AutoPay (Text)", "PHBMMY_5",
                      { Edit("edMaxAPT_CompanyID", "Corporate ID", eCompanyID, 30), When("edMaxAPT_ValueDate", "Value Date"),
                          Edit("edMaxAPT_PayerReference", "Payer Ref No.", ePayerReference, 20),
                          Edit("edMaxAPT_DebitDesc", "Debit Description", eDebitDesc, 20),
                          Edit("edMaxAPT_RecipientRef", "Recipient Reference", eRecipientRef),
                          Pick("edMaxAPT_ChargesBorneBy", "Charges Borne By", eChargesBorneBy, { { "OUR", "01" }, { "BEN", "02" }, { "SHA", "03" } },
                              "01") } } }),
            false, true },
        { One("RJHIMY", "Al Rajhi Bank",
              { Grey("edCompanyCode", "Company ID", eCompanyCode, 20, "Provided by bank"),
                  Grey("edClientCode", "Customer Product", eClientCode, 10, "Provided by bank"),
                  Edit("edClientBatchID", "Batch ID", eClientBatchID, 20), When("edValueDate", "Payment Date"),
                  Edit("edOtherPaymentDetails", "Summary Description", eOtherPaymentDetails, 40), Edit("edDebitDesc", "Debit Details", eDebitDesc, 14),
                  Edit("edDebitRef", "Debit Reference", eDebitRef, 40), Edit("edRecipientRef", "Recipient Reference", eRecipientRef, 140),
                  Pick("edPayerReference", "Processing", ePayerReference, { { "Batch", "B" }, { "Real-time", "R" } }, "B"),
                  Pick("edTestingMode", "Testing", eTestingMode, { { "Live file", "L" }, { "Format and setup testing", "F" } }, "L"),
                  Pick("edPaymentIndicator", "Charges Borne By", ePaymentIndicator, { { "Client", "C" }, { "Beneficiary", "B" } }, "C") }),
            true, false },
        { One("BOTKMY", "MUFG",
              { Edit("edAccName", "Account Name", eAccName, 50), When("edValueDate", "Value Date"),
                  Edit("edOtherPaymentDetails", "Transaction Purpose", eOtherPaymentDetails, 20),
                  Edit("edRecipientRef", "Recipient Reference", eRecipientRef, 20) }),
            true, false },
        { One("BIMBMY", "Bank Islam", { Edit("edOtherPaymentDetails", "Payment Details", eOtherPaymentDetails, 40) }), true, false },
        { One("MHCBMY", "Mizuho",
              { Digit("edOriginationPointID", "Origination Point ID", eOriginationPointID, 10, "Provided by bank."),
                  Edit("edAccName", "Account Name", eAccName, 80), When("edValueDate", "Value Date"),
                  Edit("edPayerReference", "Payer Reference", ePayerReference, 20),
                  Edit("edOtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) }),
            false, false },
        { One("AGOBMY", "Agro Bank",
              { Edit("edCompanyCode", "Corporate Code", eCompanyCode, 30), When("edValueDate", "Crediting Date"),
                  Edit("edDebitRef", "Customer Transaction Ref", eDebitRef, 30), Edit("edRecipientRef", "Payment Details", eRecipientRef, 30) }),
            false, false },
        { One("AFBQMY", "MBSB Bank",
              { Edit("edRecipientRef", "Recipient Reference", eRecipientRef, 20),
                  Edit("edOtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) }),
            false, false },
        { One("CITIMY", "Citibank",
              { Pick("edPaymentType", "Payment Type", ePaymentType, { { "PayLink Giro", "PLG" }, { "PayLink Payroll", "PLP" } }, "PLP"),
                  When("edValueDate", "Payment Date") }),
            false, false },
        { One("BKCHMY", "Bank of China",
              { Edit("edClientCode", "Customer Number", eClientCode, 0, "Provided by bank."), Edit("edAccName", "Account Name", eAccName),
                  When("edValueDate", "Value Date"), Edit("edPaymentDetails1", "Remark", ePaymentDetails1),
                  Edit("edPaymentDetails2", "Purpose", ePaymentDetails2) }),
            false, false },
        { One("PCBCMY", "China Construction Bank",
              { Edit("edRecipientRef", "Recipient Reference", eRecipientRef, 20),
                  Edit("edOtherPaymentDetails", "Other Payment Details", eOtherPaymentDetails, 20) }),
            false, false },
        { One("MSSHMY", "Merchantrade",
              { Spin("edSeqNo", "Sequence No", eSeqNo, 99), When("edValueDate", "Value Date"),
                  Edit("edOtherPaymentDetails", "Payment Description", eOtherPaymentDetails, 30) }),
            false, false },
    };
    return banks;
}

// Returns a reference into the static table, so callers may hold on to it without copying the row.
// A code without a row throws instead of giving an empty descriptor, which means that a new dialog
// class needs its row here before it can be constructed.
const TGiroBank& GiroBank(const QString& code)
{
    // The comparison is exact, including case, and the first match wins, so a second row with the
    // same code would never be reached.
    for (const TGiroBank& b : GiroBanks())
        if (b.Dialog.Code == code)
            return b;
    throw EKeyNotFound(QStringLiteral("No salary-credit dialog for %1").arg(code));
}
} // namespace GiroDialogTables
using namespace GiroDialogTables;

// The row is looked up while the arguments for the base class are being evaluated. With an
// unlisted code the exception therefore leaves before any part of the dialog exists.
TBankGiroDialog::TBankGiroDialog(QWidget* owner, const char* code)
    : TBankDialogOn<TGiroFormat>(owner, Bank(QLatin1String(code)), kGiroTargets)
{
}

// Returns a copy, so a caller can alter the descriptor it receives without affecting the table or
// other dialogs. Throws EKeyNotFound for a code without a row.
TBankDescriptor TBankGiroDialog::Bank(const QString& code)
{
    return GiroBank(code).Dialog;
}

// The codes come in table order, from HLBBMY to MSSHMY, not sorted. Moving a row in GiroBanks
// therefore changes the sequence that callers see.
QStringList TBankGiroDialog::Codes()
{
    QStringList codes;
    for (const TGiroBank& b : GiroBanks())
        codes << b.Dialog.Code;
    return codes;
}

// Exposes the same table that the constructor passes on, so a field's target number can be
// resolved to its header member from outside this unit.
const std::vector<TBankTarget<TGiroFormat_Header>>& TBankGiroDialog::Targets()
{
    return kGiroTargets;
}

QString TBankGiroDialog::ProgressCaption() const
{
    // The flag belongs to the bank, so the chosen format makes no difference: each Hong Leong
    // format shows rc_CreateFile and each Maybank format rc_CreateTextFile.
    return LoadResString(GiroBank(Descriptor().Code).TextFile ? rc_CreateTextFile : rc_CreateFile);
}

// Controls are copied first, the BeforeRun step follows, and only then does the writer run inside
// RunFiles. What varies is when the writer is looked up: before the copying, right after it, or,
// for a bank with one format, not until the run itself.
void TBankGiroDialog::Save()
{
    const TGiroBank& bank = GiroBank(Descriptor().Code);
    // The number of formats decides, not whether they have pages of their own: CIMB's two formats
    // count as several although the second is placed on the page of the first.
    const bool several = Descriptor().Formats.size() > 1;
    // A dialog of several formats refuses an unknown key before anything
    // runs; some banks' dialogs before they copy their controls.
    TExport_GiroClass writer = nullptr;
    // With RHB, UOB and Affin Bank an unknown key stops Save at this point, while the header still
    // holds its previous values. With the other banks of several formats the header has already
    // been overwritten by the time the key is refused.
    if (several && bank.KeyFirst)
        writer = TExport_GiroCatalog::Get(Key());
    // Has to come before the run, because the writer is created from Document() and works with the
    // values that the controls have put there.
    WriteHeader();
    // Skipped when the early lookup has already found the writer. It still precedes BeforeRun, so
    // a refused key leaves that step undone.
    if (several && !writer)
        writer = TExport_GiroCatalog::Get(Key());
    // Reached with the writer already known if there are several formats. A single-format bank
    // gets here without its key having been checked.
    BeforeRun();
    // Read on this side of RunFiles, so the run works with the key as it was when it started. It
    // is used only if no writer has been found so far.
    const QString key = Key();
    // The lambda captures by reference, including the local variables writer and key, so it may
    // run only while Save is still active. Storing it for later would leave it with dangling
    // references.
    RunFiles(ProgressCaption(), [&](TFileRun& files) {
        // Only a bank with one format falls through to the second lookup. An unknown key then
        // surfaces inside RunFiles, after the header has been filled and BeforeRun has been
        // called.
        const TExport_GiroClass w = writer ? writer : TExport_GiroCatalog::Get(key);
        // The class is a callable that creates a writer for the document. The unique_ptr owns that
        // writer for this one run and destroys it when the lambda ends, also when Run throws, so
        // each save starts with a new one.
        const std::unique_ptr<TExport_Giro> run = w(Document());
        Run(*run, files);
    });
}

// Execute finishes before files.Save is entered, since its result is the argument. If the writer
// throws, nothing is passed on to be saved.
void TBankGiroDialog::Run(TExport_Giro& writer, TFileRun& files)
{
    files.Save(writer.Execute());
}
