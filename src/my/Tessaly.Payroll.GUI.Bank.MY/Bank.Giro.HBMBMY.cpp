#include "Bank.Giro.HBMBMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& HSBCCodes()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "32"}, {{"RJHIMY"}, "50"}, {{"MFBBMY", "ALSRMY"}, "12"}, {{"ARBKMY", "AISLMY"}, "08"},
        {{"BNPAMY"}, "63"}, {{"BIMBMY"}, "40"}, {{"BKRMMY"}, "99"}, {{"BMMBMY"}, "41"}, {{"BOFAMY"}, "07"},
        {{"BKCHMY"}, "42"}, {{"BOTKMY"}, "10"}, {{"AGOBMY"}, "43"}, {{"BSNAMY"}, "06"}, {{"CIBBMY", "CTBBMY"}, "35"},
        {{"CITIMY"}, "17"}, {{"DEUTMY"}, "19"}, {{"HLBBMY", "HLIBMY"}, "24"}, {{"HBMBMY"}, "22"}, {{"HMABMY"}, "56"},
        {{"ICBKMY"}, "59"}, {{"CHASMY"}, "15"}, {{"KFHOMY"}, "44"}, {{"MBBEMY", "MBISMY"}, "27"}, {{"MHCBMY"}, "60"},
        {{"OCBCMY", "OABBMY"}, "29"}, {{"PBBEMY", "PIBEMY"}, "33"}, {{"RHBBMY", "RHBAMY"}, "18"},
        {{"SCBLMY", "SCSRMY"}, "14"}, {{"SMBCMY"}, "45"}, {{"ABNAMY"}, "02"}, {{"UOVBMY"}, "26"},
    });
    return t;
}


} // namespace

std::vector<TExportFile> TExport_HBMBMY_HubMRI::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString details;
    int n = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(HSBCCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            TFixedRecord r(135);
            r.Add(QStringLiteral("2"))
                .Left(d.Code, 12)
                .Blanks(1)
                .Add(QStringLiteral("MYR"))
                .Add(ZeroFilledDecimals(d.Amount, 16, QStringLiteral("Amount")))
                .Blanks(5)
                .Add(QStringLiteral("MYR"))
                .Left(*code, 4)
                .Blanks(4)
                .Left(AccountDigits(d.AccNo, 20, QStringLiteral("Account number")), 20)
                .Blanks(8)
                .Left(d.AccName, 20)
                .Blanks(38);
            details += r.Text() + kLineBreak;
            // The header's total adds the amounts as the records show them.
            total += WrittenCents(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(135);
        header.Add(QStringLiteral("1MYHSBC"))
            .Add(AccountDigits(h.AccNo, 12, QStringLiteral("Company account number")).rightJustified(12, u'0'))
            .Left(h.OriginationPointID, 3)
            .ZeroFilled(n, 6, QStringLiteral("Record count"))
            .Add(ZeroFilledDecimals(total, 17, QStringLiteral("Total amount")))
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Add(QStringLiteral("APO"))
            .Left(h.OtherPaymentDetails, 24)
            .Blanks(54)
            .Add(QStringLiteral("1"));
        text = header.Text() + kLineBreak + details;
    });
    return {log.Finish(QStringLiteral("HUB.MRI.txt"), ToAnsi(text), FDocument.DetailCount())};
}

std::vector<TExportFile> TExport_HBMBMY_HubACH::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString valueDate = DateDigits(h.ValueDate, u"yyyymmdd");
    TGiroLog log;
    QString details;
    int n = 0;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(HSBCCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            TDelimitedRecord r(kComma, 16);
            r.SetRaw(1, QStringLiteral("SECPTY"))
                .SetRaw(2, AccountDigits(d.AccNo, 20, QStringLiteral("Account number")))
                .Set(3, d.AccName, 20)
                .Set(4, d.Code, 12)
                .SetRaw(5, code->left(2))
                .SetRaw(8, TwoDecimals(d.Amount))
                .SetRaw(9, valueDate)
                .SetRaw(10, IdentityOf(d, TFilled::AsStored).Number.left(12))
                .SetRaw(15, QStringLiteral("N"))
                .SetRaw(16, QStringLiteral("N"));
            details += Separated(r) + kLineBreak;
            total += WrittenCents(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        const QDateTime now = TExportClock::Now().ToDateTime();
        TDelimitedRecord ifh(kComma, 11);
        ifh.SetRaw(1, QStringLiteral("IFH"))
            .SetRaw(2, QStringLiteral("IFILE"))
            .SetRaw(3, QStringLiteral("CSV"))
            .Set(4, h.CustomerRefNo, 11)
            .Set(5, h.OriginationPointID, 18)
            .SetRaw(6, now.toString(QStringLiteral("yyyyMMddHHmmss")))
            .SetRaw(7, now.toString(QStringLiteral("yyyy/MM/dd")))
            .SetRaw(8, now.toString(QStringLiteral("HH:mm:ss")))
            .SetRaw(9, QStringLiteral("P"))
            .SetRaw(10, QStringLiteral("1.0"))
            .SetRaw(11, QString::number(n + 2));
        TDelimitedRecord batch(kComma, 27);
        batch.SetRaw(1, QStringLiteral("BATHDR"))
            .SetRaw(2, QStringLiteral("ACH-CR"))
            .SetRaw(3, QString::number(n))
            .SetRaw(10, QStringLiteral("@1ST@"))
            .SetRaw(11, valueDate)
            .SetRaw(12, AccountDigits(h.AccNo, 12, QStringLiteral("Company account number")))
            .SetRaw(13, QStringLiteral("MYR"))
            .SetRaw(14, TwoDecimals(total))
            .SetRaw(17, QStringLiteral("MY"))
            .SetRaw(18, QStringLiteral("HBMB"))
            .SetRaw(19, QStringLiteral("MYR"))
            .Set(21, h.AccName, 35)
            .Set(26, h.PaymentMethodAccNo, 3)
            .Set(27, h.OtherPaymentDetails, 24);
        text = Separated(ifh) + kLineBreak + Separated(batch) + kLineBreak + details;
    });
    return {log.Finish(QStringLiteral("HUB.ACH.txt"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
