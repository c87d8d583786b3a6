/*
 * Writes the same salary credits in two shapes, a comma-separated upload with header and trailer
 * lines and a workbook with one row per credit. Both writers loop over the document, resolve the
 * payee's bank through Payable and do the writing inside log.Detail. They use separate bank tables
 * that differ on purpose in codes and in banks covered. The upload keeps a count and a total for
 * its trailer, while the workbook needs just a row number that moves on with each credit written.
 */
#include "Bank.Giro.SCBLMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

constexpr QChar kScbComma = u',';
// "@" is the spreadsheet format for text. Account and identity numbers need it: read as numbers
// they would lose leading zeros, and digits beyond the fifteenth.
const QString kScbTextFormat = QStringLiteral("@");

const TBankTable& ScbIPaymentRouting()
{
    // Not interchangeable with the workbook's table. Here HLIBMY has a code of its own and CTBBMY
    // shares that of CIBBMY, while in the workbook it is the other way round. BKRMMY also has
    // different codes in the two, and ICBKMY appears in this one alone.
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKLXXX"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKLXXX"}, {{"ARBKMY", "AISLMY"}, "ARBKMYKLXXX"},
        {{"BIMBMY"}, "BIMBMYKLXXX"}, {{"BKRMMY"}, "BKRMMYK1XXX"}, {{"BMMBMY"}, "BMMBMYKLXXX"}, {{"AGOBMY"}, "AGOBMYK1XXX"},
        {{"BSNAMY"}, "BSNAMYK1XXX"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKLXXX"}, {{"CITIMY"}, "CITIMYKLXXX"},
        {{"DEUTMY"}, "DEUTMYKLXXX"}, {{"HLBBMY"}, "HLBBMYKLXXX"}, {{"HLIBMY"}, "HLIBMYKLXXX"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKLXXX"}, {{"ICBKMY"}, "ICBKMYKLXXX"}, {{"KFHOMY"}, "KFHOMYKLXXX"},
        {{"MBBEMY", "MBISMY"}, "MBBEMYKLXXX"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKLXXX"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKLXXX"},
        {{"RHBBMY", "RHBAMY"}, "RHBBMYKLXXX"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKXXXX"}, {{"UOVBMY"}, "UOVBMYKLXXX"},
    });
    return t;
}

// The workbook's own table: other codes for a few banks, and banks the
// iPayment file does not know.
const TBankTable& ScbBulkPayrollRouting()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKLXXX"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKLXXX"}, {{"ARBKMY", "AISLMY"}, "ARBKMYKLXXX"},
        {{"BIMBMY"}, "BIMBMYKLXXX"}, {{"BKRMMY"}, "BKRMMYKLXXX"}, {{"BMMBMY"}, "BMMBMYKLXXX"}, {{"BOFAMY"}, "BOFAMY2XXXX"},
        {{"AGOBMY"}, "AGOBMYK1XXX"}, {{"BSNAMY"}, "BSNAMYK1XXX"}, {{"CIBBMY"}, "CIBBMYKLXXX"}, {{"CTBBMY"}, "CTBBMYKLXXX"},
        {{"CITIMY"}, "CITIMYKLXXX"}, {{"DEUTMY"}, "DEUTMYKLXXX"}, {{"HLBBMY", "HLIBMY"}, "HLBBMYKLXXX"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKLXXX"}, {{"CHASMY"}, "CHASMYKXXXX"}, {{"KFHOMY"}, "KFHOMYKLXXX"},
        {{"MBBEMY", "MBISMY"}, "MBBEMYKLXXX"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKLXXX"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKLXXX"},
        {{"RHBBMY", "RHBAMY"}, "RHBBMYKLXXX"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKXXXX"}, {{"ABNAMY"}, "ABNAMYKLXXX"},
        {{"UOVBMY"}, "UOVBMYKLXXX"},
    });
    return t;
}

// The identity types of the workbook: a passport is "04" here.
const QString kScbIdTypes[] = {QString(), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("04")};

} // namespace

// The trailer's count and total cover the credits written, so both are raised inside the step that
// appends the line, after the record has been built. Credits that are skipped leave no trace in
// either.
std::vector<TExportFile> TExport_SCBLMY_iPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString companyAccount;
    // The account is shaped once, before the loop, because each payment line repeats it in field
    // 9.
    log.File([&] { companyAccount = AccountDigits(h.AccNo, 34, QStringLiteral("Company account number")); });
    const QString valueDate = DateDigits(h.ValueDate, u"dd/mm/yyyy");
    TDelimitedRecord header(kScbComma, 2);
    header.Set(1, QStringLiteral("H")).Set(2, QStringLiteral("P"));
    QString text = header.Text() + kLineBreak;
    int n = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(ScbIPaymentRouting(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            TDelimitedRecord r(kScbComma, 40);
            // Fields are set by their position, counted from 1, and the numbers left out of this
            // chain are positions that get no value. The record is declared with 40 fields
            // although the last one set is 39.
            r.Set(1, QStringLiteral("P"))
                .Set(2, QStringLiteral("PAY"))
                .Set(3, QStringLiteral("BA"))
                .Set(7, QStringLiteral("MY"))
                .Set(8, QStringLiteral("KUL"))
                .Set(9, companyAccount)
                .Set(10, valueDate)
                .Set(11, UpperCase(d.AccName), 35)
                .Set(16, *bic, 11)
                .Set(20, AccountDigits(d.AccNo, 34, QStringLiteral("Account number")))
                .Set(21, h.PaymentDetails1, 70)
                .Set(22, h.PaymentDetails2, 70)
                .Set(38, QStringLiteral("MYR"))
                .Set(39, TwoDecimals(d.Amount));
            text += r.Text() + kLineBreak;
            ++n;
            // Summing the raw amounts could make the trailer disagree with the lines: two credits
            // of 10.004 add up to 20.008, which rounds to 20.01, while the lines show 10.00 each.
            total += WrittenCents(d.Amount);
        });
    }
    TDelimitedRecord trailer(kScbComma, 3);
    trailer.Set(1, QStringLiteral("T")).Set(2, QString::number(n)).Set(3, TwoDecimals(total));
    text += trailer.Text() + kLineBreak;
    return {log.Finish(QStringLiteral("SCB_Payroll.csv"), ToAnsi(text), FDocument.DetailCount())};
}

// Row 0 holds the titles and credits start at row 1. Column 3, the optional address, gets a title
// but no value.
std::vector<TExportFile> TExport_SCBLMY_BulkPayroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    const char* const titles[] = {"Debit Account", "Payment Date [DD-MMM-YY]", "Payee Name BO [Max. 35 characters]",
        "Address 1 BO [optional] [Max. 35 characters]", "Payee Bank Code [SWIFT code sheet]", "Payee Account", "Amount",
        "Payment Details1 BO [optional] [Max. 70 characters]", "Payment Details2 BO [optional] [Max. 70 characters]",
        "ID Type [2 digits]", "ID No. [eg: NRIC] [No dash / No space]"};
    // The bound 11 must match the number of titles, and the column numbers used in the loop below
    // follow the titles' order.
    for (int c = 0; c < 11; ++c)
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(titles[c]));
    const QString companyAccount = Digits(h.AccNo);
    // A spreadsheet date is the count of days from 30 December 1899, as the
    // system's own dates count.
    const Currency valueDate = Currency::FromUnits(h.ValueDate.Days());
    TGiroLog log;
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(ScbBulkPayrollRouting(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        // A skipped credit takes no row, so the rows written follow each other without gaps.
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            SetCellValueAsString(sheet, row, 0, companyAccount, kScbTextFormat);
            // The date goes in as a number and the format makes it show as a date: 1 January 2000
            // is day 36526 and appears as 01-Jan-00.
            SetCellValueAsFloat(sheet, row, 1, valueDate, QStringLiteral("DD-MMM-YY"));
            SetCellValueAsString(sheet, row, 2, CellFirst(d.AccName, 35));
            SetCellValueAsString(sheet, row, 4, *bic);
            SetCellValueAsString(sheet, row, 5, Digits(d.AccNo), kScbTextFormat);
            SetCellValueAsFloat(sheet, row, 6, d.Amount, QString());
            SetCellValueAsString(sheet, row, 7, CellFirst(h.PaymentDetails1, 70));
            SetCellValueAsString(sheet, row, 8, CellFirst(h.PaymentDetails2, 70));
            // The identity kind is the index into the four entries of kScbIdTypes, so the order of
            // that array must follow the enumeration. Kind 0 gives an empty cell.
            SetCellValueAsString(sheet, row, 9, kScbIdTypes[int(id.Kind)]);
            SetCellValueAsString(sheet, row, 10, id.Number, kScbTextFormat);
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("BulkPayroll.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
