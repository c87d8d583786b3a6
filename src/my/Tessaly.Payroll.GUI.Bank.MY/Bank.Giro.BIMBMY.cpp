#include "Bank.Giro.BIMBMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& BankIslamBICs()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY"}, "MFBBMYKL"},
        {{"ALSRMY"}, "ALSRMYK1"}, {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"BIMBMY"}, ""},
        {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"}, {{"BKCHMY"}, "BKCHMYKL"}, {{"BOTKMY"}, "BOTKMYKX"},
        {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY"}, "CIBBMYKL"}, {{"CTBBMY"}, "CTBBMYKL"},
        {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY"}, "HLBBMYKL"}, {{"HLIBMY"}, "HLIBMYKL"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"ICBKMY"}, "ICBKMYKL"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"},
        {{"MBISMY"}, "MBISMYKL"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY"}, "PBBEMYKL"}, {{"PIBEMY"}, "PBBE9999"},
        {{"RHBBMY"}, "RHBBMYKL"}, {{"RHBAMY"}, "RHBAMYKL"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"SMBCMY"}, "SMBCMYKL"},
        {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_BIMBMY_SalaryCredit::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(BankIslamBICs(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // Within Bank Islam the account has its own place, to another
            // bank the longer one.
            const bool own = d.Bank == u"BIMBMY";
            const QString account = AccountDigits(d.AccNo, own ? 14 : 17, QStringLiteral("Account number"));
            const QString name = UpperCase(d.AccName);
            TFixedRecord r(235);
            r.Left(Digits(d.NewIC), 12)
                .Blanks(1)
                .Left(name, 40)
                .Blanks(1)
                .Left(own ? account : QString(), 14)
                .Blanks(1)
                .Add(ZeroFilledDecimals(d.Amount, 12, QStringLiteral("Amount")))
                .Blanks(1)
                .Left(h.OtherPaymentDetails, 40)
                .Blanks(1)
                .Left(*bic, 11)
                .Blanks(1)
                .Left(name, 50)
                .Blanks(1)
                .Left(own ? QString() : account, 17)
                .Blanks(17)
                .Left(UpperAlnum(d.Passport), 15);
            text += r.Text() + kLineBreak;
        });
    }
    return {log.Finish(QStringLiteral("SalaryCredit.txt"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
