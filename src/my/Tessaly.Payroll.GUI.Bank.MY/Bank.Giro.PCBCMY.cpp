/*
 * Writes one workbook row for each credit that passes two checks: its bank must be in the table
 * here, and its amount must not be negative. Refused credits go to the log and take up no row. The
 * table is built on first use and then shared by later exports. The reference and payment details
 * come from the document's header and repeat on each row, while the running row index doubles as
 * the printed number, so the numbers have no gaps.
 */
#include "Bank.Giro.PCBCMY.h"

#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// A beneficiary bank as the file names it: its nine-digit interbank code and
// its name.
struct TBankName {
    // Both strings are empty for the bank's own accounts, so an empty code does not mean that the
    // bank is unknown.
    QString Code;
    QString Name;
};

// Maps a six-letter bank code to its entry. Several codes can share one entry: CIBBMY and CTBBMY
// both lead to 100002050.
const QHash<QString, TBankName>& CCBBanks()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference and to pointers into it.
    static const QHash<QString, TBankName> t = [] {
        struct TRow {
            std::initializer_list<const char*> Codes;
            const char* Code;
            const char* Name;
        };
        // The code lists live only as long as this array, so the strings are copied into the hash
        // before the lambda returns.
        const TRow rows[] = {
            // China Construction Bank's own accounts need neither.
            {{"PCBCMY"}, "", ""},
            {{"CIBBMY", "CTBBMY"}, "100002050", "CIMB BANK"},
            {{"BOFAMY"}, "100002076", "BANK OF AMERICA"},
            {{"ARBKMY", "AISLMY"}, "100002089", "AMBANK"},
            {{"BOTKMY"}, "100002102", "BANK OF TOKYO-MITSUBISHI UFJ"},
            {{"MFBBMY", "ALSRMY"}, "100002128", "ALLIANCE BANK"},
            {{"SCBLMY", "SCSRMY"}, "100002144", "STANDARD CHARTERED BANK"},
            {{"CHASMY"}, "100002157", "JP MORGAN CHASE"},
            {{"CITIMY"}, "100002173", "CITIBANK"},
            {{"RHBBMY", "RHBAMY"}, "100002186", "RHB BANK"},
            {{"DEUTMY"}, "100002199", "DEUTSCHE BANK"},
            {{"HBMBMY", "HMABMY"}, "100002225", "HSBC BANK"},
            {{"HLBBMY", "HLIBMY"}, "100002241", "HONG LEONG BANK"},
            {{"UOVBMY"}, "100002267", "UOB BANK"},
            {{"MBBEMY", "MBISMY"}, "100002270", "MAYBANK"},
            {{"OCBCMY", "OABBMY"}, "100002296", "OCBC BANK"},
            {{"PHBMMY", "AIBBMY"}, "100002322", "AFFIN BANK"},
            {{"PBBEMY", "PIBEMY"}, "100002335", "PUBLIC BANK"},
            {{"BKCHMY"}, "100002429", "BANK OF CHINA"},
            {{"BIMBMY"}, "100002458", "BANK ISLAM MALAYSIA"},
            {{"ICBKMY"}, "100002597", "INDUSTRIAL & COMMERCIAL BANK OF CHINA"},
            {{"MHCBMY"}, "100002610", "MIZUHO"},
            {{"SMBCMY"}, "100002623", "SUMITOMO MITSUI BANKING CORPORATION"},
            {{"BNPAMY"}, "100002636", "BNP PARIBAS MALAYSIA"},
            {{"BMMBMY"}, "100003415", "BANK MUAMALAT"},
            {{"KFHOMY"}, "100003460", "KUWAIT FINANCE HOUSE"},
            {{"RJHIMY"}, "100003509", "AL RAJHI BANKING & INVESTMENT CORPORATION"},
            {{"AFBQMY"}, "100003525", "MBSB BANK"},
            {{"BSNAMY"}, "100016017", "BANK SIMPANAN NASIONAL"},
            {{"BKRMMY"}, "100016020", "BANK KERJASAMA RAKYAT MALAYSIA"},
            {{"AGOBMY"}, "100033061", "BANK PERTANIAN MALAYSIA (AGROBANK)"},
        };
        QHash<QString, TBankName> r;
        // One insert for each code in a row. A code listed in two rows would keep the later row's
        // values, because insert replaces.
        for (const TRow& row : rows)
            for (const char* bank : row.Codes)
                r.insert(QString::fromLatin1(bank), {QString::fromLatin1(row.Code), QString::fromLatin1(row.Name)});
        return r;
    }();
    return t;
}

} // namespace

std::vector<TExportFile> TExport_PCBCMY_IBG::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QHash<QString, TBankName>& banks = CCBBanks();
    // Excel's text format. It keeps leading zeros, as in "00001", and stops long account numbers
    // from being shown as numbers.
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    const char* const titles[] = {"No.", "Currency", "Amount", "Beneficiary Account No.", "Beneficiary Name",
        "Interbank identification code", "Beneficiary Resident Flag", "Beneficiary Bank Code", "Beneficiary Bank Name",
        "Validation on Beneficiary ID", "Beneficiary ID/IC Type", "Beneficiary ID/IC no.", "Recipient Reference",
        "Other Payment Details", "Summary", "Remark"};
    // The count must match the titles above. Columns 14 and 15, Summary and Remark, get a title
    // but no value below.
    for (int c = 0; c < 16; ++c)
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(titles[c]));
    const QString reference = CellFirst(h.RecipientRef, 20);
    const QString details = CellFirst(h.OtherPaymentDetails, 20);
    TGiroLog log;
    // Row 0 holds the titles, so the first credit is row 1 and prints 00001.
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const auto bank = banks.constFind(d.Bank);
        // The bank is checked before the amount, so a credit that fails both is logged for the
        // bank alone.
        if (bank == banks.cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        // Only a negative amount is refused; a zero amount is written.
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // Indexed by the identity kind's integer value, so the entries must stay in the enum's
            // order.
            static const QString kTypes[] = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
            const TIdentity id = IdentityOf(d, TFilled::AsStored);
            SetCellValueAsString(sheet, row, 0, QString::number(row).rightJustified(5, u'0'), text);
            SetCellValueAsString(sheet, row, 1, QStringLiteral("MYR"), text);
            SetCellValueAsFloat(sheet, row, 2, d.Amount);
            SetCellValueAsString(sheet, row, 3, Digits(d.AccNo), text);
            SetCellValueAsString(sheet, row, 4, CellFirst(d.AccName, 16), text);
            // Own accounts get 0 here and, from the table, an empty bank code and name in columns
            // 7 and 8.
            SetCellValueAsString(sheet, row, 5, d.Bank == u"PCBCMY" ? QStringLiteral("0") : QStringLiteral("1"), text);
            // Any nationality other than MY counts as non-resident, an empty one included.
            SetCellValueAsString(sheet, row, 6, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"), text);
            SetCellValueAsString(sheet, row, 7, bank->Code, text);
            SetCellValueAsString(sheet, row, 8, bank->Name, text);
            SetCellValueAsString(sheet, row, 9, QStringLiteral("Y"), text);
            SetCellValueAsString(sheet, row, 10, kTypes[int(id.Kind)], text);
            SetCellValueAsString(sheet, row, 11, id.Number, text);
            SetCellValueAsString(sheet, row, 12, reference, text);
            SetCellValueAsString(sheet, row, 13, details, text);
            // Moved on last, so if a step above throws, the next credit reuses the same row and
            // number.
            ++row;
        });
    }
    // The count passed is that of all credits in the document, not of the rows written.
    return {Finish(log, book, QStringLiteral("PCBCMY_IBG.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
