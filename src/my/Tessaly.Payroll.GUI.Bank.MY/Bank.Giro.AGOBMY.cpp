/*
 * Builds a workbook of two blocks on one sheet: a batch header with its titles on top, and the
 * credits with theirs below. The credits are written first, because the header needs the count and
 * the sum gathered on the way. A detail whose bank has no entry in the table, or whose amount is
 * negative, is noted in the log and adds to neither. Finish turns the log and the workbook into
 * the file returned.
 */
#include "Bank.Giro.AGOBMY.h"

#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// The beneficiary bank's BIC.
const TBankTable& AgrobankBICs()
{
    // The ending cannot be worked out from the key: most values add KL, but BSNAMY gives BSNAMYK1
    // and MHCBMY gives MHCBMYKA. A new bank therefore needs its full value here.
    static const TBankTable t = BankTable({
        {{"AGOBMY"}, "AGOBMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"ALSRMY"}, "ALSRMYKL"},
        {{"ARBKMY"}, "ARBKMYKL"}, {{"BIMBMY"}, "BIMBMYKL"}, {{"BKCHMY"}, "BKCHMYKL"}, {{"BKRMMY"}, "BKRMMYKL"},
        {{"BMMBMY"}, "BMMBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY"}, "CIBBMYKL"}, {{"CITIMY"}, "CITIMYKL"},
        {{"CTBBMY"}, "CTBBMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HLBBMY"}, "HLBBMYKL"},
        {{"HLIBMY"}, "HLIBMYKL"}, {{"HMABMY"}, "HMABMYKL"}, {{"ICBKMY"}, "ICBKMYKL"}, {{"KFHOMY"}, "KFHOMYKL"},
        {{"MBBEMY"}, "MBBEMYKL"}, {{"MBISMY"}, "MBISMYKL"}, {{"MFBBMY"}, "MFBBMYKL"}, {{"MHCBMY"}, "MHCBMYKA"},
        {{"OABBMY"}, "OABBMYKL"}, {{"OCBCMY"}, "OCBCMYKL"}, {{"PBBEMY"}, "PBBEMYKL"}, {{"PHBMMY"}, "PHBMMYKL"},
        {{"PIBEMY"}, "PIBEMYK1"}, {{"RHBAMY"}, "RHBAMYKL"}, {{"RHBBMY"}, "RHBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"},
        {{"SCBLMY"}, "SCBLMYKX"}, {{"SCSRMY"}, "SCSRMYKK"}, {{"SMBCMY"}, "SMBCMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_AGOBMY_BulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& bics = AgrobankBICs();
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    const char* const batchTitles[] = {"Identifier", "Job_Type", "Primary_Debit_Account", "Corporate_Code", "Corporate_Name",
        "Crediting_Date", "Arahan_Patriot_No", "Customer_Transaction_Ref", "Additional Reference", "Occupation_Code",
        "Payment_Type", "Source_Of_Funds", "Total_Batch_Records", "Total_Batch_Amount"};
    const char* const titles[] = {"Debit_Acct", "Debit_Ref", "Debit_Desc", "Amount", "Receiving_Bank", "Purpose",
        "Bene_Name", "Bene_Acct", "2nd_id", "id_type", "Bene_ID", "Bene_Email", "Payment_Details", "Other_Payment_Details"};
    // Both blocks have fourteen columns, so one loop writes both title rows. Counted from 0, row 1
    // is kept for the header values, row 2 stays blank and the credits start at row 4.
    for (int c = 0; c < 14; ++c) {
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(batchTitles[c]));
        SetCellValueAsString(sheet, 3, c, QString::fromLatin1(titles[c]));
    }
    TGiroLog log;
    QString debitAccount;
    // Worked out once, ahead of the loop, since each credit repeats the company account in its
    // first column.
    log.File([&] { debitAccount = AccountDigits(h.AccNo, 20, QStringLiteral("Company account number")); });
    const QString reference = CellFirst(h.RecipientRef, 40);
    int row = 4;
    int count = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const auto bic = bics.constFind(d.Bank);
        if (bic == bics.cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // Indexed by the number of the identity kind, so the order here must follow that
            // enumeration. Kind 0 gives an empty type; a kind above 3 would read past the end.
            static const QString kTypes[] = {QString(), QStringLiteral("NI"), QStringLiteral("OI"), QStringLiteral("OT")};
            const QString account = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const TIdentity id = IdentityOf(d, TFilled::AsStored);
            SetCellValueAsString(sheet, row, 0, debitAccount);
            // Columns 1, 2, 5 and 13 have titles but are left blank in each credit.
            SetCellValueAsFloat(sheet, row, 3, d.Amount);
            SetCellValueAsString(sheet, row, 4, bic.value().left(8));
            SetCellValueAsString(sheet, row, 6, CellFirst(d.AccName, 120));
            SetCellValueAsString(sheet, row, 7, account);
            SetCellValueAsString(sheet, row, 8, QStringLiteral("Y"));
            SetCellValueAsString(sheet, row, 9, kTypes[int(id.Kind)], QStringLiteral("0"));
            SetCellValueAsString(sheet, row, 10, id.Number.left(20), text);
            SetCellValueAsString(sheet, row, 11, CellFirst(d.Email, 80));
            SetCellValueAsString(sheet, row, 12, reference);
            // Row, count and total move together, after the last cell, so a detail that throws
            // earlier changes none of them. Details of 1,000.00, 2,000.00 and -50.00 with known
            // banks give a count of 2 and a total of 3,000.00.
            ++row;
            ++count;
            total += d.Amount;
        });
    }
    // The batch header carries the count and the total of the written credits.
    SetCellValueAsString(sheet, 1, 0, QStringLiteral("00"));
    SetCellValueAsString(sheet, 1, 1, QStringLiteral("02"));
    // Filtered before it is cut, so characters the filter drops do not use up the 20 places.
    SetCellValueAsString(sheet, 1, 2, UpperAlnum(h.AccNo).left(20));
    SetCellValueAsString(sheet, 1, 3, UpperAlnum(h.CompanyCode).left(10));
    SetCellValueAsString(sheet, 1, 4, CellFirst(UnicodeUpperCase(h.CompanyName), 80));
    // Written as text, day first, so that 5 March 2024 keeps its leading zero as 05032024.
    SetCellValueAsString(sheet, 1, 5, DateDigits(h.ValueDate, u"ddmmyyyy"));
    SetCellValueAsString(sheet, 1, 7, CellFirst(h.DebitRef, 20));
    SetCellValueAsInteger(sheet, 1, 12, count);
    SetCellValueAsFloat(sheet, 1, 13, total);
    return {Finish(log, book, QStringLiteral("AGOBMY_BulkPayment.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
