#include "Bank.Giro.BOTKMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& MUFGCodes()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "10000232"}, {{"MFBBMY", "ALSRMY"}, "10000212"}, {{"ARBKMY", "AISLMY"}, "10000208"},
        {{"RJHIMY"}, "10000350"}, {{"BIMBMY"}, "10000245"}, {{"BMMBMY"}, "10000341"}, {{"AGOBMY"}, "10003306"},
        {{"BKRMMY"}, "10001602"}, {{"BSNAMY"}, "10001601"}, {{"BKCHMY"}, "10000242"}, {{"BOTKMY"}, "10000210"},
        {{"CIBBMY", "CTBBMY"}, "10000205"}, {{"CITIMY"}, "10000217"}, {{"DEUTMY"}, "10000219"},
        {{"HLBBMY", "HLIBMY"}, "10000224"}, {{"HBMBMY", "HMABMY"}, "10000222"}, {{"ICBKMY"}, "10000259"},
        {{"KFHOMY"}, "10000346"}, {{"MBBEMY", "MBISMY"}, "10000227"}, {{"OCBCMY", "OABBMY"}, "10000229"},
        {{"PBBEMY", "PIBEMY"}, "10000233"}, {{"RHBBMY", "RHBAMY"}, "10000218"}, {{"SCBLMY", "SCSRMY"}, "10000214"},
        {{"SMBCMY"}, "10000262"}, {{"UOVBMY"}, "10000226"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_BOTKMY_GiroEmailNotification::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(MUFGCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            // ICBC's accounts are typed with a two-letter prefix.
            const QString accNo = d.Bank == u"ICBKMY" ? d.AccNo.mid(2) : d.AccNo;
            TFixedRecord credit(111);
            credit.Add(QStringLiteral("02CRH"))
                .Left(*code, 8)
                .Left(AccountDigits(accNo, 17, QStringLiteral("Account number")), 17)
                .Left(d.AccName, 16)
                .SenZeroFilled(d.Amount, 10, QStringLiteral("Amount"))
                .Blanks(15)
                .Left(h.OtherPaymentDetails, 20)
                .Left(h.RecipientRef, 20);
            TFixedRecord identity(62);
            identity.Add(QStringLiteral("03"));
            if (IsPresent(d.NewIC))
                identity.Left(Digits(d.NewIC), 12).Blanks(48);
            else if (IsPresent(d.OldIC))
                identity.Blanks(12).Left(UpperAlnum(d.OldIC), 8).Blanks(40);
            else if (IsPresent(d.Passport))
                identity.Blanks(40).Left(UpperAlnum(d.Passport), 20);
            else
                identity.Blanks(60);
            details += credit.Text() + kLineBreak + identity.Text() + kLineBreak;
            if (d.Email.contains(u'@')) {
                TFixedRecord mail(302);
                mail.Add(QStringLiteral("04")).Blanks(150).Left(QString(d.Email).replace(u',', u';'), 150);
                details += mail.Text() + kLineBreak;
            }
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        TFixedRecord header(89);
        header.Add(QStringLiteral("01"))
            .Add(AccountDigits(h.AccNo, 10, QStringLiteral("Company account number")).rightJustified(10, u'0'))
            .Left(UpperCase(h.AccName), 50)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .ZeroFilled(n, 6, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 13, QStringLiteral("Total amount"));
        text = header.Text() + kLineBreak + details + QStringLiteral("9999999");
    });
    // The account as typed names the file: a folder in it is never followed.
    const QString fileName = QStringLiteral("IBG%1_%2.txt").arg(h.AccNo.right(6), TimeStampDigits(TExportClock::Now()));
    return {log.Finish(fileName, ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
