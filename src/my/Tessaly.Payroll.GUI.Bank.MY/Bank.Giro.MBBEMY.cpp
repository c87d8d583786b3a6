#include "Bank.Giro.MBBEMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Hash.MBBEMY.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const QChar kBar(u'|');

// The beneficiary bank's interbank (IBG) participant code.
const TBankTable& AutoCreditCodes()
{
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

// The beneficiary bank's BIC; the two files know Bank Muamalat by different
// branch codes.
enum class TBICTable { HRPay, UniversalPayment };

TBankTable MaybankBICs(TBICTable table)
{
    TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKL"},
        {{"ARBKMY", "AISLMY"}, "ARBKMYKL"}, {{"BNPAMY"}, "BNPAMYKL"}, {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYK1"},
        {{"BOFAMY"}, "BOFAMY2X"}, {{"BKCHMY"}, "BKCHMYKL"}, {{"BOTKMY"}, "BOTKMYKX"}, {{"AGOBMY"}, "BPMBMYKL"},
        {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"},
        {{"HLBBMY", "HLIBMY"}, "HLBBMYKL"}, {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"ICBKMY"}, "ICBKMYKL"},
        {{"CHASMY"}, "CHASMYKX"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY", "MBISMY"}, "MBBEMYKL"}, {{"MHCBMY"}, "MHCBMYKA"},
        {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKL"}, {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"},
        {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"SMBCMY"}, "SMBCMYKL"}, {{"ABNAMY"}, "ABNAMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    t.insert(QStringLiteral("BMMBMY"), table == TBICTable::HRPay ? QStringLiteral("BMMBMYK1") : QStringLiteral("BMMBMYKL"));
    return t;
}

const TBankTable& BICs(TBICTable table)
{
    static const TBankTable hrPay = MaybankBICs(TBICTable::HRPay);
    static const TBankTable universal = MaybankBICs(TBICTable::UniversalPayment);
    return table == TBICTable::HRPay ? hrPay : universal;
}

// The purpose code of a credit to a beneficiary who is not Malaysian:
// "OA" up to 5,000.49, "BC" from 5,000.50 to 50,000.49, none above (nor for
// the ten-thousandths between two bands).
QString PurposeCode(Currency amount)
{
    if (amount <= 5000.49_cur)
        return QStringLiteral("OA");
    if (amount >= 5000.50_cur && amount <= 50000.49_cur)
        return QStringLiteral("BC");
    return QString();
}

[[noreturn]] void InvalidPattern(const QString& pattern)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(pattern));
}

bool IsMaybank(const QString& bank)
{
    return IsBank(bank, {"MBBEMY", "MBISMY"});
}

// The name as the Bulk Payment file carries it: upper case, only blanks,
// digits and the letters A to Z.
QString BulkPaymentName(const QString& name)
{
    QString r;
    for (QChar ch : UpperCase(name))
        if (ch == u' ' || (ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z'))
            r += ch;
    return r.left(40);
}

} // namespace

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
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(codes, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            const bool maybank = IsMaybank(d.Bank);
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
                .Add(*code)
                .Left(AccountDigits(d.AccNo, 20, QStringLiteral("Account number")), 20)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Blanks(40)
                .Left(payMonth, 20)
                .Left(h.Description1, 40)
                .Blanks(152)
                .Add(maybank ? QStringLiteral("N") : QStringLiteral("Y"))
                .Blanks(1);
            details += r.Text() + kLineBreak;
            total.Add(d.Amount);
            ++count;
        });
    }
    QString text;
    log.File([&] {
        // The header carries the total, so it is put in front of the credits.
        TFixedRecord header(380);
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
            .SenZeroFilled(total.Sum(), 15, QStringLiteral("Total amount"))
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
            .SenZeroFilled(total.Sum(), 15, QStringLiteral("Total amount"))
            .Zeros(150)
            .Blanks(199);
        text = header.Text() + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    return {log.Finish(QStringLiteral("REF.txt"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_MBBEMY_BulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& names = BulkPaymentNames();
    const QString sevenCommas(7, kComma);
    const QString sixCommas(6, kComma);
    QString text = QStringLiteral("Employer Info :") + sevenCommas + kLineBreak
        + QStringLiteral("Crediting Date,") + DateDigits(h.ValueDate, u"dd/mm/yyyy") + sixCommas + kLineBreak
        + QStringLiteral("Payment Reference,") + DelimitedText(h.DebitRef, kComma) + sixCommas + kLineBreak
        + QStringLiteral("Payment Description,") + DelimitedText(h.DebitDesc, kComma) + sixCommas + kLineBreak
        + QStringLiteral("Bulk Payment Type,Salary") + sixCommas + kLineBreak
        + sevenCommas + kLineBreak
        + QStringLiteral("Beneficiary Name,Beneficiary Bank,Beneficiary Account No,ID Type,ID Number,Payment Amount,"
                         "Payment Reference,Payment Description")
        + kLineBreak;
    const QString reference = DelimitedFirst(h.DebitRef, 20, kComma);
    const QString description = DelimitedFirst(h.DebitDesc, 40, kComma);
    TGiroLog log;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* name = Payable(names, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!name)
            continue;
        log.Detail(d.AccName, [&] {
            static const QString kTypes[] = {QString(), QStringLiteral("NRIC"), QStringLiteral("Old IC"), QStringLiteral("Passport")};
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            text += BulkPaymentName(d.AccName) + kComma + *name + kComma + Digits(d.AccNo) + kComma
                + kTypes[int(id.Kind)] + kComma + id.Number + kComma + TwoDecimals(d.Amount) + kComma + reference + kComma
                + description + kLineBreak;
        });
    }
    return {log.Finish(QStringLiteral("MBBEMY_BULKPAY.csv"), ToAnsi(text), FDocument.DetailCount())};
}

QString CustomerReference(const QString& pattern, int k)
{
    // Each conversion's width and precision, read as the formatter reads
    // them; a number is kept from growing past what it is compared with.
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (pattern[i] != u'%')
            continue;
        if (++i < n && pattern[i] == u'%')
            continue;
        qsizetype j = i;
        while (j < n && pattern[j].isDigit())
            ++j;
        if (j > i && j < n && pattern[j] == u':')
            i = j + 1;
        if (i < n && pattern[i] == u'-')
            ++i;
        for (bool precision = false;; precision = true) {
            if (i < n && pattern[i] == u'*')
                InvalidPattern(pattern);
            int value = 0;
            for (; i < n && pattern[i].isDigit(); ++i)
                value = qMin(value * 10 + pattern[i].digitValue(), 1000);
            if (value > 64)
                InvalidPattern(pattern);
            if (precision || i >= n || pattern[i] != u'.')
                break;
            ++i;
        }
        // i is at the conversion's type, which the loop steps over.
    }
    return Format(pattern, {k});
}

std::vector<TExportFile> TExport_MBBEMY_HRPay::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& bics = BICs(TBICTable::HRPay);
    const QString valueDate = DateDigits(h.ValueDate, u"yyyymmdd");
    TGiroLog log;
    QString companyAccount;
    log.File([&] { companyAccount = AccountDigits(h.AccNo, 20, QStringLiteral("Company account number")); });
    QString details;
    int count = 0;
    TWrittenTotal total(WrittenSen);
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(bics, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            const QString account = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const bool foreign = d.Nationality != u"MY";
            TFixedRecord r(529);
            r.Add(QStringLiteral("D"))
                .Blanks(20)
                .Left(h.RecipientRef, 10)
                .Blanks(10)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Left(companyAccount, 20)
                .Left(h.DebitRef, 14)
                .Left(h.DebitDesc, 40)
                .Add(valueDate)
                .Blanks(9)
                .Left(*bic, 11)
                .Left(account, 20)
                .Left(d.AccName, 40)
                .Left(Digits(d.NewIC), 15)
                .Left(UpperAlnum(d.OldIC), 8)
                .Blanks(20)
                .Left(UpperAlnum(d.Passport), 20)
                .Add(foreign ? QStringLiteral("Y") : QStringLiteral(" "))
                .Left(foreign ? PurposeCode(d.Amount) : QString(), 2)
                .Blanks(60)
                .Left(h.DebitRef, 45)
                .Left(h.DebitDesc, 140);
            details += r.Text() + kLineBreak;
            ++count;
            hash += int64_t(THash_MBBEMY::HashAmount(total.Add(d.Amount), count)) + int64_t(THash_MBBEMY::HashString(account, count));
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(60);
        header.Add(QStringLiteral("H"))
            .Left(h.ClientCode, 20)
            .Left(h.PIRRefNo, 20)
            .Add(QStringLiteral("B"))
            .Left(h.TestingMode, 1)
            .Left(h.Confidential, 1)
            .Blanks(8)
            .Add(valueDate);
        TFixedRecord trailer(36);
        trailer.Add(QStringLiteral("T"))
            .ZeroFilled(count, 5, QStringLiteral("Record count"))
            .SenZeroFilled(total.Sum(), 15, QStringLiteral("Total amount"))
            .ZeroFilled(hash, 15, QStringLiteral("Hash total"));
        text = header.Text() + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    return {log.Finish(GetFileName(), ToAnsi(text), FDocument.DetailCount())};
}

QString TExport_MBBEMY_HRPay::GetFileName() const
{
    return QStringLiteral("MBB_SALARY_%1.txt").arg(DateDigits(FDocument.Header().ValueDate, u"yyyymmdd"));
}

QString TExport_MBBEMY_AncillaryPay::GetFileName() const
{
    return QStringLiteral("MBB_PAYMENT_%1.txt").arg(DateDigits(FDocument.Header().ValueDate, u"yyyymmdd"));
}

std::vector<TExportFile> TExport_MBBEMY_UniversalPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const TBankTable& bics = BICs(TBICTable::UniversalPayment);
    // A pattern the formatter refuses stops the run before any record.
    CustomerReference(h.RecipientRef, 1);
    const QString valueDate = DateDigits(h.ValueDate, u"ddmmyyyy");
    TGiroLog log;
    QString companyAccount;
    log.File([&] { companyAccount = AccountDigits(h.AccNo, 20, QStringLiteral("Company account number")); });
    QString details;
    int count = 0;
    TWrittenTotal total(WrittenCents);
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(bics, d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            const bool maybank = IsMaybank(d.Bank);
            const int k = count + 1;
            const QString account = AccountDigits(d.AccNo, 35, QStringLiteral("Account number"));
            // 337 fields: the last one is empty, so the record ends with "|".
            TDelimitedRecord r(kBar, 336);
            r.Set(1, QStringLiteral("01"))
                .Set(2, maybank ? QStringLiteral("IT") : QStringLiteral("IG"))
                .Set(3, QStringLiteral("Staff Payroll"))
                .Set(5, valueDate)
                .Set(8, CustomerReference(h.RecipientRef, k), 30)
                .Set(9, h.DebitRef, 55)
                .Set(10, h.DebitDesc, 55)
                .Set(11, QStringLiteral("MYR"))
                .Set(12, TwoDecimals(d.Amount))
                .Set(13, QStringLiteral("Y"))
                .Set(14, QStringLiteral("MYR"))
                .Set(15, companyAccount)
                .Set(16, account)
                .Set(19, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"))
                .Set(20, d.AccName, 40)
                .Set(25, Digits(d.NewIC), 20)
                .Set(26, UpperAlnum(d.OldIC), 20)
                .Set(28, UpperAlnum(d.Passport), 20)
                .Set(37, maybank ? QString() : bic->left(11))
                .Set(110, QStringLiteral("01"));
            details += r.Text() + kLineBreak;
            count = k;
            hash += int64_t(THash_MBBEMY::HashAmount(total.Add(d.Amount), k)) + int64_t(THash_MBBEMY::HashString(account, k));
        });
    }
    TDelimitedRecord header(kBar, 28);
    header.Set(1, QStringLiteral("00")).Set(2, h.CompanyCode, 30).Set(3, h.ClientBatchID, 30);
    TDelimitedRecord trailer(kBar, 28);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, QString::number(count))
        .Set(3, TwoDecimals(total.Sum()))
        .Set(4, QString::number(hash));
    // The trailer is the last line and has no line break after it.
    const QString text = header.Text() + kLineBreak + details + trailer.Text();
    return {log.Finish(QStringLiteral("MBB_RC_UNIVERSAL_PAYMENT_%1.txt").arg(DateDigits(h.ValueDate, u"yyyymmdd")),
        ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
