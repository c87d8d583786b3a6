#include "Bank.Giro.RHBBMY.h"

#include "Bank.Giro.Common.h"
#include "Errors.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& ConsolidatedRouting()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKL"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKL"}, {{"ARBKMY", "AISLMY"}, "ARBKMYKL"},
        {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYK1"}, {{"BMMBMY"}, "BMMBMYK1"}, {{"AGOBMY"}, "AGOBMYKL"},
        {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"},
        {{"HLBBMY", "HLIBMY"}, "HLBBMYKL"}, {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"KFHOMY"}, "KFHOMYKL"},
        {{"MBBEMY", "MBISMY"}, "MBBEMYKL"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKL"},
        {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// RHB's own accounts take no routing code, but are in the table.
const TBankTable& BulkPayRouting()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY"}, "MFBBMYKL"},
        {{"ALSRMY"}, "ALSRMYKL"}, {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BNPAMY"}, "BNPAMYKL"},
        {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BOFAMY"}, "BOFAMY2X"},
        {{"BKCHMY"}, "BKCHMYKL"}, {{"BOTKMY"}, "BOTKMYKX"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"},
        {{"CIBBMY"}, "CIBBMYKL"}, {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"},
        {{"HLBBMY"}, "HLBBMYKL"}, {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HMABMY"}, "HMABMYKL"},
        {{"ICBKMY"}, "ICBKMYKL"}, {{"CHASMY"}, "CHASMYKX"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"},
        {{"MBISMY"}, "MBISMYKL"}, {{"MHCBMY"}, "MHCBMYKA"}, {{"OCBCMY"}, "OCBCMYKL"}, {{"OABBMY"}, "OABBMYKL"},
        {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PIBEMYK1"}, {{"RHBBMY", "RHBAMY"}, ""}, {{"SCBLMY"}, "SCBLMYKX"},
        {{"SCSRMY"}, "SCSRMYKK"}, {{"SMBCMY"}, "SMBCMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

bool IsRHB(const QString& bank)
{
    return IsBank(bank, {"RHBBMY", "RHBAMY"});
}

// A code typed into the dialog as digits: anything else stops the run with
// a message that names the field, before any record.
int64_t WholeNumber(const QString& text, const char* field)
{
    if (text.isEmpty() || Digits(text) != text || text.size() > 18)
        throw EUserError(QStringLiteral("%1 \"%2\" is not a whole number").arg(QLatin1String(field), text));
    return text.toLongLong();
}

// The last six characters of an account's digits as a number; an account
// without a digit cannot take part in the hash, so the run stops naming
// the employee.
int64_t LastSixDigits(const TGiroFormat_Detail& d)
{
    const QString digits = Digits(d.AccNo);
    if (digits.isEmpty())
        throw EUserError(FormatResString(rc_Employee_BankAccNoIsNotValid, {d.Code, d.AccNo}));
    return digits.right(6).toLongLong();
}

const QString kTypes[] = {QString(), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};

const QString kRHBTextFormat = QStringLiteral("@");

// Smart Payroll's interbank GIRO codes: Islamic subsidiaries through their
// parent.
const TBankTable& SmartPayrollIBG()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKL"},
        {{"ARBKMY", "AISLMY"}, "ARBKMYKL"}, {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"},
        {{"BKCHMY"}, "BKCHMYKL"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKL"},
        {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY", "HLIBMY"}, "HLBBMYKL"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY", "MBISMY"}, "MBBEMYKL"},
        {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKL"}, {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"},
        {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// Smart Payroll's RENTAS codes: every bank its own.
const TBankTable& SmartPayrollRentas()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY"}, "MFBBMYKL"},
        {{"ALSRMY"}, "ALSRMYKL"}, {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BNPAMY"}, "BNPAMYKL"},
        {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BOFAMY"}, "BOFAMY2X"},
        {{"BKCHMY"}, "BKCHMYKL"}, {{"BOTKMY"}, "BOTKMYKX"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"},
        {{"CIBBMY"}, "CIBBMYKL"}, {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"},
        {{"HLBBMY"}, "HLBBMYKL"}, {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HMABMY"}, "HMABMYKL"},
        {{"ICBKMY"}, "ICBKMYKL"}, {{"CHASMY"}, "CHASMYKX"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"},
        {{"MBISMY"}, "MBISMYKL"}, {{"MHCBMY"}, "MHCBMYKA"}, {{"OCBCMY"}, "OCBCMYKL"}, {{"OABBMY"}, "OABBMYKL"},
        {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PIBEMYK1"}, {{"RHBBMY"}, "RHBBMYKL"}, {{"RHBAMY"}, "RHBAMYKL"},
        {{"SCBLMY"}, "SCBLMYKX"}, {{"SCSRMY"}, "SCSRMYKK"}, {{"SMBCMY"}, "SMBCMYKL"}, {{"ABNAMY"}, "ABNAMYKL"},
        {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// Above this amount a credit to another bank goes by RENTAS.
constexpr Currency kIBGLimit = 1000000_cur;

// "<month name>_<year>_<batch>", the workbooks' file names after their
// service's name.
QString RHBWorkbookPeriod(const TGiroFormat_Header& h)
{
    return QStringLiteral("%1_%2_%3").arg(LongMonthName(h.PayMonth)).arg(h.PayYear).arg(h.BatchNo);
}

} // namespace

int64_t RHBHashTotal(int64_t sumOfTerms)
{
    return (sumOfTerms * 24 + 2994) / 285;
}

int64_t TExport_RHBBMY_BulkPay::CalculateHashA(const QString& account, Currency amount)
{
    const int64_t a = WholeRinggit(amount) % 1000000;
    const int64_t b = account.right(6).toLongLong();
    return a * b;
}

std::vector<TExportFile> TExport_RHBBMY_ConsolidatedBulkPayment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString valueDate = DateDigits(h.ValueDate, u"ddmmyyyy");
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    int64_t sum = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* routing = Payable(ConsolidatedRouting(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!routing)
            continue;
        const int64_t b = LastSixDigits(d);
        log.Detail(d.AccName, [&] {
            const bool rhb = IsRHB(d.Bank);
            TFixedRecord r(268);
            r.Add(rhb ? QStringLiteral("10") : QStringLiteral("30"))
                .Add(valueDate)
                .ZeroFilled(n + 1, 7, QStringLiteral("Sequence number"))
                .Blanks(5)
                .SenZeroFilled(d.Amount, 14, QStringLiteral("Amount"))
                .Left(rhb ? QString() : *routing, 17)
                .Blanks(5)
                .Add(rhb ? QStringLiteral(" ") : d.Nationality == u"MY" ? QStringLiteral("1") : QStringLiteral("2"))
                .Left(d.AccName, 40)
                .Left(AccountDigits(d.AccNo, 20, QStringLiteral("Account number")), 20)
                .Left(Digits(d.NewIC), 15)
                .Blanks(120)
                .Zeros(14);
            details += r.Text() + kLineBreak;
            totalSen += Sen(d.Amount);
            sum += (WholeRinggit(d.Amount) % 1000000) * b;
            ++n;
        });
    }
    QString text;
    log.File([&] {
        // The company's account goes as typed; it is never cut.
        if (FieldText(h.AccNo).size() > 14)
            throw EExportFieldError(EExportFieldError::TReason::TooWide, QStringLiteral("Company account number"), h.AccNo, 14);
        TFixedRecord header(207);
        header.Add(QStringLiteral("00ePayment"))
            .Left(h.CompanyCode, 6)
            .Left(h.CompanyName, 40)
            .Left(h.AccNo, 14)
            .Add(valueDate)
            .Add(valueDate)
            .Add(QStringLiteral("01"))
            .ZeroFilled(totalSen, 14, QStringLiteral("Total amount"))
            .Left(h.BRN2.isEmpty() ? h.BRN : h.BRN2, 15)
            .Left(Digits(h.Phone1), 20)
            .Left(h.Address1, 35)
            .Left(h.Address2, 35);
        TFixedRecord trailer(39);
        trailer.Add(QStringLiteral("99"))
            .Left(h.CompanyCode, 6)
            .Add(valueDate)
            .Add(QStringLiteral("01"))
            .Add(LeftNumber(n, 6, QStringLiteral("Record count")))
            .Add(LeftNumber(RHBHashTotal(sum), 15, QStringLiteral("Hash total")));
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    const QString fileName = QStringLiteral("epay_%1_%2_001.DAT").arg(h.CompanyCode, valueDate);
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_RHBBMY_AutoCredit::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const int64_t branch = WholeNumber(h.BranchNo, "Branch Code");
    const int64_t customer = WholeNumber(h.ClientCode, "Customer ID");
    TGiroLog log;
    // Every record starts with the branch, the customer and the batch; a
    // value wider than its field refuses the file.
    QString lead;
    log.File([&] {
        lead = ZeroFilled(branch, 5, QStringLiteral("Branch Code")) + ZeroFilled(customer, 4, QStringLiteral("Customer ID"))
            + ZeroFilled(h.BatchNo, 4, QStringLiteral("Batch number"));
    });
    if (log.IsRefused())
        return {log.Finish(QStringLiteral("DATAFILE.txt"), QByteArray(), FDocument.DetailCount())};
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        if (!IsRHB(d.Bank)) {
            log.Failed(rc_Employee_Failed_InternalFundTransferOnly, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // An account of more than 14 digits fails the credit: the record
            // keeps its length.
            const QString account = AccountDigits(d.AccNo, 14, QStringLiteral("Account number")).rightJustified(14, u'0');
            TFixedRecord r(79);
            r.Add(lead)
                .Add(QStringLiteral("88"))
                .Add(account)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Left(d.AccName, 20)
                .Left(IdentityOf(d, TFilled::Trimmed).Number, 12)
                .Blanks(3);
            details += r.Text() + kLineBreak;
            totalSen += Sen(d.Amount);
            hash += account.toLongLong() % 1000000000;
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(80);
        header.Add(lead).Add(QStringLiteral("00")).Left(h.CompanyName, 20).Add(DateDigits(h.ValueDate, u"ddmmyyyy")).Blanks(37);
        TFixedRecord trailer(80);
        trailer.Add(lead)
            .Add(QStringLiteral("99"))
            .ZeroFilled(n, 12, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 15, QStringLiteral("Total amount"))
            .ZeroFilled(hash, 12, QStringLiteral("Account hash"))
            .Add(QStringLiteral("N0"))
            .Blanks(24);
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    return {log.Finish(QStringLiteral("DATAFILE.txt"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_RHBBMY_SmartPayroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString fileName = QStringLiteral("Smart_Payroll_%1.xlsx").arg(RHBWorkbookPeriod(h));
    const QString period = QStringLiteral("%1%2").arg(h.PayYear).arg(h.PayMonth, 2, 10, QLatin1Char('0'));
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    TGiroLog log;
    int row = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const bool rhb = IsRHB(d.Bank);
        const bool rentas = d.Amount > kIBGLimit;
        const TBankTable& table = rentas ? SmartPayrollRentas() : SmartPayrollIBG();
        const QString routing = table.value(d.Bank);
        if (!rhb && routing.isEmpty()) {
            log.Failed(rentas ? rc_Employee_Failed_RentasBankCodeNotFound : rc_Employee_Failed_IBGBankCodeNotFound, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            const QString reference = period + ZeroFilled(row + 1, 5, QStringLiteral("Row number"));
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            SetCellValueAsInteger(sheet, row, 0, rhb ? 10 : rentas ? 20 : 30);
            SetCellValueAsString(sheet, row, 1, reference, kRHBTextFormat);
            SetCellValueAsFloat(sheet, row, 2, d.Amount);
            SetCellValueAsString(sheet, row, 3, rhb ? QString() : routing);
            SetCellValueAsInteger(sheet, row, 5, d.Nationality == u"MY" ? 1 : 2);
            SetCellValueAsString(sheet, row, 6, d.AccName, kRHBTextFormat);
            SetCellValueAsString(sheet, row, 7, Digits(d.AccNo), kRHBTextFormat);
            SetCellValueAsString(sheet, row, 8, id.Number, kRHBTextFormat);
            SetCellValueAsString(sheet, row, 12, kTypes[int(id.Kind)], kRHBTextFormat);
            ++row;
        });
    }
    return {Finish(log, book, fileName, FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_RHBBMY_Payroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString fileName = QStringLiteral("Payroll_%1.xlsx").arg(RHBWorkbookPeriod(h));
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    TGiroLog log;
    int row = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        if (!IsRHB(d.Bank)) {
            log.Failed(rc_Employee_Skip_InternalFundTransferOnly, d.AccName);
            continue;
        }
        if (d.Amount.Sign() < 0) {
            log.Failed(rc_Employee_Failed_NetPayLessThan0, d.AccName);
            continue;
        }
        log.Detail(d.AccName, [&] {
            // The account is checked before any cell: a failed credit leaves
            // no part of a row.
            const QString account = AccountDigits(d.AccNo, 14, QStringLiteral("Account number"));
            SetCellValueAsString(sheet, row, 0, CellFirst(d.AccName, 20), kRHBTextFormat);
            SetCellValueAsString(sheet, row, 1, Digits(d.NewIC).left(12), kRHBTextFormat);
            SetCellValueAsString(sheet, row, 2, account, kRHBTextFormat);
            SetCellValueAsFloat(sheet, row, 3, d.Amount);
            SetCellValueAsString(sheet, row, 4, UpperAlnum(d.OldIC).left(12), kRHBTextFormat);
            SetCellValueAsString(sheet, row, 5, UpperAlnum(d.Passport).left(12), kRHBTextFormat);
            SetCellValueAsString(sheet, row, 6, h.DebitRef, kRHBTextFormat);
            ++row;
        });
    }
    return {Finish(log, book, fileName, FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_RHBBMY_BulkPay::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    constexpr QChar kComma = u',';
    const QString batchRef = DateDigits(h.ValueDate, u"ddmmyy") + TExportClock::Now().ToDateTime().toString(QStringLiteral("HHmm"));
    TGiroLog log;
    QString recNo;
    QString text;
    log.File([&] {
        recNo = ZeroFilled(h.RecNo, 3, QStringLiteral("File record number"));
        TDelimitedRecord header(kComma, 20);
        header.SetRaw(1, QStringLiteral("00"))
            .SetRaw(2, QStringLiteral("01"))
            .SetRaw(3, Digits(h.CompanyCode).left(6))
            .SetRaw(5, QuotedIfComma(h.CompanyName.left(40)))
            .SetRaw(6, AccountDigits(h.AccNo, 14, QStringLiteral("Company account number")))
            .SetRaw(7, DateDigits(h.ValueDate, u"ddmmyyyy"))
            .SetRaw(8, batchRef)
            .SetRaw(13, QStringLiteral("Y"));
        text = Separated(header) + kLineBreak;
    });
    const QString reference = DateDigits(h.ValueDate, u"yyyymmdd") + recNo;
    int n = 0;
    Currency total;
    int64_t sum = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* routing = Payable(BulkPayRouting(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!routing)
            continue;
        log.Detail(d.AccName, [&] {
            const QString account = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const TIdentity id = IdentityOf(d, TFilled::Trimmed);
            TDelimitedRecord r(kComma, 34);
            r.SetRaw(1, QStringLiteral("10"))
                .SetRaw(2, QStringLiteral("10"))
                .SetRaw(3, reference + QString::number(n + 1).rightJustified(5, u'0'))
                .SetRaw(4, TwoDecimals(d.Amount))
                .SetRaw(5, routing->left(17))
                .SetRaw(6, d.Nationality == u"MY" ? QStringLiteral("1") : QStringLiteral("2"))
                .SetRaw(7, QuotedIfComma(d.AccName.left(96)))
                .SetRaw(8, account)
                .SetRaw(9, kTypes[int(id.Kind)])
                .SetRaw(10, id.Number)
                .SetRaw(14, QuotedIfComma(h.DebitRef.left(20)))
                .SetRaw(15, QuotedIfComma(h.OtherPaymentDetails.left(20)))
                .Set(28, d.Email.contains(u'@') ? QString(d.Email).replace(kComma, u';') : QString(), 300);
            text += Separated(r) + kLineBreak;
            total += WrittenCents(d.Amount);
            sum += CalculateHashA(account, d.Amount);
            ++n;
        });
    }
    TDelimitedRecord trailer(kComma, 11);
    trailer.SetRaw(1, QStringLiteral("99"))
        .SetRaw(2, batchRef)
        .SetRaw(3, QString::number(n))
        .SetRaw(4, TwoDecimals(total))
        .SetRaw(5, QString::number(RHBHashTotal(sum)));
    text += Separated(trailer);
    const QString fileName = QStringLiteral("PAYROLL_%1_%2_%3.CSV").arg(h.CompanyCode, DateDigits(h.ValueDate, u"ddmmyyyy"), recNo);
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
