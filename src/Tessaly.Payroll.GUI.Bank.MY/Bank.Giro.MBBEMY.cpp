/*
 * Turns one giro document into a single salary-credit file, in either of two layouts. Both
 * exporters loop over the document's credits, look up each beneficiary bank in a table, and report
 * a credit to the log instead of writing it when the bank is missing or the amount is negative.
 * Credits that pass are appended to a text buffer inside a log callback, and the finished text
 * goes through ToAnsi into the log's Finish call, which yields the file. The fixed-width layout
 * builds its header last because it needs the total; the comma-separated one has no totals and
 * builds its heading first.
 */
#include "Bank.Giro.MBBEMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const QChar kComma(u',');

// The beneficiary bank's interbank (IBG) participant code.
const TBankTable& AutoCreditCodes()
{
    // Several bank keys can share one code, as MBBEMY and MBISMY both give 001. Each code must
    // stay three characters long, because the credit record adds it without padding or cutting.
    // The table is built on the first call and then reused.
    static const TBankTable t = BankTable({
        {{"MBBEMY", "MBISMY"}, "001"}, {{"PHBMMY", "AIBBMY"}, "002"}, {{"MFBBMY", "ALSRMY"}, "003"},
        {{"ARBKMY", "AISLMY"}, "004"}, {{"BIMBMY"}, "005"}, {{"CIBBMY", "CTBBMY"}, "006"}, {{"HLBBMY", "HLIBMY"}, "008"},
        {{"PBBEMY", "PIBEMY"}, "009"}, {{"RHBBMY", "RHBAMY"}, "010"}, {{"BMMBMY"}, "012"}, {{"CITIMY"}, "013"},
        {{"OCBCMY", "OABBMY"}, "014"}, {{"HBMBMY", "HMABMY"}, "015"}, {{"BKRMMY"}, "016"}, {{"SCBLMY", "SCSRMY"}, "017"},
        {{"BSNAMY"}, "018"}, {{"UOVBMY"}, "019"}, {{"DEUTMY"}, "020"}, {{"KFHOMY"}, "023"}, {{"AGOBMY"}, "025"},
    });
    return t;
}

// The bank's name as the Bulk Payment file prints it.
const TBankTable& BulkPaymentNames()
{
    // This table covers every key of the AutoCredit table and also RJHIMY, BKCHMY, BOTKMY, ICBKMY,
    // MHCBMY and SMBCMY, so a credit to RJHIMY is refused by AutoCredit but written here. The
    // names go into the line unquoted and so must not contain a comma.
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "AFFIN"}, {{"RJHIMY"}, "ALRAJHI"}, {{"MFBBMY", "ALSRMY"}, "ALLIANCE"},
        {{"ARBKMY", "AISLMY"}, "AMBANK"}, {{"BIMBMY"}, "BANK ISLAM"}, {{"BKRMMY"}, "BANK RAKYAT"}, {{"BMMBMY"}, "MUAMALAT"},
        {{"BKCHMY"}, "BANK OF CHINA"}, {{"BOTKMY"}, "MUFG"}, {{"AGOBMY"}, "AGRO"}, {{"BSNAMY"}, "BSN"},
        {{"CIBBMY", "CTBBMY"}, "CIMB"}, {{"CITIMY"}, "CITIBANK"}, {{"DEUTMY"}, "DEUTSCHE"}, {{"HLBBMY", "HLIBMY"}, "HONG LEONG"},
        {{"HBMBMY", "HMABMY"}, "HSBC"}, {{"ICBKMY"}, "ICBC"}, {{"KFHOMY"}, "KUWAIT FH"}, {{"MBBEMY", "MBISMY"}, "MAYBANK"},
        {{"MHCBMY"}, "MIZUHO"}, {{"OCBCMY", "OABBMY"}, "OCBC"}, {{"PBBEMY", "PIBEMY"}, "PUBLIC BANK"},
        {{"RHBBMY", "RHBAMY"}, "RHB"}, {{"SCBLMY", "SCSRMY"}, "STANDARD CHARTERED"}, {{"SMBCMY"}, "SMBC"}, {{"UOVBMY"}, "UOB"},
    });
    return t;
}

bool IsMaybank(const QString& bank)
{
    return IsBank(bank, {"MBBEMY", "MBISMY"});
}

// The name as the Bulk Payment file carries it: upper case, only blanks,
// digits and the letters A to Z.
QString BulkPaymentName(const QString& name)
{
    // Characters outside the set are dropped, not replaced, and the cut to 40 comes after that, so
    // dropped ones use up no room. "Tan, Mei Ling" becomes "TAN MEI LING", which needs no quoting
    // in a comma-separated line; a name written wholly in Chinese characters becomes empty.
    QString r;
    for (QChar ch : UpperCase(name))
        if (ch == u' ' || (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z'))
            r += ch;
    return r.left(40);
}

} // namespace

// Collects the credit lines first while summing total and count, then wraps them between a header
// and a trailer that both depend on those sums.
std::vector<TExportFile> TExport_MBBEMY_AutoCredit::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& codes = AutoCreditCodes();
    // The payment month has no name outside 1..12: such a document stops the
    // run rather than write a wrong month to every credit.
    const QString payMonth = QStringLiteral("%1 %2").arg(ShortMonthName(h.PayMonth)).arg(h.PayYear);
    TGiroLog log;
    QString details;
    int count = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        // The bank is checked before the amount, so a credit that fails both tests is reported
        // once, for its bank. A zero amount passes both and is written.
        const auto code = codes.constFind(d.Bank);
        if (code == codes.cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            const bool maybank = IsMaybank(d.Bank);
            // The field widths must add up to 380: 1+8+40+12+12+12+3+3+20+15+40+20+40+152+1+1.
            // Widening one field means narrowing another, usually a run of blanks, or every later
            // field moves.
            TFixedRecord r(380);
            r.Add(QStringLiteral("D"))
                .Add(QStringLiteral("00000000"))
                .Left(d.AccName, 40)
                .Blanks(12)
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.Passport), 12)
                // The intrabank payment mode as the dialog gives it ("011",
                // "015"); held to its three places so that a mistyped mode
                // cannot shift the fields after it.
                .Left(maybank ? h.PaymentMethod : QStringLiteral("012"), 3)
                .Add(code.value())
                .Left(AccountDigits(d.AccNo, 20, QStringLiteral("Account number")), 20)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Blanks(40)
                .Left(payMonth, 20)
                .Left(h.Description1, 40)
                .Blanks(152)
                .Add(maybank ? QStringLiteral("N") : QStringLiteral("Y"))
                .Blanks(1);
            // These three updates come after the whole record is built, so a field that throws
            // leaves the text, the total and the count without that credit and the trailer still
            // matches the lines.
            details += r.Text() + kLineBreak;
            total += d.Amount;
            ++count;
        });
    }
    QString text;
    log.File([&] {
        // The header carries the total, so it is put in front of the credits.
        TFixedRecord header(380);
        // First cuts a long value and rightJustified pads a short one, since rightJustified alone
        // would let a longer code through: company code "12" gives "012". These widths add up to
        // 380 as well.
        header.Add(QStringLiteral("HAPS"))
            .Left(h.TestingMode, 1)
            .Add(First(h.CompanyCode, 3).rightJustified(3, u'0'))
            .Add(First(h.OriginationPointID, 5).rightJustified(5, u'0'))
            .Left(h.AccName, 13)
            .Left(h.CompanyName, 40)
            .Add(AccountDigits(h.AccNo, 12, QStringLiteral("Company account number")).rightJustified(12, u'0'))
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Blanks(20)
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .SenZeroFilled(total, 15, QStringLiteral("Total amount"))
            .Blanks(54)
            .Add(QStringLiteral("SY"))
            .Blanks(1)
            .Add(QStringLiteral("B  "))
            .Blanks(24)
            .Zeros(14)
            .Blanks(153);
        TFixedRecord trailer(380);
        trailer.Add(QStringLiteral("T"))
            .ZeroFilled(count, 15, QStringLiteral("Record count"))
            .SenZeroFilled(total, 15, QStringLiteral("Total amount"))
            .Zeros(150)
            .Blanks(199);
        // The text is assigned only once both records are complete, so it stays empty if a header
        // or trailer field throws.
        text = header.Text() + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    // The last argument is the number of credits in the document, including refused ones, whereas
    // the trailer's count holds only those written.
    return {log.Finish(QStringLiteral("REF.txt"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_MBBEMY_BulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& names = BulkPaymentNames();
    const QString sevenCommas(7, kComma);
    const QString sixCommas(6, kComma);
    // Each line has eight columns to match the headings: a lone label is followed by seven commas,
    // a label with its value by six, and the spacer line is seven commas alone.
    QString text = QStringLiteral("Employer Info :") + sevenCommas + kLineBreak
        + QStringLiteral("Crediting Date,") + DateDigits(h.ValueDate, u"dd/mm/yyyy") + sixCommas + kLineBreak
        + QStringLiteral("Payment Reference,") + DelimitedText(h.DebitRef, kComma) + sixCommas + kLineBreak
        + QStringLiteral("Payment Description,") + DelimitedText(h.DebitDesc, kComma) + sixCommas + kLineBreak
        + QStringLiteral("Bulk Payment Type,Salary") + sixCommas + kLineBreak
        + sevenCommas + kLineBreak
        + QStringLiteral("Beneficiary Name,Beneficiary Bank,Beneficiary Account No,ID Type,ID Number,Payment Amount,"
                         "Payment Reference,Payment Description")
        + kLineBreak;
    // The lines above take the reference and description with no length limit; each credit line
    // takes at most these first 20 and 40 characters. They are the same for all credits, so they
    // are prepared once.
    const QString reference = DelimitedFirst(h.DebitRef, 20, kComma);
    const QString description = DelimitedFirst(h.DebitDesc, 40, kComma);
    TGiroLog log;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const auto name = names.constFind(d.Bank);
        if (name == names.cend()) {
            log.Failed(rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // Indexed by the numeric value of id.Kind, so the entries must follow the order of
            // that enumeration; entry 0 leaves the type column empty.
            static const QString kTypes[] = {QString(), QStringLiteral("NRIC"), QStringLiteral("Old IC"), QStringLiteral("Passport")};
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            text += BulkPaymentName(d.AccName) + kComma + name.value() + kComma + Digits(d.AccNo) + kComma
                + kTypes[int(id.Kind)] + kComma + id.Number + kComma + TwoDecimals(d.Amount) + kComma + reference + kComma
                + description + kLineBreak;
        });
    }
    return {log.Finish(QStringLiteral("MBBEMY_BULKPAY.csv"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
