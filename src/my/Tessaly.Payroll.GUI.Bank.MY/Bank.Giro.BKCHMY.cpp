#include "Bank.Giro.BKCHMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.Bank.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& BankOfChinaBICs()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKLXXX"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKLXXX"}, {{"ARBKMY", "AISLMY"}, "ARBKMYKLXXX"},
        {{"RJHIMY"}, "RJHIMYKLXXX"}, {{"BIMBMY"}, "BIMBMYKLXXX"}, {{"BMMBMY"}, "BMMBMYKLXXX"}, {{"AGOBMY"}, "AGOBMYKLXXX"},
        {{"BKRMMY"}, "BKRMMYKLXXX"}, {{"BSNAMY"}, "BSNAMYK1XXX"}, {{"BOFAMY"}, "BOFAMY2XXXX"}, {{"BKCHMY"}, "BKCHMYKLXXX"},
        {{"BOTKMY"}, "BOTKMYKXXXX"}, {{"BNPAMY"}, "BNPAMYKLXXX"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKLXXX"},
        {{"CITIMY"}, "CITIMYKLXXX"}, {{"DEUTMY"}, "DEUTMYKLXXX"}, {{"HLBBMY", "HLIBMY"}, "HLBBMYKLXXX"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKLXXX"}, {{"ICBKMY"}, "ICBKMYKLXXX"}, {{"CHASMY"}, "CHASMYKXXXX"},
        {{"KFHOMY"}, "KFHOMYKLXXX"}, {{"MBBEMY", "MBISMY"}, "MBBEMYKLXXX"}, {{"MHCBMY"}, "MHCBMYKAXXX"},
        {{"OCBCMY", "OABBMY"}, "OCBCMYKLXXX"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKLXXX"}, {{"RHBBMY", "RHBAMY"}, "RHBBMYKLXXX"},
        {{"SCBLMY", "SCSRMY"}, "SCBLMYKXXXX"}, {{"SMBCMY"}, "SMBCMYKLXXX"}, {{"ABNAMY", "UOVBMY"}, "UOVBMYKLXXX"},
        {{"AFBQMY"}, "AFBQMYKLXXX"},
    });
    return t;
}

// An amount with three decimals filled with zeros to width: brought to sen
// once, as the total adds it.
QString ZeroFilledThousandths(Currency amount, int width, const QString& field)
{
    const QString text = WrittenCents(NotNegative(amount, field)).ToString(3);
    if (text.size() > width)
        throw EExportFieldError(EExportFieldError::TReason::TooWide, field, amount.ToString(), width);
    return text.rightJustified(width, u'0');
}

} // namespace

std::vector<TExportFile> TExport_BKCHMY_IGTBPayroll::Execute()
{
    static const QString kTypes[] = {QString(), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString details;
    int n = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(BankOfChinaBICs(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            const TIdentity id = IdentityOf(d, TFilled::AsStored);
            QString bankName;
            TBankCatalog::FindName(d.Bank, bankName);
            TFixedRecord r(1686);
            r.Add(QStringLiteral("D"))
                .Blanks(32)
                .Left(AccountDigits(d.AccNo, 35, QStringLiteral("Account number")), 35)
                .Left(d.AccName, 140)
                .Blanks(173)
                .Add(ZeroFilledThousandths(d.Amount, 18, QStringLiteral("Amount")))
                .Add(QStringLiteral("00000000000000.000"))
                .Left(*bic, 11)
                .Left(bankName, 40)
                .Blanks(40)
                .Add(id.Kind != TIdentityKind::None ? QStringLiteral("1") : QStringLiteral("0"))
                .Left(kTypes[int(id.Kind)], 2)
                .Left(id.Number, 64)
                .Blanks(57)
                .Left(*bic, 35)
                .Blanks(105)
                .Add(d.Bank == u"BKCHMY" ? QStringLiteral("A") : QStringLiteral("G"))
                .Blanks(10)
                .Left(h.PaymentDetails1, 50)
                .Left(h.PaymentDetails2, 50)
                .Blanks(803);
            details += r.Text() + kLineBreak;
            total += WrittenCents(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(378);
        header.Add(QStringLiteral("H"))
            .Left(Digits(h.ClientCode), 10)
            .Left(AccountDigits(h.AccNo, 35, QStringLiteral("Company account number")), 35)
            .Left(h.AccName, 35)
            .Blanks(65)
            .Add(QStringLiteral("MY"))
            .Blanks(67)
            .Add(QStringLiteral("MYRMYR"))
            .Blanks(100)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Blanks(20)
            .Add(ZeroFilledThousandths(total, 17, QStringLiteral("Total amount")))
            .Left(QString::number(n).rightJustified(2, u'0'), 12);
        text = header.Text() + kLineBreak + details;
    });
    return {log.Finish(QStringLiteral("BKCHMY_IGTBPayroll.dat"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
