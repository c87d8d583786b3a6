/*
 * Writes Public Bank's payment files: a fixed-width BIF file with a test script workbook, a
 * fixed-width payment text, and three payment workbooks. The exports take the bank's BIC from one
 * master table or a copy with some banks removed, and skip a credit that Payable refuses; the test
 * script looks up short names instead. The two text files build their details first and the
 * closing record last, since it needs the count and the hash totals. The three workbooks share
 * WritePayments, which handles titles, rows and the total, and each passes in a function that
 * fills one row.
 */
#include "Bank.Giro.PBBEMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "HR.Common.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {


// The beneficiary bank's BIC. The BIF file lacks six of the banks, the
// payment text file one.
const TBankTable& PublicBankBICs()
{
    // The BIC has to be looked up, as the ending differs by bank: most add "KL" to the key, while
    // ALSRMY, AGOBMY, BSNAMY, PIBEMY and SCSRMY add "K1", BOTKMY, CHASMY and SCBLMY "KX" and
    // BOFAMY "2X". A row added here also reaches both reduced tables unless it is removed there.
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY"}, "MFBBMYKL"},
        {{"ALSRMY"}, "ALSRMYK1"}, {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BIMBMY"}, "BIMBMYKL"},
        {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BOFAMY"}, "BOFAMY2X"}, {{"BKCHMY"}, "BKCHMYKL"},
        {{"BOTKMY"}, "BOTKMYKX"}, {{"AGOBMY"}, "AGOBMYK1"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY"}, "CIBBMYKL"},
        {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY"}, "HLBBMYKL"},
        {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HMABMY"}, "HMABMYKL"}, {{"ICBKMY"}, "ICBKMYKL"},
        {{"CHASMY"}, "CHASMYKX"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"}, {{"MBISMY"}, "MBISMYKL"},
        {{"OCBCMY"}, "OCBCMYKL"}, {{"OABBMY"}, "OABBMYKL"}, {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PIBEMYK1"},
        {{"RHBBMY"}, "RHBBMYKL"}, {{"RHBAMY"}, "RHBAMYKL"}, {{"SCBLMY"}, "SCBLMYKX"}, {{"SCSRMY"}, "SCSRMYK1"},
        {{"SMBCMY"}, "SMBCMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// Takes the table by value, so the rows are removed from a copy and the caller's table stays
// whole. A code that the table lacks is passed over without an error.
TBankTable Without(TBankTable t, std::initializer_list<const char*> banks)
{
    for (const char* bank : banks)
        t.remove(QString::fromLatin1(bank));
    return t;
}

const TBankTable& BIFBICs()
{
    // Calling PublicBankBICs here builds the master table first if it is not there yet, so the
    // order in which the exports run does not matter.
    static const TBankTable t = Without(PublicBankBICs(), {"RJHIMY", "BOFAMY", "BKCHMY", "BOTKMY", "CHASMY", "SMBCMY"});
    return t;
}

const TBankTable& TXTBICs()
{
    static const TBankTable t = Without(PublicBankBICs(), {"ICBKMY"});
    return t;
}

// The bank's short name ("FI Name") in the test script.
const TBankTable& TestScriptNames()
{
    // Not every pair of codes shares a name: HBMBMY and HMABMY, PBBEMY and PIBEMY, and SCBLMY and
    // SCSRMY each have their own.
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "ABB"}, {{"AIBBMY"}, "AIB"}, {{"MFBBMY", "ALSRMY"}, "ABM"}, {{"ARBKMY", "AISLMY"}, "AMB"},
        {{"BIMBMY"}, "BIM"}, {{"BKRMMY"}, "BKR"}, {{"BMMBMY"}, "BMM"}, {{"AGOBMY"}, "AGRO"}, {{"BSNAMY"}, "BSN"},
        {{"CIBBMY", "CTBBMY"}, "CIM"}, {{"CITIMY"}, "CIT"}, {{"DEUTMY"}, "DB"}, {{"HLBBMY", "HLIBMY"}, "HLB"},
        {{"HBMBMY"}, "HSB"}, {{"HMABMY"}, "HSA"}, {{"KFHOMY"}, "KFH"}, {{"MBBEMY", "MBISMY"}, "MBB"},
        {{"OCBCMY", "OABBMY"}, "OCB"}, {{"PBBEMY"}, "PBB"}, {{"PIBEMY"}, "PIBB"}, {{"RHBBMY", "RHBAMY"}, "RHB"},
        {{"SCBLMY"}, "SCB"}, {{"SCSRMY"}, "SCS"}, {{"UOVBMY"}, "UOB"},
    });
    return t;
}

// A credit within Public Bank, its Islamic arm included.
bool IsIntrabank(const QString& bank)
{
    // Chooses the payment mode: "LIP" against "LGP" in the BIF file and the first two workbooks,
    // "PBB" against "IBG" in the payment text and the payroll workbook.
    return IsBank(bank, {"PBBEMY", "PIBEMY"});
}

// The identity type codes of the Public Bank files.
const QString& IdentityType(TIdentityKind kind)
{
    // The numeric value of the identity kind is the index, so a change to the order of that enum
    // must be made here too. The static array lets the function return a reference.
    static const QString kTypes[] = {QString(), QStringLiteral("NI"), QStringLiteral("OI"), QStringLiteral("PP")};
    return kTypes[int(kind)];
}

// The sequence number of a file name: at least two digits.
QString SeqDigits(int seqNo)
{
    // 7 gives "07" and 123 gives "123"; a longer number is not cut.
    return Format(QStringLiteral("%.2d"), {seqNo});
}

// The number the bank's hash totals take of an account: its first four
// digits, fewer when it has fewer.
bool AccountPrefix(const QString& accNo, int64_t& prefix)
{
    // The account 5123-4567 gives 5123 and "12" gives 12. Without a digit the prefix is set to 0
    // and the result is false. The BIF file stops the run on that, while the payment text goes on
    // with 0.
    const QString digits = Digits(accNo).left(4);
    prefix = digits.toLongLong();
    return !digits.isEmpty();
}

// The e-mail addresses of a credit: the pieces of the text between commas,
// as typed, when the text holds an address at all.
QStringList EmailAddresses(const QString& email)
{
    // The pieces are not trimmed, so a space typed after a comma stays at the start of the second
    // address. Text without an "@" gives an empty list.
    return email.contains(u'@') ? email.split(u',') : QStringList();
}

} // namespace

// ---- The BIF file and its test script ----

std::vector<TExportFile> TExport_PBeBank_ECP_BIF::Execute()
{
    // The BIF file comes first and its test script second. Each walks the details by itself with
    // its own log and its own bank table.
    return {Execute_BIF(), Execute_UAT_XLS()};
}

// Builds the header, details and trailer as records of 864 characters each. The trailer's count
// and both sums come from the loop, so it can't be built earlier.
TExportFile TExport_PBeBank_ECP_BIF::Execute_BIF() const
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& bics = BIFBICs();
    // Company code ABC, value date 5 March 2024 and sequence number 1 give "ABCPBB05032401.BIF".
    const QString fileName = h.CompanyCode + QStringLiteral("PBB") + DateDigits(h.ValueDate, u"ddmmyy") + SeqDigits(h.SeqNo)
        + QStringLiteral(".BIF");
    const QString valueDate = DateDigits(h.ValueDate, u"yyyymmdd");
    TGiroLog log;
    log.Line(LoadResString(rc_CreateTextFile));
    QString account;
    log.File([&] { account = AccountDigits(h.AccNo, 10, QStringLiteral("Company account number")); });
    QString details;
    int n = 0;
    // Prefixes and sen are summed apart because the trailer has a field for each, while the hash
    // in a detail record is the two added together.
    int64_t sumPrefix = 0;
    int64_t sumSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(bics, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            int64_t prefix = 0;
            // The bank's hash needs digits in every account: an account
            // without any stops the run, so that no file is made.
            if (!AccountPrefix(d.AccNo, prefix))
                throw EConvertError(QStringLiteral("The account number \"%1\" of %2 holds no digit").arg(d.AccNo, d.AccName));
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            // The widths below add up to 864; a field made wider must take its characters from a
            // run of blanks.
            TFixedRecord r(864);
            // The record number is n + 1 because n moves on only after the record is done, so the
            // numbers run without gaps past refused credits. The record hash adds the account's
            // prefix to the sen: an account starting 1234 with 2,500.00 gives 1234 + 250000 =
            // 251234, written as 000000000251234.
            r.Add(QStringLiteral("DT"))
                .Left(*bic, 11)
                .Left(AccountDigits(d.AccNo, 20, QStringLiteral("Account number")), 20)
                .SenZeroFilled(d.Amount, 16, QStringLiteral("Amount"))
                .Left(d.AccName, 120)
                .Blanks(160)
                .Left(h.CompanyName, 80)
                .Left(h.Description1, 140)
                .Blanks(15)
                .Add(QStringLiteral("MY"))
                .Add(valueDate)
                .ZeroFilled(n + 1, 8, QStringLiteral("Record number"))
                .Add(IsIntrabank(d.Bank) ? QStringLiteral("LIP") : QStringLiteral("LGP"))
                .Left(h.PIRRefNo, 16)
                .Blanks(9)
                .Left(id.Number, 18)
                .Left(IdentityType(id.Kind), 2)
                .Blanks(16)
                .Add(QStringLiteral("MYRCR"))
                .ZeroFilled(prefix + Sen(d.Amount), 15, QStringLiteral("Record hash"))
                .Blanks(198);
            details += r.Text() + kLineBreak;
            ++n;
            sumPrefix += prefix;
            sumSen += Sen(d.Amount);
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(864);
        header.Add(QStringLiteral("FH00"))
            .ZeroFilled(h.SeqNo, 2, QStringLiteral("Sequence number"))
            .Left(account, 10)
            .Left(QStringLiteral("PBB"), 10)
            .Add(valueDate)
            .Blanks(20)
            .Add(valueDate)
            .Add(QStringLiteral("00"))
            .Blanks(800);
        TFixedRecord trailer(864);
        // The record count includes the header and this trailer, so three credits give 5.
        trailer.Add(QStringLiteral("FT00"))
            .ZeroFilled(h.SeqNo, 2, QStringLiteral("Sequence number"))
            .Left(account, 10)
            .Left(QStringLiteral("PBB"), 10)
            .ZeroFilled(n + 2, 10, QStringLiteral("Record count"))
            .ZeroFilled(sumPrefix, 15, QStringLiteral("Account hash total"))
            .ZeroFilled(sumSen, 20, QStringLiteral("Total amount"))
            .Blanks(793);
        // The trailer is the last record and has no line break after it.
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

// Lists the credits in a sheet for the bank's acceptance test, under a heading of three lines and
// a row of titles. The total is a formula over the amount cells, so it follows a change made in
// the sheet.
TExportFile TExport_PBeBank_ECP_BIF::Execute_UAT_XLS() const
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& names = TestScriptNames();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    TGiroLog log;
    log.Line(LoadResString(rc_CreateExcelFile));
    SetCellValueAsString(sheet, 0, 0, QStringLiteral("PB ECP User Acceptance Test (UAT) Test Script"));
    SetCellValueAsString(sheet, 2, 0, QStringLiteral("3 Characters Corporate Code : ") + h.CompanyCode);
    SetCellValueAsString(sheet, 3, 0, QStringLiteral("Funding Account No. : ") + Digits(h.AccNo));
    const char* const titles[] = {"No.", "Beneficiary Name", "FI Name", "Account No.", "Amount (RM)", "IC No.",
        "Expected Result", "Reasons"};
    for (int c = 0; c < 8; ++c)
        SetCellValueAsString(sheet, 5, c, QString::fromLatin1(titles[c]));
    // Rows as the sheet numbers them, from 1.
    int r = 7;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* name = Payable(names, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!name)
            continue;
        log.Detail(d.AccName, [&] {
            // The cell functions count rows from 0 while r counts from 1, hence r - 1 throughout.
            // The first credit is in sheet row 7, right below the titles.
            SetCellValueAsInteger(sheet, r - 1, 0, n + 1);
            SetCellValueAsString(sheet, r - 1, 1, d.AccName);
            SetCellValueAsString(sheet, r - 1, 2, *name);
            // Written as text, as is the IC number, because a numeric cell would drop leading
            // zeros.
            SetCellValueAsString(sheet, r - 1, 3, Digits(d.AccNo), kText);
            SetCellValueAsFloat(sheet, r - 1, 4, d.Amount);
            SetCellValueAsString(sheet, r - 1, 5, Digits(d.NewIC), kText);
            ++r;
            ++n;
        });
    }
    // Without a credit the first row stays empty and the total goes below it.
    if (n == 0)
        ++r;
    SetCellValueAsString(sheet, r - 1, 3, QStringLiteral("Total"));
    // The range ends in the row above the total. Two credits fill rows 7 and 8, so the total in
    // row 9 is SUM(E7:E8). With no credit it is SUM(E7:E7) in row 8; without the extra step of r
    // the formula would stand in E7 and include itself.
    SetCellFormula(sheet, r - 1, 4, QStringLiteral("SUM(E7:E%1)").arg(r - 1), QStringLiteral("0.00"));
    return Finish(log, book, QStringLiteral("Test Script - PB ECP File (UAT).XLSX"), FDocument.DetailCount());
}

// ---- The PB enterprise payment text file ----

std::vector<TExportFile> TExport_PBenterprise_ECP_Payment_TXT::Execute()
{
    // Builds the details first and then a header of 19 and a footer of 51 characters around them,
    // much shorter than the 781 of a detail record.
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& bics = TXTBICs();
    const QString valueDate = DateDigits(h.ValueDate, u"yyyymmdd");
    // Account 1234567890, value date 5 March 2024 and sequence number 1 give
    // "1234567890PR05032401.TXT".
    const QString fileName = Digits(h.AccNo).left(10) + QStringLiteral("PR") + DateDigits(h.ValueDate, u"ddmmyy")
        + SeqDigits(h.SeqNo) + QStringLiteral(".TXT");
    TGiroLog log;
    QString account;
    log.File([&] { account = AccountDigits(h.AccNo, 10, QStringLiteral("Company account number")); });
    QString details;
    int n = 0;
    int64_t hashTotal = 0;
    // Holds the footer's total. The same object hands back each amount for the record's hash, so
    // the total amount and the hash total rest on the same figures.
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(bics, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // The header's two switches decide whether contact data is written at all. When one is
            // off, its text is empty and the field is filled with blanks, which keeps the record's
            // width.
            const QStringList emails = h.NotifyEmail ? EmailAddresses(d.Email) : QStringList();
            const QString mobile = h.NotifySMS ? RemoveMobileCountryCode(d.Mobile) : QString();
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            TFixedRecord r(781);
            // value(0) and value(1) give an empty text when the list is shorter, so one address or
            // none needs no test; a third address is not written. The recipient reference and the
            // payment details each appear twice, first in 20 characters and later in 40. All
            // widths together make 781.
            r.Add(QStringLiteral("D"))
                .Add(valueDate)
                .ZeroFilled(n + 1, 8, QStringLiteral("Record number"))
                .Add(IsIntrabank(d.Bank) ? QStringLiteral("PBB") : QStringLiteral("IBG"))
                .Left(AccountDigits(d.AccNo, 20, QStringLiteral("Account number")), 20)
                .Left(*bic, 11)
                .Left(UpperCase(d.AccName), 120)
                .Left(IdentityType(id.Kind), 2)
                .Left(id.Number, 29)
                .Add(SenLeftNumber(d.Amount, 16, QStringLiteral("Amount")))
                .Left(h.RecipientRef, 20)
                .Left(h.OtherPaymentDetails, 20)
                .Left(emails.value(0), 70)
                .Left(emails.value(1), 70)
                .Left(mobile, 16)
                .Blanks(16 + 120 + 2 + 29)
                .Left(h.RecipientRef, 40)
                .Left(h.OtherPaymentDetails, 40)
                .Blanks(120);
            // The record's hash: the account's prefix (0 without digits) and
            // the sen, added up in 64 bits so that no large amount wraps.
            int64_t prefix = 0;
            // The result is ignored on purpose of the rule above: an account without digits leaves
            // the prefix at 0 and only the sen count.
            AccountPrefix(d.AccNo, prefix);
            details += r.Text() + kLineBreak;
            // An account starting 1234 with 2,500.00 adds 1234 + 250000 = 251234 to the hash
            // total. Only the sum over all credits is written, in the footer.
            hashTotal += prefix + Sen(total.Add(d.Amount));
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(19);
        header.Add(QStringLiteral("H")).Left(account, 10).Add(valueDate);
        TFixedRecord footer(51);
        // The count here is that of the detail records alone, unlike the BIF trailer, which counts
        // itself and the header too.
        footer.Add(QStringLiteral("F"))
            .Add(LeftNumber(n, 10, QStringLiteral("Record count")))
            .Add(SenLeftNumber(total.Sum(), 20, QStringLiteral("Total amount")))
            .Add(LeftNumber(hashTotal, 20, QStringLiteral("Hash total")));
        // The footer is the last record and has no line break after it.
        text = header.Text() + kLineBreak + details + footer.Text();
    });
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

// ---- The payment workbooks ----

TExport_PBBEMY_XLS::TExport_PBBEMY_XLS(const TGiroFormat& aGiroFormat)
    : TExport_Giro_Excel(aGiroFormat)
    , FBank(PublicBankBICs())
{
}

// The sheet has the value date in row 1, titles in row 2, descriptions in row 3, credits from row
// 4 and the total below them. The caller supplies the two title lists, the zero-based amount
// column and fillRow, which gets a zero-based row. These must agree: the formula sums whatever
// column amountColumn names, not the one fillRow put the amounts in.
TExportFile TExport_PBBEMY_XLS::WritePayments(const QString& fileName, const std::vector<const char*>& titles,
    const std::vector<const char*>& descriptions, int amountColumn, const QString& amountFormat, const TFillRow& fillRow) const
{
    const TGiroFormat_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    SetCellValueAsString(sheet, 0, 0, QStringLiteral("PAYMENT DATE : (DD/MM/YYYY)"));
    SetCellValueAsString(sheet, 0, 1, DateDigits(h.ValueDate, u"dd/mm/yyyy"));
    // The loop runs over titles and reads descriptions at the same index without a check, so the
    // second list must be at least as long as the first.
    for (size_t c = 0; c < titles.size(); ++c) {
        SetCellValueAsString(sheet, 1, int(c), QString::fromLatin1(titles[c]));
        SetCellValueAsString(sheet, 2, int(c), QString::fromLatin1(descriptions[c]));
    }
    TGiroLog log;
    // Rows as the sheet numbers them, from 1.
    int r = 4;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(FBank, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // r moves on only after fillRow has returned. If it throws, the next credit uses the
            // same row and the sheet has no gap.
            fillRow(sheet, r - 1, d, *bic);
            ++r;
            ++n;
        });
    }
    // Without a credit the first row stays empty and the total goes below it.
    if (n == 0)
        ++r;
    // Gives a single letter, so it works for columns 0 to 25 only: 1 gives "B" and 6 gives "G".
    const QString column(QChar(u'A' + amountColumn));
    SetCellValueAsString(sheet, r - 1, 0, QStringLiteral("TOTAL:"));
    // The first arg replaces both places marked %1, the next two the row numbers. Three credits in
    // rows 4 to 6 give SUM(B4:B6) in row 7 for amount column 1. With no credit the total stands in
    // row 5 and sums the empty row 4, so it never includes its own cell.
    SetCellFormula(sheet, r - 1, amountColumn, QStringLiteral("SUM(%1%2:%1%3)").arg(column).arg(4).arg(r - 1), amountFormat);
    return Finish(log, book, fileName, FDocument.DetailCount());
}

namespace {

// The identity and the contact columns of a payment row.
struct TContact {
    TIdentity Id;
    QString Email;  // the whole text, when the beneficiary is notified by e-mail
    QString Mobile; // without the country code, when notified by SMS
};

// A contact the header does not ask to notify is left empty here, so the row functions can write
// the cells without testing the switches again.
TContact ContactOf(const TGiroFormat_Header& h, const TGiroFormat_Detail& d)
{
    return {IdentityOf(d, TFilled::Trimmed), h.NotifyEmail ? d.Email : QString(),
        h.NotifySMS ? RemoveMobileCountryCode(d.Mobile) : QString()};
}

// The position in this list is the column number that the row function in Execute uses, so a title
// moved here must move there too. The amount stands in column 1, the number passed to
// WritePayments.
const std::vector<const char*> kExcel1Titles = {"Payment Type/ Mode : LIP/LGP/LSP", "Payment Amount", "BIC", "Bene Full Name",
    "Bene Account No.", "Payment Purpose", "Bene Email", "Bene Identification No / Passport", "ID Type: NI, OI, PL, ML, PP, BR",
    "Bene Mobile No.", "Payor Corporation's Reference No."};
const std::vector<const char*> kExcel1Descriptions = {"(M) - Char: 3 - A", "(M) - Char: 20 - N", "(M) - Char: 11 - A",
    "(M) - Char: 120 - A", "(M) - Char:20 - A", "(M) - Char: 50 - A", "(O) - Char: 30 - A", "(O) - Char: 18 - A",
    "(O) - Char: 2 - A", "(O) - Char: 15 - A", "(O) - Char: 16 - A"};

// Has 16 columns, of which 10 to 14, for a joint beneficiary, get a title but no value. The last
// column is therefore 15 in the row function.
const std::vector<const char*> kExcel2Titles = {"Payment Type/ Mode : LIP/LGP/LSP", "Payment Amount", "Payment Purpose", "BIC",
    "Bene Account No.", "Bene Full Name", "Bene Identification No / Passport", "ID Type:  For Intrabank & IBG NI, OI, BR, PL, ML, PP  For Rentas NI, OI, BR, OT", "Bene Mobile No.",
    "Bene Email", "Joint Bene Name", "Joint Beneficiary Identification No.", "Joint ID Type:  For Intrabank & IBG NI, OI, BR, PL, ML, PP  For Rentas NI, OI, BR, OT",
    "Joint Bene Mobile No.", "Joint Bene Email", "Payor Corporation's Reference No."};
const std::vector<const char*> kExcel2Descriptions = {"(M) - Char: 3 - A", "(M) - Char: 20 - N", "(M) - Char: 50 - AN",
    "(M) - Char: 11 - A", "(M) - Char:20 - N", "(M) - Char: 120 - A", "(O) - Char: 18 - AN", "(O) - Char: 2 - A",
    "(O) - Char: 15 - N", "(O) - Char: 30 - AN", "(O) - Char: 40 - A", "(O) - Char: 18 - AN", "(O) - Char: 2 - A",
    "(O) - Char: 15 - N", "(O) - Char: 30 - AN", "(O) - Char: 16 - AN"};

// Here the amount is in column 6, and the list and its descriptions both have 21 entries. The
// joint beneficiary and e-mail content columns are titled only.
const std::vector<const char*> kPayrollTitles = {"Payment Type/ Mode : PBB/IBG/REN", "Bene Account No.", "BIC",
    "Bene Full Name", "ID Type:  For Intrabank & IBG NI, OI, BR, PL, ML, PP  For Rentas NI, OI, BR, OT", "Bene Identification No / Passport", "Payment Amount (with 2 decimal points)",
    "Recipient Reference", "Other Payment Details", "Bene Email 1", "Bene Email 2", "Bene Mobile No. 1", "Bene Mobile No. 2",
    "Joint Bene Name", "Joint Beneficiary Identification No.", "Joint ID Type:  For Intrabank & IBG NI, OI, BR, PL, ML, PP  For Rentas NI, OI, BR, OT", "E-mail Content Line 1",
    "E-mail Content Line 2", "E-mail Content Line 3", "E-mail Content Line 4", "E-mail Content Line 5"};
const std::vector<const char*> kPayrollDescriptions = {"(M) - Char: 3 - A", "(M) - Char:20 - N", "(M) - Char: 11 - A",
    "(M) - Char: 120 - A", "(O) - Char: 2 - A", "(O) - Char: 29 - AN", "(M) - Char: 18 - N", "(M) - Char: 20 - AN",
    "(O) - Char: 20 - AN", "(O) - Char: 70 - AN", "(O) - Char: 70 - AN", "(O) - Char: 15 - N", "(O) - Char: 15 - N",
    "(O) - Char: 120 - A", "(O) - Char: 29 - AN", "(O) - Char: 2 - A", "(O) - Char: 40 - AN", "(O) - Char: 40 - AN",
    "(O) - Char: 40 - AN", "(O) - Char: 40 - AN", "(O) - Char: 40 - AN"};

QString PaymentFileName(const TGiroFormat_Header& h)
{
    // Both payment workbooks use this name, so for the same header they come out under the same
    // one, such as "ABCPBB05032401.xlsx".
    return h.CompanyCode + QStringLiteral("PBB") + DateDigits(h.ValueDate, u"ddmmyy") + SeqDigits(h.SeqNo) + QStringLiteral(".xlsx");
}

} // namespace

std::vector<TExportFile> TExport_PBeBank_ECP_Payment_Excel_1::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // The row function captures the header by reference. That holds because WritePayments calls it
    // before it returns and does not keep it.
    return {WritePayments(PaymentFileName(h), kExcel1Titles, kExcel1Descriptions, 1, QStringLiteral("0.00"),
        [&](TWorksheet& sheet, int row, const TGiroFormat_Detail& d, const QString& bic) {
            // The account is checked before a cell is touched, so a refused account leaves no
            // half-filled row behind.
            const QString account = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const TContact c = ContactOf(h, d);
            SetCellValueAsString(sheet, row, 0, IsIntrabank(d.Bank) ? QStringLiteral("LIP") : QStringLiteral("LGP"));
            SetCellValueAsFloat(sheet, row, 1, d.Amount);
            SetCellValueAsString(sheet, row, 2, bic.left(11));
            SetCellValueAsString(sheet, row, 3, CellFirst(d.AccName, 120));
            SetCellValueAsString(sheet, row, 4, account, kText);
            SetCellValueAsString(sheet, row, 5, CellFirst(h.OtherPaymentDetails, 50));
            SetCellValueAsString(sheet, row, 6, CellFirst(c.Email, 30));
            // The identity number is kept as text so that leading zeros survive. Its column and
            // the type's are both empty when the employee has no identity.
            SetCellValueAsString(sheet, row, 7, c.Id.Number.left(18), kText);
            SetCellValueAsString(sheet, row, 8, IdentityType(c.Id.Kind));
            SetCellValueAsString(sheet, row, 9, c.Mobile.left(15), kText);
            SetCellValueAsString(sheet, row, 10, CellFirst(h.PIRRefNo, 16), kText);
        })};
}

std::vector<TExportFile> TExport_PBeBank_ECP_Payment_Excel_2::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // The amount is in column 1 as in the first workbook, but most other columns are in a
    // different order, so the two row functions can't be exchanged.
    return {WritePayments(PaymentFileName(h), kExcel2Titles, kExcel2Descriptions, 1, QStringLiteral("0.00"),
        [&](TWorksheet& sheet, int row, const TGiroFormat_Detail& d, const QString& bic) {
            const QString account = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const TContact c = ContactOf(h, d);
            SetCellValueAsString(sheet, row, 0, IsIntrabank(d.Bank) ? QStringLiteral("LIP") : QStringLiteral("LGP"));
            SetCellValueAsFloat(sheet, row, 1, d.Amount);
            SetCellValueAsString(sheet, row, 2, CellFirst(h.OtherPaymentDetails, 50), kText);
            SetCellValueAsString(sheet, row, 3, bic.left(11));
            SetCellValueAsString(sheet, row, 4, account, kText);
            // Upper case is applied before the cut to 120 characters, because some letters grow in
            // upper case ("ß" can become "SS") and the limit is meant for the text as written.
            SetCellValueAsString(sheet, row, 5, CellFirst(UnicodeUpperCase(d.AccName), 120));
            SetCellValueAsString(sheet, row, 6, c.Id.Number.left(18), kText);
            SetCellValueAsString(sheet, row, 7, IdentityType(c.Id.Kind));
            SetCellValueAsString(sheet, row, 8, c.Mobile.left(15));
            SetCellValueAsString(sheet, row, 9, CellFirst(c.Email, 30));
            SetCellValueAsString(sheet, row, 15, CellFirst(h.PIRRefNo, 16), kText);
        })};
}

std::vector<TExportFile> TExport_PBenterprise_ECP_Payroll_Excel::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // Takes up to 20 digits of the account, where the payment text file's name takes 10.
    const QString fileName = Digits(h.AccNo).left(20) + QStringLiteral("PR") + DateDigits(h.ValueDate, u"ddmmyy")
        + SeqDigits(h.SeqNo) + QStringLiteral(".xlsx");
    // Column 6 makes the total a sum over G. The format with thousands separators is given twice,
    // here for the total and in the row function for each amount, and the two should stay alike.
    return {WritePayments(fileName, kPayrollTitles, kPayrollDescriptions, 6, QStringLiteral("#,##0.00"),
        [&](TWorksheet& sheet, int row, const TGiroFormat_Detail& d, const QString& bic) {
            const QString account = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const TContact c = ContactOf(h, d);
            SetCellValueAsString(sheet, row, 0, IsIntrabank(d.Bank) ? QStringLiteral("PBB") : QStringLiteral("IBG"));
            SetCellValueAsString(sheet, row, 1, account, kText);
            SetCellValueAsString(sheet, row, 2, bic.left(11));
            SetCellValueAsString(sheet, row, 3, CellFirst(d.AccName, 120));
            SetCellValueAsString(sheet, row, 4, IdentityType(c.Id.Kind));
            SetCellValueAsString(sheet, row, 5, c.Id.Number.left(29));
            SetCellValueAsFloat(sheet, row, 6, d.Amount, QStringLiteral("#,##0.00"));
            SetCellValueAsString(sheet, row, 7, CellFirst(h.RecipientRef, 20));
            SetCellValueAsString(sheet, row, 8, CellFirst(h.OtherPaymentDetails, 20));
            // The e-mail text goes into one cell as typed, cut to 70 characters.
            SetCellValueAsString(sheet, row, 9, CellFirst(c.Email, 70));
            SetCellValueAsString(sheet, row, 11, c.Mobile.left(15), kText);
        })};
}

} // namespace Bank_Giro
