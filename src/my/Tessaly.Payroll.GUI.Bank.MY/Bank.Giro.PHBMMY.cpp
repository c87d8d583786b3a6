/*
 * Turns one payroll document into the layouts of two Affin systems, CIB and AffinMax, as
 * workbooks, fixed-width text or comma-separated text. Each export walks the credits in order,
 * finds the bank in the table its layout uses, and builds each payment in a step run through the
 * log. Counters and totals move on at the end of that step, so numbering and trailers cover only
 * payments that were completed. The tables differ on purpose from layout to layout, and the two
 * AffinMax workbooks share one writer.
 */
#include "Bank.Giro.PHBMMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {


// Decides whether a payment stays within the bank. The AffinMax layouts choose their payment mode
// by it, and the CIB corporate text file refuses all other credits.
bool IsAffin(const QString& bank)
{
    return IsBank(bank, {"PHBMMY", "AIBBMY"});
}

// The CIB bulk payment's own table; it is not interchangeable with AffinMax's. Here Affin's codes
// have real BICs, ALSRMY and AGOBMY end in K1 rather than KL, and HMABMY, OABBMY, RHBAMY and
// SCSRMY keep their own BICs instead of sharing the sister bank's. BNPAMY, ICBKMY and MHCBMY are
// absent.
const TBankTable& BulkPaymentBICs()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY"}, "MFBBMYKL"},
        {{"ALSRMY"}, "ALSRMYK1"}, {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BIMBMY"}, "BIMBMYKL"},
        {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BOFAMY"}, "BOFAMY2X"}, {{"BKCHMY"}, "BKCHMYKL"},
        {{"BOTKMY"}, "BOTKMYKX"}, {{"AGOBMY"}, "AGOBMYK1"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY"}, "CIBBMYKL"},
        {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY"}, "HLBBMYKL"},
        {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HMABMY"}, "HMABMYKL"}, {{"CHASMY"}, "CHASMYKX"},
        {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"}, {{"MBISMY"}, "MBISMYKL"}, {{"OCBCMY"}, "OCBCMYKL"},
        {{"OABBMY"}, "OABBMYKL"}, {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PIBEMYK1"}, {{"RHBBMY"}, "RHBBMYKL"},
        {{"RHBAMY"}, "RHBAMYKL"}, {{"SCBLMY"}, "SCBLMYKX"}, {{"SCSRMY"}, "SCSRMYK1"}, {{"SMBCMY"}, "SMBCMYKL"},
        {{"ABNAMY"}, "ABNAMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// AffinMax's table knows Affin's own codes with no BIC: they are paid by
// transfer within the bank.
TBankTable AffinMaxRows()
{
    // Returned by value, so that each caller owns its copy and can change rows without touching
    // the other's table.
    return BankTable({
        {{"PHBMMY", "AIBBMY"}, ""}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY"}, "MFBBMYKL"}, {{"ALSRMY"}, "ALSRMYKL"},
        {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BNPAMY"}, "BNPAMYKL"}, {{"BIMBMY"}, "BIMBMYKL"},
        {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BOFAMY"}, "BOFAMY2X"}, {{"BKCHMY"}, "BKCHMYKL"},
        {{"BOTKMY"}, "BOTKMYKX"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY"}, "CIBBMYKL"},
        {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY"}, "HLBBMYKL"},
        {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"ICBKMY"}, "ICBKMYKL"}, {{"CHASMY"}, "CHASMYKX"},
        {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"}, {{"MBISMY"}, "MBISMYKL"}, {{"MHCBMY"}, "MHCBMYKA"},
        {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PIBEMYK1"},
        {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"SMBCMY"}, "SMBCMYKL"},
        {{"ABNAMY"}, "ABNAMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
}

// The unchanged rows, used by both AutoPay exports, the workbook and the text file.
const TBankTable& AffinMaxBICs()
{
    static const TBankTable t = AffinMaxRows();
    return t;
}

// The Corporate IBG sheet pays Maybank Islamic under Maybank's BIC, and MBSB.
const TBankTable& AffinMaxCorporateIBGBICs()
{
    static const TBankTable t = [] {
        TBankTable r = AffinMaxRows();
        // Replaces the MBISMYKL that AffinMaxRows gives. Only this copy changes, so AutoPay still
        // pays MBISMY under MBISMYKL.
        r.insert(QStringLiteral("MBISMY"), QStringLiteral("MBBEMYKL"));
        r.insert(QStringLiteral("AFBQMY"), QStringLiteral("AFBQMYKL"));
        return r;
    }();
    return t;
}

// The four-letter codes of the CIB workbook. They can't be derived by cutting the key: BNPAMY
// gives BNPP, and AISLMY gives ARBK.
const TBankTable& CIBCodes()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBM"}, {{"RJHIMY"}, "RJHI"}, {{"MFBBMY", "ALSRMY"}, "MFBB"}, {{"ARBKMY", "AISLMY"}, "ARBK"},
        {{"BNPAMY"}, "BNPP"}, {{"BIMBMY"}, "BIMB"}, {{"BKRMMY"}, "BKRM"}, {{"BMMBMY"}, "BMMB"}, {{"BKCHMY"}, "BKCH"},
        {{"BOFAMY"}, "BOFA"}, {{"BOTKMY"}, "BOTK"}, {{"AGOBMY"}, "AGOB"}, {{"BSNAMY"}, "BSNA"},
        {{"CIBBMY", "CTBBMY"}, "CIBB"}, {{"CITIMY"}, "CITI"}, {{"DEUTMY"}, "DEUT"}, {{"HLBBMY", "HLIBMY"}, "HLBB"},
        {{"HBMBMY", "HMABMY"}, "HBMB"}, {{"ICBKMY"}, "ICBK"}, {{"CHASMY"}, "CHAS"}, {{"KFHOMY"}, "KFHO"},
        {{"MBBEMY", "MBISMY"}, "MBBE"}, {{"MHCBMY"}, "MHCB"}, {{"OCBCMY", "OABBMY"}, "OCBC"},
        {{"PBBEMY", "PIBEMY"}, "PBBE"}, {{"RHBBMY", "RHBAMY"}, "RHBB"}, {{"SCBLMY", "SCSRMY"}, "SCBL"},
        {{"SMBCMY"}, "SMBC"}, {{"ABNAMY"}, "ABNA"}, {{"UOVBMY"}, "UOVB"},
    });
    return t;
}

// AffinMax knows an employee by the new or the old IC when something is left
// of them after trimming, else by the passport as stored (blanks count).
TIdentity AffinMaxIdentity(const TGiroFormat_Detail& d)
{
    // The first field present wins and the rest are ignored, so an employee with both a new and an
    // old IC is reported by the new one.
    if (IsPresent(d.NewIC))
        return {TIdentityKind::NewIC, Digits(d.NewIC)};
    if (IsPresent(d.OldIC))
        return {TIdentityKind::OldIC, UpperAlnum(d.OldIC)};
    // Tests for emptiness only, unlike the two checks above: a passport field holding just blanks
    // still yields the Passport kind.
    if (!d.Passport.isEmpty())
        return {TIdentityKind::Passport, UpperAlnum(d.Passport)};
    // No document at all. The callers then write the first entry of their type table, and the
    // AffinMax layouts also set the ID check to N.
    return {};
}

// The customer reference of the n-th payment (from 1): the value date and the
// payment's number.
QString CustomerRef(const TGiroFormat_Header& h, int n)
{
    // Payment 7 ends in 00007. The padding never cuts, so a number above 99999 would make the
    // reference longer. Callers pass their count of finished payments plus one, which keeps the
    // references free of gaps when credits are refused.
    return DateDigits(h.ValueDate, u"yyyymmdd") + QString::number(n).rightJustified(5, u'0');
}

// Blank, & ' ( ) , - . / : ; @, digits and capitals: lower-case letters are
// dropped, not raised.
QString BulkCharacters(const QString& text)
{
    // "Salary 05" comes out as "S 05". Text that should keep its letters must be raised to
    // capitals before it gets here, as the bulk payment does with names but not with the two
    // references.
    return KeepOnly(text, u" &'(),-./:;@0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

} // namespace

// Row 0 carries the sheet's reference, row 1 the titles, and payments start at row 2. There is no
// trailer, so nothing is summed.
std::vector<TExportFile> TExport_PHBMMY_Affin_CIB_CorporateIBG_Excel::Execute()
{
    // Indexed by the identity kind, so the order must follow the enum; the last entry is the
    // wording for a passport.
    static const QString kTypes[] = {QString(), QStringLiteral("NEW IC NUMBER"), QStringLiteral("OLD IC NUMBER"),
        QStringLiteral("OTHERS")};
    const TGiroFormat_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    // The sheet's reference is the layout's own word; the user's reference
    // goes with each payment.
    SetCellValueAsString(sheet, 0, 0, QStringLiteral("Reference"));
    SetCellValueAsString(sheet, 0, 1, QStringLiteral("PAYROLL"));
    const char* const titles[] = {"Account Number", "Bank Code", "Beneficiary Name", "I/D Type", "I/D Number",
        "Employee Internal Id", "Recipient Reference", "Other Payment Details", "Salary Amount", "Email"};
    // The loop's count must match the ten titles. Column 7, Other Payment Details, has a title but
    // is left unfilled below.
    for (int c = 0; c < 10; ++c)
        SetCellValueAsString(sheet, 1, c, QString::fromLatin1(titles[c]));
    TGiroLog log;
    int row = 2;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(CIBCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        // A null pointer means that the credit is not to be paid in this file. The row index has
        // not moved, so no blank row is left.
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            // Account and identity are worked out before the first cell is written, so a failure
            // in either leaves nothing of this credit on the sheet.
            const QString account = AccountDigits(d.AccNo, 17, QStringLiteral("Account number"));
            // This layout takes the shared identity rule, not AffinMaxIdentity, which the bulk
            // payment and the AffinMax exports use.
            const TIdentity id = IdentityOf(d, TFilled::AsStored);
            SetCellValueAsString(sheet, row, 0, account, kText);
            // The table's codes are four letters long already, so the cut changes nothing today.
            SetCellValueAsString(sheet, row, 1, code->left(4));
            SetCellValueAsString(sheet, row, 2, UnicodeUpperCase(CellFirst(d.AccName, 40)));
            SetCellValueAsString(sheet, row, 3, kTypes[int(id.Kind)]);
            SetCellValueAsString(sheet, row, 4, id.Number, kText);
            SetCellValueAsString(sheet, row, 5, CellFirst(d.Code, 20), kText);
            SetCellValueAsString(sheet, row, 6, CellFirst(h.RecipientRef, 20), kText);
            SetCellValueAsFloat(sheet, row, 8, d.Amount);
            SetCellValueAsString(sheet, row, 9, d.Email);
            // Last step of the row: if an earlier one throws, the next credit writes over the same
            // row.
            ++row;
        });
    }
    return {Finish(log, book, QStringLiteral("AutoPayExcel.xlsx"), FDocument.DetailCount())};
}

// Writes both AffinMax workbooks. The flag selects the titles, the bank table, the wording for a
// passport, the file name, how account, name and reference are cut, and whether advice rows follow
// the payments. The column positions of a payment row are the same for both, so moving one affects
// both files.
TExportFile TExport_PHBMMY_AffinMax_Excel::WriteSheet(bool corporate) const
{
    const TGiroFormat& doc = FDocument;
    static const char* const kAutoPayTitles[] = {"Record Type (Always 01)", "Payment Mode", "Payroll Date ddmmYYYY",
        "Customer Ref NO", "Payroll Amount", "Debiting AccNo.", "Staff's Bank Code", "Staff Acc No", "Staff Name",
        "ID Checking Required", "Staff ID Type", "Staff ID No.", "Resident Indicator", "Resident Country",
        "01 - Joint Name 02 - Email Address", "01 - Joint Name - ID Checking Required 02 - Email Address",
        "01 - Joint Name - ID Type 02 - Email Address", "01 - Joint Name - ID No. 02 - Email Address", "Recipient Reference",
        "01 - Credit Description/ Other Payment Details 02 - Email Address", "Remitter and Beneficiary Relationship",
        "01 - Purpose of Transfer 02 - Email Address", "01 - Purpose of Transfer Code 02 - Email Address",
        "01 - Others Purpose of Transfer"};
    static const char* const kCorporateTitles[] = {"Record Type *01-Payment *02-Payment Advice",
        "01 - Payment Mode 02 - Payment Advice Amount", "01 - Payment Date 02 - Advice Detail",
        "01 - Customer Reference No. 02 - Email Address 1", "01 - Payment Amount 02 - Email Address 2",
        "01 - Debiting Acc. No.   02 - Email Address 3", "01 - Beneficiary Bank Code 02 - Email Address 4",
        "01 - Beneficiary Acc. No 02 - Email Address 5", "01 - Beneficiary Name 02 - Email Address 6",
        "01 - ID Checking Required", "01 - Beneficiary ID Type", "01 - Beneficiary ID No.", "01 - Resident Indicator",
        "01 - Resident Country", "01 - Joint Name", "01 - ID Checking Required for - Joint Name", "01 - Joint Name - ID Type",
        "01 - Joint Name - ID No.", "01 - Recipient Reference", "01 - Credit Description/ Other Payment Details",
        "01 - Remitter and Beneficiary Relationship", "01 - Purpose of Transfer", "01 - Purpose of Transfer Code",
        "01 - Others Purpose of Transfer"};
    // Must not be made static: the last entry depends on the flag, and a static array would keep
    // the wording of whichever sheet was written first.
    const QString kTypes[] = {QString(), QStringLiteral("New IC Number"), QStringLiteral("Old IC Number"),
        corporate ? QStringLiteral("Police/Army/Passport") : QStringLiteral("Police/Army/Others")};
    const TGiroFormat_Header& h = doc.Header();
    // The Corporate IBG table differs from AutoPay's in two rows, so a credit to AFBQMY can be
    // paid by one sheet and be unknown to the other.
    const TBankTable& bics = corporate ? AffinMaxCorporateIBGBICs() : AffinMaxBICs();
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    auto setString = [&sheet](int row, int col, const QString& value, const QString& format = QString()) {
        SetCellValueAsString(sheet, row, col, value, format);
    };
    // Column 0 holds the record type throughout: 00 for the opening row, 01 for a payment, 02 for
    // an advice and 99 for the trailer. The titles in row 1 are the exception.
    setString(0, 0, QStringLiteral("00"), kText);
    // Both title arrays must keep 24 entries, since one loop serves the two.
    for (int c = 0; c < 24; ++c)
        setString(1, c, QString::fromLatin1(corporate ? kCorporateTitles[c] : kAutoPayTitles[c]));
    const QString paymentDate = DateDigits(h.ValueDate, u"ddmmyyyy");
    const QString company = Digits(h.AccNo);
    TGiroLog log;
    // The row index counts advice rows as well, while n counts payments only. Three payments, one
    // of them with an advice, fill rows 2 to 5; the trailer then stands in row 6 and says 3.
    int row = 2;
    int n = 0;
    Currency total;
    for (int i = 0; i < doc.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = doc.Details(i);
        const QString* bic = Payable(bics, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        // Tests the pointer, not the text. Affin's own codes have an empty BIC in these tables and
        // must still be paid.
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // Only the corporate sheet passes the account through the check with a limit of 35;
            // AutoPay just takes its digits.
            const QString account = corporate ? AccountDigits(d.AccNo, 35, QStringLiteral("Account number")) : Digits(d.AccNo);
            const TIdentity id = AffinMaxIdentity(d);
            setString(row, 0, QStringLiteral("01"), kText);
            // Goes together with the BIC in column 6: AFF rows leave it empty, IBG rows carry one.
            setString(row, 1, IsAffin(d.Bank) ? QStringLiteral("AFF") : QStringLiteral("IBG"));
            setString(row, 2, paymentDate);
            // n still counts the payments finished before this one, so the first payment is
            // numbered 1.
            setString(row, 3, CustomerRef(h, n + 1));
            SetCellValueAsFloat(sheet, row, 4, d.Amount);
            setString(row, 5, company, kText);
            setString(row, 6, *bic);
            setString(row, 7, account, kText);
            setString(row, 8, corporate ? CellFirst(d.AccName, 96) : d.AccName);
            setString(row, 9, id.Kind != TIdentityKind::None ? QStringLiteral("Y") : QStringLiteral("N"));
            setString(row, 10, kTypes[int(id.Kind)]);
            setString(row, 11, id.Number, kText);
            // The country column is filled for non-residents only. An empty nationality counts as
            // non-resident and leaves that column empty too.
            const bool resident = d.Nationality == u"MY";
            setString(row, 12, resident ? QStringLiteral("Y") : QStringLiteral("N"));
            if (!resident)
                setString(row, 13, d.Nationality);
            setString(row, 18, corporate ? CellFirst(h.RecipientRef, 20) : h.RecipientRef, kText);
            setString(row, 20, QStringLiteral("02"), kText);
            // Moves past the payment now, because an advice, if there is one, takes the very next
            // row.
            ++row;
            // The advice row goes to the first address of the e-mail field.
            if (corporate && d.Email.contains(u'@')) {
                // Items without an @ are passed over. The field is known to contain one, and it
                // can't be the separator, so the loop always finds an address.
                QString address;
                for (const QString& item : d.Email.split(kComma))
                    if (item.contains(u'@')) {
                        address = item;
                        break;
                    }
                // In an advice row columns 1 to 3 mean amount, advice text and address, not mode,
                // date and reference, as the "02" halves of the titles say.
                setString(row, 0, QStringLiteral("02"), kText);
                SetCellValueAsFloat(sheet, row, 1, d.Amount);
                setString(row, 2, CellFirst(h.RecipientRef, 3000), kText);
                setString(row, 3, CellFirst(address, 80), kText);
                ++row;
            }
            // Counted once for each payment, after its advice, so the trailer's count and sum
            // never include advice rows.
            ++n;
            total += d.Amount;
        });
    }
    // The trailer adds the amounts as the cells hold them.
    SetCellValueAsInteger(sheet, row, 0, 99);
    // The trailer follows directly on the last row used. If no credit was paid it stands in row 2
    // with a count of 0.
    SetCellValueAsInteger(sheet, row, 1, n);
    SetCellValueAsFloat(sheet, row, 2, total);
    return Finish(log, book, corporate ? QStringLiteral("AffinMax_CorporateIBG.xlsx") : QStringLiteral("AffinMax_AutoPay.xlsx"),
        doc.DetailCount());
}

std::vector<TExportFile> TExport_PHBMMY_AffinMax_CorporateIBG_Excel::Execute()
{
    return {WriteSheet(true)};
}

std::vector<TExportFile> TExport_PHBMMY_AffinMax_AutoPay_Excel::Execute()
{
    return {WriteSheet(false)};
}

// Pays accounts within Affin only. The details are collected first and the file is put together at
// the end, when the count and the total for the trailer are known.
std::vector<TExportFile> TExport_PHBMMY_Affin_CIB_Corporate_Txt::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString details;
    int n = 0;
    // Kept as whole sen in 64 bits, so adding up has no rounding.
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        // Checked before the amount, so a credit to another bank is logged for that reason even if
        // its amount is also negative.
        if (!IsAffin(d.Bank)) {
            log.Failed(rc_Employee_Failed_InternalFundTransferOnly, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // The widths add up to the record's 72: 1 + 12 + 16 + 30 + 10 + 3. The account is
            // filled with zeros on the left, so 3012345678 becomes 0000003012345678. An amount of
            // 1,234.50 is 123450 sen and is written as 0000123450.
            TFixedRecord r(72);
            r.Add(QStringLiteral("1"))
                .Blanks(12)
                .Add(AccountDigits(d.AccNo, 16, QStringLiteral("Account number")).rightJustified(16, u'0'))
                .Left(UpperCase(d.AccName), 30)
                .SenZeroFilled(d.Amount, 10, QStringLiteral("Amount"))
                .Blanks(3);
            // Reached only when the whole record has been built, so a failed credit adds neither a
            // line nor anything to the trailer's figures.
            details += r.Text() + kLineBreak;
            // The trailer's totals add the sen the records carry.
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    // Stays empty if the header or the trailer can't be built, since the assignment is the last
    // statement of that step.
    QString text;
    log.File([&] {
        // 1 + 6 + 16 + 4 + 2 + 4 + 36 makes 69. Header, details and trailer have different lengths
        // in this layout.
        TFixedRecord header(69);
        header.Add(QStringLiteral("0"))
            .Add(DateDigits(h.ValueDate, u"ddmmyy"))
            .Blanks(16)
            .Left(h.EmployerNo, 4)
            .Add(QStringLiteral("01"))
            .Left(h.BranchNo, 4)
            .Blanks(36);
        // 1 + 6 + 6 + 10 + 10 + 43 makes 76. The same total stands in two fields, and ten digits
        // of sen reach 99,999,999.99.
        TFixedRecord trailer(76);
        trailer.Add(QStringLiteral("9"))
            .ZeroFilled(n, 6, QStringLiteral("Record count"))
            .Blanks(6)
            .ZeroFilled(totalSen, 10, QStringLiteral("Total amount"))
            .ZeroFilled(totalSen, 10, QStringLiteral("Total amount"))
            .Blanks(43);
        // Each detail brings its own line break and the trailer has none, so the file ends without
        // one.
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    return {log.Finish(QStringLiteral("AutoPayText.txt"), ToAnsi(text), FDocument.DetailCount())};
}

// This layout has neither header nor trailer: each line carries the batch number and its own
// sequence number, both in two widths.
std::vector<TExportFile> TExport_PHBMMY_Affin_CIB_BulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString batch10;
    QString batch9;
    // Filled once, ahead of the credits, and recorded against the file rather than an employee.
    // Batch 42 becomes 0000000042 and 000000042.
    log.File([&] {
        batch10 = ZeroFilled(h.BatchNo, 10, QStringLiteral("Batch number"));
        batch9 = ZeroFilled(h.BatchNo, 9, QStringLiteral("Batch number"));
    });
    // Not raised to capitals first, so lower-case letters typed in either reference do not reach
    // the file.
    const QString recipientRef = BulkCharacters(h.RecipientRef);
    const QString otherDetails = BulkCharacters(h.OtherPaymentDetails);
    QString text;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(BulkPaymentBICs(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // The first entry is a blank, not an empty string: the type is a one-character field,
            // and an empty entry would pull the fields after it one position to the left.
            static const QString kTypes[] = {QStringLiteral(" "), QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("P")};
            const TIdentity id = AffinMaxIdentity(d);
            // The fields add up to 312. The third payment has the sequence 00000000000003 and, in
            // the short field, 00003. The name is raised before it is filtered, since the filter
            // would drop its small letters. The e-mail is the part before the first comma, and is
            // blank if the field has no @.
            TFixedRecord r(312);
            r.Add(batch10)
                .ZeroFilled(n + 1, 14, QStringLiteral("Sequence number"))
                .Add(batch9)
                .ZeroFilled(n + 1, 5, QStringLiteral("Sequence number"))
                .Left(id.Number, 20)
                .Left(BulkCharacters(UpperCase(d.AccName)), 80)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Zeros(8)
                .Left(AccountDigits(d.AccNo, 17, QStringLiteral("Account number")), 17)
                .Add(QStringLiteral("22"))
                .Left(*bic, 11)
                .Add(kTypes[int(id.Kind)])
                .Left(recipientRef, 20)
                .Left(otherDetails, 20)
                .Left(d.Email.contains(u'@') ? d.Email.section(kComma, 0, 0) : QString(), 80);
            // The last line ends in a break too, as nothing follows the payments.
            text += r.Text() + kLineBreak;
            ++n;
        });
    }
    return {log.Finish(QStringLiteral("CIBBulkPayment.txt"), ToAnsi(text), FDocument.DetailCount())};
}

// Writes a header, one 90-field line for each payment and a trailer. It shares the bank table,
// identity rule and customer reference with the AutoPay workbook.
std::vector<TExportFile> TExport_PHBMMY_AffinMax_AutoPay_Txt::Execute()
{
    // A passport is type 4 here; the list skips 3.
    static const QString kTypes[] = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")};
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString company;
    // The debited account is the same on each line, so it is checked once and a problem is
    // recorded against the file. It would then stay empty in the records.
    log.File([&] { company = AccountDigits(h.AccNo, 15, QStringLiteral("Company account number")); });
    // Day first in the payment lines, while the header and the customer reference put the year
    // first.
    const QString valueDate = DateDigits(h.ValueDate, u"ddmmyyyy");
    QString details;
    int n = 0;
    // Two amounts of 100.004 show as 100.00 each and must total 200.00; adding them unrounded
    // could give 200.01.
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(AffinMaxBICs(), d, log, rc_Employee_Failed_InternalFundTransferOnly);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            const TIdentity id = AffinMaxIdentity(d);
            // IT marks a transfer within Affin and goes with an empty BIC in field 21; IG marks
            // one to another bank. Changing IsAffin without the table, or the reverse, would make
            // the two disagree.
            TDelimitedRecord r(kComma, 90);
            r.SetRaw(1, QStringLiteral("01"))
                .SetRaw(2, IsAffin(d.Bank) ? QStringLiteral("IT") : QStringLiteral("IG"))
                .SetRaw(3, QStringLiteral("Auto Pay"))
                .SetRaw(5, valueDate)
                .SetRaw(6, CustomerRef(h, n + 1))
                .Set(7, h.PayerReference, 20)
                .Set(8, h.DebitDesc, 20)
                .SetRaw(9, QStringLiteral("MYR"))
                .SetRaw(10, TwoDecimals(d.Amount))
                .SetRaw(11, QStringLiteral("N"))
                .SetRaw(12, QStringLiteral("MYR"))
                .SetRaw(13, company)
                .SetRaw(14, AccountDigits(d.AccNo, 35, QStringLiteral("Account number")))
                .Set(16, d.AccName, 32)
                .SetRaw(19, QStringLiteral("Y"))
                .SetRaw(21, *bic)
                .Set(23, h.RecipientRef, 20)
                .SetRaw(28, id.Kind != TIdentityKind::None ? QStringLiteral("Y") : QStringLiteral("N"))
                .SetRaw(29, kTypes[int(id.Kind)])
                .SetRaw(30, id.Number)
                .Set(65, h.ChargesBorneBy)
                .SetRaw(66, QStringLiteral("02"));
            details += Separated(r) + kLineBreak;
            // The trailer's total adds the amounts as the records show them.
            total += WrittenCents(d.Amount);
            ++n;
        });
    }
    // Built after the loop because the trailer needs the final count and total. The three kinds of
    // line have 23, 90 and 24 fields.
    TDelimitedRecord header(kComma, 23);
    header.SetRaw(1, QStringLiteral("00")).Set(2, h.CompanyID, 30).SetRaw(3, DateDigits(h.ValueDate, u"yyyymmdd"));
    TDelimitedRecord trailer(kComma, 24);
    trailer.SetRaw(1, QStringLiteral("99")).SetRaw(2, QString::number(n)).SetRaw(3, TwoDecimals(total));
    const QString text = Separated(header) + kLineBreak + details + Separated(trailer);
    // The CIB corporate text export uses this same file name, so the two would collide in one
    // folder.
    return {log.Finish(QStringLiteral("AutoPayText.txt"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
