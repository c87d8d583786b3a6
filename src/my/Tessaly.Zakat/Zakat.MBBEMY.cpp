/*
 * Writes a bar-delimited file in three parts: one header, a record per employee and a trailer. The
 * employee loop appends to the text and also gathers the count, the total and the hash sum, which
 * the trailer then reports, so the trailer has to come last.
 */
#include "Zakat.MBBEMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Hash.MBBEMY.h"

using namespace ExportText;

namespace Zakat {

namespace {

constexpr QChar kMaybankBar = u'|';

// Only 1 and 2 are passed on; another type leaves the field empty.
QString MaybankZakatType(int type)
{
    return type == 1 || type == 2 ? QString::number(type) : QString();
}

} // namespace

TExportFile TExport_MBBEMY_UniversalPayment::Execute()
{
    const TZakatFormat_Header& h = FDocument.Header();
    TExportLog log = ZakatText::NewLog();
    QString text;
    log.File([&] {
        // The paying account is never cut: a cut number debits another account.
        const QString account = Digits(h.BankAccNo);
        // Checked after everything but digits is removed, so dashes or blanks in the number do not
        // count towards the 20.
        if (account.size() > 20)
            throw EExportFieldError(EExportFieldError::TReason::TooWide, QStringLiteral("Bank account number"), account, 20);
        TDelimitedRecord header(kMaybankBar, 41);
        // Set takes the position of the field, counted from one, so the calls may skip positions.
        // Field 7 joins month and year: 3 and 2021 give "032021".
        header.Set(1, QStringLiteral("00"))
            .Set(2, QStringLiteral("Statutory Body"))
            .Set(3, QString::number(h.StatutoryBodyType))
            .Set(4, QStringLiteral("02"))
            .Set(5, UpperAlnum(h.Code), 10)
            .Set(6, h.Name, 50)
            .Set(7, ZeroFilled(h.PayMonth, 2, QStringLiteral("Pay month")) + ZeroFilled(h.PayYear, 4, QStringLiteral("Pay year")))
            .Set(8, account)
            .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Set(13, h.DebitReference, 55)
            .Set(14, h.DebitDescription, 55)
            .Set(21, h.ClientBatchID, 10)
            .Set(22, h.CorporateID, 10);
        text = header.Text() + kLineBreak;
    });
    int count = 0;
    Currency total;
    int64_t hash = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TZakatFormat_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // A new IC of blanks counts as given: neither identity is written.
            const bool newIC = !d.NewIC.isEmpty();
            TDelimitedRecord r(kMaybankBar, 135);
            r.Set(1, QStringLiteral("01"))
                .Set(5, d.Name, 80)
                .Set(9, newIC ? Digits(d.NewIC) : QString(), 15)
                .Set(10, newIC ? QString() : UpperAlnum(d.OldIC), 15)
                .Set(12, TwoDecimals(NotNegative(d.Amount, QStringLiteral("Amount"))))
                .Set(21, MaybankZakatType(d.ZakatType));
            // The text and the three running values change only after the record is complete. An
            // amount that throws above leaves them all as they were, and the trailer agrees with
            // the records in the text.
            text += r.Text() + kLineBreak;
            ++count;
            total += ExportText::WrittenCents(d.Amount);
            // Uses the count just raised, so the first record is hashed with 1 and the second with
            // 2. Raising it later would change the hash total.
            hash += int64_t(THash_MBBEMY::HashString(QString(), count));
        });
    }
    // Formatted once, so that fields 2 and 7 of the trailer carry the same text.
    const QString totalText = TwoDecimals(total);
    TDelimitedRecord trailer(kMaybankBar, 27);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, totalText)
        .Set(3, QStringLiteral("0"))
        .Set(4, QString::number(count))
        .Set(5, QStringLiteral("0"))
        .Set(6, QString::number(count))
        .Set(7, totalText)
        .Set(8, QString::number(hash));
    text += trailer.Text() + kLineBreak;
    return log.Finish(QStringLiteral("MBBEMY_Zakat.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace Zakat
