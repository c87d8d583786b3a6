/*
 * Writes one envelope line for the debit and then one instruction line for each payable credit,
 * all comma-separated. The envelope comes from the header alone, so the text can grow in file
 * order, with no totals to gather for a later line. For each credit the bank code is used twice:
 * Payable resolves it to the BIC through the routing table, and SmbcBankAlias looks up the short
 * name in the system's bank list.
 */
#include "Bank.Giro.SMBCMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.Bank.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

constexpr QChar kSmbcComma = u',';

const TBankTable& SmbcRouting()
{
    // Several codes may share one BIC, as AIBBMY does with PHBMMY. The BIC depends on the table
    // alone; the bank's name is looked up with the original code and so can still differ within
    // such a pair.
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKL"},
        {{"ARBKMY", "AISLMY"}, "ARBKMYKL"}, {{"BNPAMY"}, "BNPAMYKL"}, {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYK1"},
        {{"BMMBMY"}, "BMMBMYKL"}, {{"BKCHMY"}, "BKCHMYKL"}, {{"BOFAMY"}, "BOFAMY2X"}, {{"BOTKMY"}, "BOTKMYKX"},
        {{"AGOBMY"}, "AGOBMYK1"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKL"}, {{"CITIMY"}, "CITIMYKL"},
        {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY", "HLIBMY"}, "HLBBMYKL"}, {{"HBMBMY", "HMABMY"}, "HBMBMYKL"},
        {{"ICBKMY"}, "ICBKMYKL"}, {{"CHASMY"}, "CHASMYKX"}, {{"KFHOMY"}, "KFHOMYKL"}, {{"MBBEMY", "MBISMY"}, "MBBEMYKL"},
        {{"MHCBMY"}, "MHCBMYKA"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKL"},
        {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"SMBCMY"}, "SMBCMYKL"},
        {{"ABNAMY"}, "ABNAMYKL"}, {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// The bank's short name from the system's bank list; empty for a code the
// list does not hold.
QString SmbcBankAlias(const QString& code)
{
    QString alias;
    // A code missing from the list gives an empty name and does not stop the credit; it is the
    // routing table that decides whether a credit can be paid.
    if (!TBankCatalog::FindAlias(code, alias))
        return QString();
    return alias;
}

} // namespace

std::vector<TExportFile> TExport_SMBCMY_Payroll::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString text;
    log.File([&] {
        const QString account = AccountDigits(h.AccNo, 40, QStringLiteral("Company account number"));
        TDelimitedRecord envelope(kSmbcComma, 28);
        // Fields 10 to 14 and 15 to 19 carry the same five values, the company's account among
        // them, so a change to one group has to be weighed for the other too.
        envelope.Set(1, QStringLiteral("ENV"))
            .Set(5, QStringLiteral("PR"))
            .Set(6, QStringLiteral("PR"))
            .Set(7, QStringLiteral("8897"))
            .Set(10, QStringLiteral("CA"))
            .Set(11, QStringLiteral("00"))
            .Set(12, account)
            .Set(13, QStringLiteral("XX"))
            .Set(14, QStringLiteral("MYR"))
            .Set(15, QStringLiteral("CA"))
            .Set(16, QStringLiteral("00"))
            .Set(17, account)
            .Set(18, QStringLiteral("XX"))
            .Set(19, QStringLiteral("MYR"))
            .Set(20, QStringLiteral("TA"))
            .Set(21, h.RecipientRef, 20)
            .Set(22, DateDigits(h.ValueDate, u"yyyymmdd"))
            .Set(24, QStringLiteral("MYR"));
        // Assigns instead of appending, so the envelope has to be written before the loop adds its
        // first instruction line.
        text = Separated(envelope) + kLineBreak;
    });
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(SmbcRouting(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // Of the 88 positions just ten are set. The numbers in the chain are the layout
            // itself, so a field moves by changing its number, not its place in the chain.
            TDelimitedRecord r(kSmbcComma, 88);
            r.Set(1, QStringLiteral("INS"))
                .Set(4, d.AccName, 70)
                .Set(17, SmbcBankAlias(d.Bank), 70)
                .Set(19, *bic, 12)
                .Set(22, QStringLiteral("MALAYSIA"))
                .Set(23, AccountDigits(d.AccNo, 17, QStringLiteral("Account number")))
                .Set(29, TwoDecimals(d.Amount))
                .Set(67, Digits(d.NewIC), 12)
                .Set(68, UpperAlnum(d.OldIC), 8)
                .Set(70, UpperAlnum(d.Passport), 20);
            // Reached once every field has been shaped, so a throw in the chain above adds no
            // partial line.
            text += Separated(r) + kLineBreak;
        });
    }
    return {log.Finish(QStringLiteral("FTPayroll.csv"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
