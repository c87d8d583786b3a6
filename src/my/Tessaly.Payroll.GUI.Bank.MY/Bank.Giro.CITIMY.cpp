#include "Bank.Giro.CITIMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.Bank.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

const TBankTable& CitibankBICs()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY"}, "PHBMMYKL"}, {{"AIBBMY"}, "AIBBMYKL"}, {{"MFBBMY"}, "MFBBMYKL"}, {{"ALSRMY"}, "ALSRMYKL"},
        {{"ARBKMY"}, "ARBKMYKL"}, {{"AISLMY"}, "AISLMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"BIMBMY"}, "BIMBMYKL"},
        {{"BMMBMY"}, "BMMBMYKL"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BKRMMY"}, "BKRMMYKL"}, {{"BSNAMY"}, "BSNAMYK1"},
        {{"BKCHMY"}, "BKCHMYKL"}, {{"BOTKMY"}, "BOTKMYKX"}, {{"BNPAMY"}, "BNPAMYKL"}, {{"CIBBMY"}, "CIBBMYKL"},
        {{"CTBBMY"}, "CTBBMYKL"}, {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY"}, "HLBBMYKL"},
        {{"HLIBMY"}, "HLIBMYKL"}, {{"HBMBMY"}, "HBMBMYKL"}, {{"HMABMY"}, "HMABMYKL"}, {{"ICBKMY"}, "ICBKMYKL"},
        {{"CHASMY"}, "CHASMYKX"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY"}, "MBBEMYKL"}, {{"MBISMY"}, "MBISMYKL"},
        {{"MHCBMY"}, "MHCBMYKA"}, {{"OCBCMY"}, "OCBCMYKL"}, {{"OABBMY"}, "OABBMYKL"}, {{"PBBEMY"}, "PBBEMYKL"},
        {{"PIBEMY"}, "PIBEMYK1"}, {{"RHBBMY"}, "RHBBMYKL"}, {{"RHBAMY"}, "RHBAMYKL"}, {{"SCBLMY"}, "SCBLMYKX"},
        {{"SCSRMY"}, "SCSRMYKK"}, {{"SMBCMY"}, "SMBCMYKL"}, {{"UOVBMY"}, "UOVBMYKL"}, {{"AFBQMY"}, "AFBQMYKL"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_CITIMY_CitiDirect::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    const QString paymentType = DelimitedFirst(h.PaymentType, 3, u'|');
    const QString valueDate = DateDigits(h.ValueDate, u"yyyymmdd");
    TGiroLog log;
    QString company;
    log.File([&] { company = AccountDigits(h.AccNo, 35, QStringLiteral("Company account number")); });
    QString text;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(CitibankBICs(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            QString bankName;
            if (paymentType == u"PLP")
                TBankCatalog::FindName(d.Bank, bankName);
            TDelimitedRecord r(u'|', 113);
            r.SetRaw(1, paymentType)
                .SetRaw(2, QStringLiteral("MY"))
                .SetRaw(3, company)
                .SetRaw(4, QStringLiteral("MYR"))
                .SetRaw(5, TwoDecimals(d.Amount))
                .SetRaw(7, valueDate)
                .SetRaw(8, (valueDate + QString::number(n + 1).rightJustified(5, u'0')).left(15))
                .Set(20, d.AccName, 35)
                .SetRaw(25, AccountDigits(d.AccNo, 35, QStringLiteral("Account number")))
                .Set(27, bankName, 35)
                .SetRaw(32, bic->left(11));
            text += r.Text() + kLineBreak;
            ++n;
        });
    }
    return {log.Finish(QStringLiteral("CITIMY_CitiDirect.txt"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
