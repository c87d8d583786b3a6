/*
 * Builds the bank's fixed-width payment upload in one pass over the document's credits. The header
 * is shaped first, along with the debit account that each detail record repeats. The loop then
 * turns every payable credit into a detail line and, in the same step, moves the count, the total
 * in sen and the running hash. The trailer needs those three final values, so the whole text is
 * joined only after the loop. RajhiInHouseAccount serves both the company's own account and
 * credits inside the bank, and HashTerms must see the account in the form the record carries.
 */
#include "Bank.Giro.RJHIMY.h"

#include "Bank.Giro.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace Bank_Giro {

namespace {

// Islamic subsidiaries and the like are paid through their parent's code.
const TBankTable& RajhiRouting()
{
    static const TBankTable t = BankTable({
        {{"PHBMMY", "AIBBMY"}, "PHBMMYKL"}, {{"RJHIMY"}, "RJHIMYKL"}, {{"MFBBMY", "ALSRMY"}, "MFBBMYKL"},
        {{"ARBKMY", "AISLMY"}, "ARBKMYKL"}, {{"BIMBMY"}, "BIMBMYKL"}, {{"BKRMMY"}, "BKRMMYKL"}, {{"BMMBMY"}, "BMMBMYKL"},
        {{"BKCHMY"}, "BKCHMYKL"}, {{"AGOBMY"}, "AGOBMYKL"}, {{"BSNAMY"}, "BSNAMYK1"}, {{"CIBBMY", "CTBBMY"}, "CIBBMYKL"},
        {{"CITIMY"}, "CITIMYKL"}, {{"DEUTMY"}, "DEUTMYKL"}, {{"HLBBMY", "HLIBMY"}, "HLBBMYKL"},
        {{"HBMBMY", "HMABMY"}, "HBMBMYKL"}, {{"ICBKMY"}, "ICBKMYKL"}, {{"KFHOMY"}, "KFHOMYKL"},
        {{"MBBEMY", "MBISMY"}, "MBBEMYKL"}, {{"OCBCMY", "OABBMY"}, "OCBCMYKL"}, {{"PBBEMY", "PIBEMY"}, "PBBEMYKL"},
        {{"RHBBMY", "RHBAMY"}, "RHBBMYKL"}, {{"SCBLMY", "SCSRMY"}, "SCBLMYKX"}, {{"SMBCMY"}, "SMBCMYKL"},
        {{"UOVBMY"}, "UOVBMYKL"},
    });
    return t;
}

// An account within Al Rajhi Bank drops its first five digits (the branch)
// and takes "000" in front.
QString RajhiInHouseAccount(const QString& digits)
{
    // "12345678901234" loses "12345" and becomes "000678901234". Five digits or fewer leave just
    // "000". The cut to 17 keeps the result within the 20 characters of its fields.
    return QStringLiteral("000") + digits.mid(5).left(17);
}

QString FirstCharacter(const QString& text)
{
    return text.left(1);
}

} // namespace

// With 250050 sen, account "1234567890" and k = 1, the amount gives 250050 % 2000 + 1 = 51. The
// last six digits 5, 6, 7, 8, 9 and 0 add to 35, giving 2 * 35 + 1 = 71, so the record adds 122 to
// the hash.
int64_t TExport_RJHIMY_Payment::HashTerms(int64_t sen, const QString& account, int k)
{
    int64_t d = 0;
    // An empty account skips the loop, because account[0] would have nothing to read; its digit
    // sum stays 0.
    for (int n = 1; n <= 6 && !account.isEmpty(); ++n) {
        // For "123" the six steps read 3, 2, 1 and then 1 three times more, a sum of 9.
        const QChar ch = account.size() >= n ? account[account.size() - n] : account[0];
        if (ch >= u'0' && ch <= u'9')
            d += ch.unicode() - u'0';
    }
    return (sen % 2000 + k) + (2 * d + k);
}

std::vector<TExportFile> TExport_RJHIMY_Payment::Execute()
{
    const TGiroFormat_Header& h = FDocument.Header();
    TGiroLog log;
    QString header;
    QString debitAccount;
    log.File([&] {
        // The company's account without its first five digits must fit the
        // 17 characters after "000"; it is never cut.
        const QString digits = Digits(h.AccNo);
        // 22 digits still fit, as 17 remain after the branch; 23 digits throw. The test must come
        // before RajhiInHouseAccount, whose own cut at 17 gives no sign that digits were lost.
        if (digits.size() > 5 + 17)
            throw EExportFieldError(EExportFieldError::TReason::TooWide, QStringLiteral("Company account number"), digits.mid(5), 17);
        debitAccount = RajhiInHouseAccount(digits);
        TFixedRecord r(100);
        r.Add(QStringLiteral("H"))
            .Left(h.CompanyCode, 20)
            .Left(h.ClientBatchID, 20)
            .Left(FirstCharacter(h.PayerReference), 1)
            .Left(FirstCharacter(h.TestingMode), 1)
            .Blanks(9)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Left(h.OtherPaymentDetails, 40);
        header = r.Text();
    });
    QString details;
    int n = 0;
    int64_t totalSen = 0;
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TGiroFormat_Detail& d = FDocument.Details(i);
        const QString* bic = Payable(RajhiRouting(), d, log, rc_Employee_Failed_IBGBankCodeNotFound);
        // Skipping here leaves n as it is, so the record numbers that enter the hash run 1, 2, 3
        // over the records written, not over the document's credits.
        if (!bic)
            continue;
        log.Detail(d.AccName, [&] {
            // Being in-house decides three fields together: the type IFT instead of GIRO, "0350"
            // instead of the BIC from the table, and the account with its branch digits replaced.
            const bool inHouse = d.Bank == u"RJHIMY";
            const QString digits = AccountDigits(d.AccNo, 20, QStringLiteral("Account number"));
            const QString account = inHouse ? RajhiInHouseAccount(digits) : digits;
            TFixedRecord r(1009);
            r.Add(QStringLiteral("D"))
                .Blanks(20)
                .Left(h.ClientCode, 10)
                .Left(inHouse ? QStringLiteral("IFT") : QStringLiteral("GIRO"), 10)
                .SenZeroFilled(d.Amount, 15, QStringLiteral("Amount"))
                .Left(debitAccount, 20)
                .Left(h.DebitDesc, 14)
                .Left(h.DebitRef, 40)
                .Blanks(16)
                .Add(QStringLiteral("S"))
                .Left(inHouse ? QStringLiteral("0350") : *bic, 11)
                .Left(account, 20)
                .Left(UpperCase(d.AccName), 40)
                .Left(Digits(d.NewIC), 15)
                .Left(UpperAlnum(d.OldIC), 8)
                .Blanks(20)
                .Left(UpperAlnum(d.Passport), 20)
                .Blanks(108)
                .Left(h.RecipientRef, 140)
                .Blanks(365)
                .Left(FirstCharacter(h.PaymentIndicator), 1)
                .Blanks(114);
            // The record is complete before the text, count, total and hash change, so a throw
            // while it is built leaves the trailer's figures matching the lines.
            details += r.Text() + kLineBreak;
            ++n;
            totalSen += Sen(d.Amount);
            // n has already been raised, so the first record hashes with k = 1. The reshaped
            // account is passed, not the employee's original digits.
            hash += HashTerms(Sen(d.Amount), account, n);
        });
    }
    QString text;
    log.File([&] {
        // The total adds the sen the records show.
        TFixedRecord trailer(36);
        trailer.Add(QStringLiteral("T"))
            .ZeroFilled(n, 5, QStringLiteral("Record count"))
            .ZeroFilled(totalSen, 15, QStringLiteral("Total amount"))
            .ZeroFilled(hash, 15, QStringLiteral("Hash total"));
        text = header + kLineBreak + details + trailer.Text() + kLineBreak;
    });
    return {log.Finish(QStringLiteral("Payment.txt"), ToAnsi(text), FDocument.DetailCount())};
}

} // namespace Bank_Giro
