/*
 * Writes a fixed-width file of one header, one record per credit and one trailer. The details are
 * built first, because the trailer needs the count and the sum in sen that the loop collects; the
 * parts are put in file order at the end. Setting RemoveIDCheckingAndFiller shortens the detail
 * records only, while header and trailer keep 480 characters.
 */
#include "Bank.Giro.OCBCMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// Two codes in one row share one routing code, so a credit to either is written alike. OCBCMY and
// OABBMY have a row too, as the credits within the bank go through the same lookup.
const TBankTable& OCBCCodes()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "100002322"}, {{"RJHIMY"}, "100003509"}, {{"MFBBMY", "ALSRMY"}, "100002128"},
        {{"ARBKMY", "AISLMY"}, "100002089"}, {{"BNPAMY"}, "100002636"}, {{"BIMBMY"}, "100002458"},
        {{"BKRMMY"}, "100016020"}, {{"BMMBMY"}, "100003415"}, {{"BOFAMY"}, "100002076"}, {{"BKCHMY"}, "100002429"},
        {{"BOTKMY"}, "100002102"}, {{"AGOBMY"}, "100033061"}, {{"BSNAMY"}, "100016017"},
        {{"CIBBMY", "CTBBMY"}, "100002050"}, {{"CITIMY"}, "100002173"}, {{"DEUTMY"}, "100002199"},
        {{"HLBBMY", "HLIBMY"}, "100002241"}, {{"HBMBMY", "HMABMY"}, "100002225"}, {{"ICBKMY"}, "100002597"},
        {{"CHASMY"}, "100002157"}, {{"KFHOMY"}, "100003460"}, {{"MBBEMY", "MBISMY"}, "100002270"},
        {{"AFBQMY"}, "100003525"}, {{"MHCBMY"}, "100002610"}, {{"OCBCMY", "OABBMY"}, "100002296"},
        {{"PBBEMY", "PIBEMY"}, "100002335"}, {{"RHBBMY", "RHBAMY"}, "100002186"}, {{"SCBLMY", "SCSRMY"}, "100002144"},
        {{"SMBCMY"}, "100002623"}, {{"UOVBMY"}, "100002267"},
    });
    return t;
}

} // namespace

std::vector<TExportFile> TExport_OCBCMY_EasiGiro::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    // The ID-check flag and the filler after it go when the bank's setup
    // takes details of 246 characters.
    const bool shortDetails = h.RemoveIDCheckingAndFiller;
    TGiroLog log;
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* code = Payable(OCBCCodes(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        if (!code)
            continue;
        log.Detail(d.AccName, [&] {
            // The fields up to the 24 blanks add up to 246 characters. The ID-check flag and 233
            // blanks bring the long form to 480, so a change to one width has to be made good in
            // another.
            TFixedRecord r(shortDetails ? 246 : 480);
            // Commas between e-mail addresses become ";", and the "E" before them is set only when
            // the text holds an "@".
            r.Add(QStringLiteral("02"))
                .Left(AccountDigits(d.AccNo, 17, QStringLiteral("Account number")), 17)
                .Blanks(3)
                .SenZeroFilled(d.Amount, 17, QStringLiteral("Amount"))
                .Add(QStringLiteral("C"))
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.OldIC), 8)
                .Left(h.RecipientRef, 20)
                .Blanks(20)
                .Left(h.OtherPaymentDetails, 20)
                .Left(*code, 9)
                .Left(d.AccName, 22)
                .Left(UpperAlnum(d.Passport), 20)
                .Add(d.Email.contains(u'@') ? QStringLiteral("E") : QStringLiteral(" "))
                .Left(QString(d.Email).replace(u',', u';'), 50)
                .Blanks(24);
            if (!shortDetails)
                r.Add(h.IDCheck ? QStringLiteral("Y") : QStringLiteral("N")).Blanks(233);
            details += r.Text() + kLineBreak;
            // Added up as whole sen, the unit of the amount field in the record, so no fractions
            // build up in the total.
            totalSen += Sen(d.Amount);
            ++n;
        });
    }
    QString text;
    log.File([&] {
        const QString company = AccountDigits(h.AccNo, 20, QStringLiteral("Company account number"));
        TFixedRecord header(480);
        // The account appears twice: its first three digits filled to five, and the whole number
        // filled to twenty. For 1234567890 these are "00123" and "00000000001234567890".
        header.Add(QStringLiteral("01"))
            .ZeroFilled(h.TapeID, 3, QStringLiteral("Tape ID"))
            .Add(company.left(3).rightJustified(5, u'0'))
            .Left(QStringLiteral("A999999"), 20)
            .Left(h.CompanyName, 30)
            .Add(company.rightJustified(20, u'0'))
            .Add(QStringLiteral("DN"))
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Blanks(390);
        TFixedRecord trailer(480);
        // The count covers the detail records only, not the header or this trailer.
        trailer.Add(QStringLiteral("03"))
            .ZeroFilled(n, 6, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 19, QStringLiteral("Total amount"))
            .Blanks(453);
        text = header.Text() + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    return {log.Finish(QStringLiteral("REF.TXT"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
