#include "Bank.Giro.BMMBMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& MuamalatCodes()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "3200000"}, {{"RJHIMY"}, "5300000"}, {{"MFBBMY", "ALSRMY"}, "1200000"},
        {{"ARBKMY", "AISLMY"}, "0800000"}, {{"BIMBMY"}, "4500000"}, {{"BKRMMY"}, "0200000"}, {{"BMMBMY"}, "4100000"},
        {{"BKCHMY"}, "4200000"}, {{"AGOBMY"}, "4900000"}, {{"BSNAMY"}, "1000000"}, {{"CIBBMY", "CTBBMY"}, "3500000"},
        {{"CITIMY"}, "1700000"}, {{"DEUTMY"}, "1900000"}, {{"HLBBMY", "HLIBMY"}, "2400000"},
        {{"HBMBMY", "HMABMY"}, "2200000"}, {{"ICBKMY"}, "5900000"}, {{"KFHOMY"}, "4700000"},
        {{"MBBEMY", "MBISMY"}, "2700000"}, {{"OCBCMY", "OABBMY"}, "2900000"}, {{"PBBEMY", "PIBEMY"}, "3300000"},
        {{"RHBBMY", "RHBAMY"}, "1800000"}, {{"SCBLMY", "SCSRMY"}, "1400000"}, {{"SMBCMY"}, "5100000"},
        {{"UOVBMY"}, "2600000"}, {{"BOFAMY"}, "0700000"}, {{"BNPAMY"}, "6300000"}, {{"CHASMY"}, "4800000"},
        {{"MHCBMY"}, "6100000"}, {{"ABNAMY"}, "4600000"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_BMMBMY_AutoPay::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(MuamalatCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            // The new IC keeps its letters and digits as typed; the old IC
            // is not an identity here.
            QString identity;
            if (IsPresent(d.NewIC))
                identity = KeepOnly(d.NewIC, u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            else if (IsPresent(d.Passport))
                identity = UpperAlnum(d.Passport);
            TFixedRecord r(150);
            r.Add(QStringLiteral("02"))
                .Add(code->left(7).leftJustified(7, u'0'))
                .Left(AccountDigits(d.AccNo, 16, QStringLiteral("Account number")), 16)
                .Left(d.AccName, 40)
                .SenZeroFilled(d.Amount, 11, QStringLiteral("Amount"))
                .Blanks(30)
                .Left(identity, 20)
                .Add(QStringLiteral("2"))
                .Blanks(23);
            details += r.Text() + kLineBreak;
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(150);
        header.Add(QStringLiteral("01"))
            .Add(First(h.OriginationPointID, 5).rightJustified(5, u'0'))
            .Left(h.CompanyName, 40)
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Zeros(16)
            .Blanks(79);
        TFixedRecord trailer(150);
        trailer.Add(QStringLiteral("03"))
            .ZeroFilled(n, 6, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 13, QStringLiteral("Total amount"))
            .Blanks(129);
        text = header.Text() + kLineBreak + details + trailer.Text();
    });
    const QString fileName = QStringLiteral("MUAB%1.txt").arg(DateDigits(h.ValueDate, u"yyyymmdd"));
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
