/*
 * Turns one payroll document into either of two salary-credit files, a "|"-separated text or a
 * workbook with one row per credit. Both exports walk the details once, ask Payable for the
 * beneficiary's BIC in their own table, skip the credit when it gives null, and write the rest
 * inside log.Detail. The text export collects its count and total on the way, so its trailer can
 * only be built after the loop. The workbook has no total; there the bank and the amount decide
 * the payment mode of the row.
 */
#include "Bank.Giro.MFBBMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "HR.Common.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// Rows that both exports share, keyed by the six-letter bank code. The BIC can't be worked out
// from the key: most add "KL", but BKRMMY, BSNAMY and PIBEMY add "K1", SCBLMY "KX" and SCSRMY
// "KK".
TBankTable AllianceRows()
{
    return BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"MFBBMY"}, "MFBBMYKL"}, {{"ALSRMY"}, "ALSRMYKL"},
        {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYK1"},
        {{"BMMBMY"}, "BMMBMYKL"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY"}, "CIBBMYKL"},
        {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY"}, "HLBBMYKL"},
        {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HMABMY"}, "HMABMYKL"}, {{"KFHOMY"}, "KFHOMYKL"},
        {{"MBBEMY"}, "MBBEMYKL"}, {{"MBISMY"}, "MBISMYKL"}, {{"OCBCMY"}, "OCBCMYKL"}, {{"OABBMY"}, "OABBMYKL"},
        {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PIBEMYK1"}, {{"RHBBMY"}, "RHBBMYKL"}, {{"RHBAMY"}, "RHBAMYKL"},
        {{"SCBLMY"}, "SCBLMYKX"}, {{"SCSRMY"}, "SCSRMYKK"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
}

const TBankTable& PayrollBICs()
{
    // Built on the first call and kept until the program ends, so a pointer to one of its BICs
    // stays good for the whole loop over the credits.
    static const TBankTable t = AllianceRows();
    return t;
}

const TBankTable& BizSmartBICs()
{
    // Starts from a copy of the shared rows and adds ICBKMY, which the payroll table does not
    // hold. A bank that both exports should accept belongs in AllianceRows; one for the workbook
    // alone belongs here.
    static const TBankTable t = [] {
        TBankTable r = AllianceRows();
        r.insert(QStringLiteral("ICBKMY"), QStringLiteral("ICBKMYKL"));
        return r;
    }();
    return t;
}

bool IsAlliance(const QString& bank)
{
    // Both codes count as the same bank. The answer sets the account width in the text file (15
    // digits instead of 20) and the "LIP" mode in the workbook.
    return IsBank(bank, {"MFBBMY", "ALSRMY"});
}

// Indexed by the numeric value of the identity kind, so the order must follow that enum. Entry 0
// is empty and is written as a blank.
const QString kTypes[] = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};

// Puts one space where a field would be empty, so that the record shows "| |" instead of "||".
QString OrBlank(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

} // namespace

// With "B", an employee who has only an e-mail address gets "E", one who has only a mobile number
// "S", and one with neither "N". An indicator other than "S", "E" or "B" falls through to the last
// line and is returned as it came.
QString BizSmartIndicator(const QString& indicator, bool hasMobile, bool hasEmail)
{
    if (indicator == u"S")
        return hasMobile ? indicator : QStringLiteral("N");
    if (indicator == u"E")
        return hasEmail ? indicator : QStringLiteral("N");
    if (indicator == u"B")
        return hasMobile && hasEmail ? indicator
            : hasEmail               ? QStringLiteral("E")
            : hasMobile              ? QStringLiteral("S")
                                     : QStringLiteral("N");
    return indicator;
}

std::vector<TExportFile> TExport_MFBBMY_BusinessPayrollModule::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    constexpr QChar kBar = u'|';
    TGiroLog log;
    QString text;
    log.File([&] {
        TDelimitedRecord header(kBar, 7);
        // The account is filled with zeros on the left to 15 places, so 123456789012 becomes
        // 000123456789012. The pay period is the year and a two-digit month: March 2024 gives
        // "202403".
        header.SetRaw(1, QStringLiteral("H"))
            .SetRaw(2, QStringLiteral("PAYROLL"))
            .SetRaw(3, AccountDigits(h.AccNo, 15, QStringLiteral("Company account number")).rightJustified(15, u'0'))
            .SetRaw(4, PadRight(DelimitedText(h.CompanyCode, kBar), 3))
            .SetRaw(5, QStringLiteral("%1%2").arg(h.PayYear).arg(h.PayMonth, 2, 10, QLatin1Char('0')))
            .SetRaw(6, QStringLiteral("M"))
            .SetRaw(7, QStringLiteral("1"));
        text = header.Text() + kLineBreak;
    });
    const QString valueDate = DateDigits(h.ValueDate, u"dd/mm/yyyy");
    int n = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(PayrollBICs(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            TDelimitedRecord r(kBar, 11);
            // The first 12 characters of the identity number go into field 3 and the first 20 into
            // field 11. Field 8 counts the credits written so far, not the position in the
            // document: n is still the old count here, so the first line reads "Set 1" and a
            // skipped credit leaves no gap.
            r.SetRaw(1, QStringLiteral("D"))
                .Set(2, d.Code, 10)
                .SetRaw(3, OrBlank(id.Number.left(12)))
                .Set(4, d.AccName, 34)
                .SetRaw(5, AccountDigits(d.AccNo, IsAlliance(d.Bank) ? 15 : 20, QStringLiteral("Account number")))
                .SetRaw(6, TwoDecimals(d.Amount))
                .SetRaw(7, *bic)
                .SetRaw(8, QStringLiteral("Set %1").arg(n + 1))
                .SetRaw(9, valueDate)
                .SetRaw(10, OrBlank(kTypes[int(id.Kind)]))
                .SetRaw(11, OrBlank(id.Number.left(20)));
            text += r.Text() + kLineBreak;
            // Adds the amount as the line shows it, so the trailer agrees with the sum of the
            // lines. Two credits of 100.004 are written as 100.00 each and total 200.00, where the
            // raw sum of 200.008 would round to 200.01.
            total += WrittenCents(d.Amount);
            ++n;
        });
    }
    TDelimitedRecord trailer(kBar, 3);
    trailer.SetRaw(1, QStringLiteral("T")).SetRaw(2, QString::number(n)).SetRaw(3, TwoDecimals(total));
    // The trailer ends the text without a line break, unlike the records before it.
    text += trailer.Text();
    return {log.Finish(QStringLiteral("PAYROLL.txt"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_MFBBMY_BizSmartBulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // The text format of a spreadsheet cell. Account, identity and phone numbers need it to keep
    // their leading zeros and not turn into numbers.
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    const char* const titles[] = {"Payment Mode", "Beneficiary Name", "Beneficiary Account", "Beneficiary Bank Code", "Amount",
        "Payment Description", "Payment Reference", "Beneficiary New IC No", "Beneficiary Old IC No",
        "Beneficiary Business Registration", "Beneficiary Others", "Payment Advice Indicator", "Mobile Phone No",
        "Beneficiary Email 1", "Beneficiary Email 2", "Generic Payment Information"};
    for (int c = 0; c < 16; ++c)
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(titles[c]));
    for (int g = 1; g <= 10; ++g) {
        // Four columns per invoice group after the 16 fixed ones: group 1 takes columns 16 to 19
        // and group 10 takes 52 to 55, which is why the next title stands in column 56. The rows
        // below leave these groups empty.
        const int c = 16 + 4 * (g - 1);
        SetCellValueAsString(sheet, 0, c, QStringLiteral("Invoice Date %1").arg(g));
        SetCellValueAsString(sheet, 0, c + 1, QStringLiteral("Invoice Amount %1").arg(g));
        SetCellValueAsString(sheet, 0, c + 2, QStringLiteral("Payment Amount %1").arg(g));
        SetCellValueAsString(sheet, 0, c + 3, QStringLiteral("Payment Description %1").arg(g));
    }
    SetCellValueAsString(sheet, 0, 56, QStringLiteral("Batch Reference No."));
    SetCellValueAsString(sheet, 0, 57, QStringLiteral("Payment Date"));
    SetCellValueAsString(sheet, 0, 58, QStringLiteral("Beneficiary Address"));
    TGiroLog log;
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(BizSmartBICs(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // The bank is tested before the amount, so a credit within Alliance is "LIP" whatever
            // its size. For other banks the limit itself still counts as "LGP": 500000.00 gives
            // "LGP" and 500000.01 gives "LSP".
            const QString mode = IsAlliance(d.Bank) ? QStringLiteral("LIP")
                : d.Amount <= 500000_cur            ? QStringLiteral("LGP")
                                                    : QStringLiteral("LSP");
            // Worked out anew for each credit. The two flags below read this reduced value and not
            // the header's, so the contact cells agree with the indicator in column 11.
            const QString indicator = BizSmartIndicator(h.PaymentIndicator, IsPresent(d.Mobile), d.Email.contains(u'@'));
            const bool sms = indicator == u"S" || indicator == u"B";
            const bool email = indicator == u"E" || indicator == u"B";
            SetCellValueAsString(sheet, row, 0, mode);
            SetCellValueAsString(sheet, row, 1, CellFirst(d.AccName, 140));
            SetCellValueAsString(sheet, row, 2, AccountDigits(d.AccNo, 19, QStringLiteral("Account number")), text);
            SetCellValueAsString(sheet, row, 3, bic->left(8));
            SetCellValueAsFloat(sheet, row, 4, d.Amount);
            SetCellValueAsString(sheet, row, 5, CellFirst(h.DebitDesc, 20), text);
            SetCellValueAsString(sheet, row, 6, CellFirst(h.DebitRef, 20), text);
            SetCellValueAsString(sheet, row, 7, Digits(d.NewIC).left(12), text);
            SetCellValueAsString(sheet, row, 8, UpperAlnum(d.OldIC).left(8), text);
            SetCellValueAsString(sheet, row, 10, UpperAlnum(d.Passport).left(20), text);
            SetCellValueAsString(sheet, row, 11, indicator);
            if (sms)
                SetCellValueAsString(sheet, row, 12, RemoveMobileCountryCode(d.Mobile), text);
            // Only the first two comma-separated pieces of the e-mail text have a column; a third
            // is not written. The payment details in column 15 go with the e-mail advice and stay
            // empty without it.
            if (email) {
                SetCellValueAsString(sheet, row, 13, d.Email.section(u',', 0, 0));
                if (d.Email.contains(u','))
                    SetCellValueAsString(sheet, row, 14, d.Email.section(u',', 1, 1));
                SetCellValueAsString(sheet, row, 15, CellFirst(h.OtherPaymentDetails, 40), text);
            }
            // Only "LSP" rows carry the beneficiary's address: the four address lines joined by
            // spaces, at most 105 characters.
            if (mode == u"LSP")
                SetCellValueAsString(sheet, row, 58,
                    CellFirst(QStringList({d.Address1, d.Address2, d.Address3, d.Address4}).join(u' '), 105));
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("BulkPayment.xlsx"), FDocument.DetailCount())};
}

} // namespace Bank_Giro
