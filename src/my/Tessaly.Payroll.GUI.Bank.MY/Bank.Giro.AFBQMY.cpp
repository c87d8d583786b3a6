/*
 * Builds a workbook with one row of titles and, below it, one row for each credit that passes the
 * checks. Each detail needs a code from the bank table and an amount that is not negative;
 * otherwise it is noted in the log and takes no row. The log and the workbook then go to Finish,
 * together with the number of all details, refused ones included.
 */
#include "Bank.Giro.AFBQMY.h"

#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// Several keys can share one code: HBMBMY and HMABMY both give HSBC. The table is built on the
// first call and kept, so the reference stays valid.
const TBankTable& MBSBCodes()
{
    static const TBankTable t = BankTable({
        {{"AFBQMY"}, "MBSB"}, {{"AGOBMY"}, "AGOB2"}, {{"AIBBMY", "PHBMMY"}, "PHBM"}, {{"AISLMY", "ARBKMY"}, "ARBK"},
        {{"ALSRMY", "MFBBMY"}, "MFBB"}, {{"BIMBMY"}, "BIMB"}, {{"BKCHMY"}, "BKCH"}, {{"BKRMMY"}, "BKRM"},
        {{"BMMBMY"}, "BMMB"}, {{"BOTKMY"}, "BOTK1"}, {{"BSNAMY"}, "BSN"}, {{"CIBBMY", "CTBBMY"}, "CIMB"},
        {{"CITIMY"}, "CITI"}, {{"DEUTMY"}, "DBB"}, {{"HBMBMY", "HMABMY"}, "HSBC"}, {{"HLBBMY", "HLIBMY"}, "HLBB"},
        {{"ICBKMY"}, "ICBC"}, {{"KFHOMY"}, "KFHO"}, {{"MBBEMY", "MBISMY"}, "MBB"}, {{"MHCBMY"}, "MHCB"},
        {{"OABBMY", "OCBCMY"}, "OCBC"}, {{"PBBEMY", "PIBEMY"}, "PBB"}, {{"RHBAMY", "RHBBMY"}, "RHB"},
        {{"RJHIMY"}, "RJHI"}, {{"SCBLMY", "SCSRMY"}, "SCB"}, {{"SMBCMY"}, "SMBC"}, {{"UOVBMY"}, "UOB"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_AFBQMY_BulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& codes = MBSBCodes();
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    const char* const titles[] = {"Payment Mode", "Beneficiary Bank Code", "Beneficiary Account No.", "Beneficiary Name",
        "Amount (RM)", "Recipient Reference", "Other Payment Details", "Validation ID Type", "Validation ID Value",
        "Beneficiary E-mail Address"};
    for (int c = 0; c < 10; ++c)
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(titles[c]));
    TGiroLog log;
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const auto code = codes.constFind(d.Bank);
        // There is no default code. The row counter stays where it was, so a refused detail leaves
        // no gap in the sheet.
        if (code == codes.cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        // A net pay of zero still gets a row.
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // An account at AFBQMY itself goes out as FT with 16 as the limit for its number, any
            // other as IBG with 17.
            const bool transfer = d.Bank == u"AFBQMY";
            const QString account = AccountDigits(d.AccNo, transfer ? 16 : 17, QStringLiteral("Account number"));
            // The identity fields are cut before they are filtered, so a new
            // IC written with its dashes keeps fewer than twelve digits.
            QString idType;
            QString idValue;
            // The first identity filled in wins: new IC, old IC, then passport. With none, type
            // and value stay empty.
            if (!d.NewIC.isEmpty()) {
                idType = QStringLiteral("New IC No.");
                idValue = Digits(d.NewIC.left(12));
            } else if (!d.OldIC.isEmpty()) {
                idType = QStringLiteral("Old IC No.");
                idValue = UpperAlnum(d.OldIC.left(8));
            } else if (!d.Passport.isEmpty()) {
                idType = QStringLiteral("Others");
                idValue = UpperAlnum(d.Passport.left(20));
            }
            SetCellValueAsString(sheet, row, 0, transfer ? QStringLiteral("FT") : QStringLiteral("IBG"));
            SetCellValueAsString(sheet, row, 1, code.value());
            // The text format keeps leading zeros and the digits past the fifteenth, which a
            // spreadsheet number would lose.
            SetCellValueAsString(sheet, row, 2, account, text);
            SetCellValueAsString(sheet, row, 3, d.AccName, text);
            SetCellValueAsFloat(sheet, row, 4, d.Amount);
            SetCellValueAsString(sheet, row, 5, CellFirst(h.RecipientRef, 20), text);
            SetCellValueAsString(sheet, row, 6, CellFirst(h.OtherPaymentDetails, 20), text);
            SetCellValueAsString(sheet, row, 7, idType, QStringLiteral("0"));
            SetCellValueAsString(sheet, row, 8, idValue.left(20), text);
            SetCellValueAsString(sheet, row, 9, d.Email, text);
            // Reached only once all ten cells are written, so a detail that throws earlier does
            // not use up a row.
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("AFBQMY_BulkPayment.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
