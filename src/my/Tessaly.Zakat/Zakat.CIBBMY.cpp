/*
 * Builds a fixed-width text file in two passes: the employee records are collected and summed
 * first, then the header, which carries their total, is made and put in front of them. Both passes
 * report to one log, which produces the result.
 */
#include "Zakat.CIBBMY.h"

#include "Export.Record.h"
#include "Export.Text.h"

using namespace ExportText;

namespace Zakat {

namespace {

QString CimbZakatType(int type)
{
    return type == 1 ? QStringLiteral("PENDAPATAN") : type == 2 ? QStringLiteral("HARTA") : QString();
}

} // namespace

TExportFile TExport_CIBBMY_ePayroll::Execute()
{
    const TZakatFormat_Header& h = FDocument.Header();
    TExportLog log = ZakatText::NewLog();
    QString details;
    Currency total;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TZakatFormat_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString newIC = Digits(d.NewIC);
            // The widths add up to the record: 1 + 14 + 14 + 40 + 15 + 20 = 104. Without an old IC
            // the first identity field repeats the new one.
            TFixedRecord r(104);
            r.Add(QStringLiteral("D"))
                .Left(IsPresent(d.OldIC) ? UpperAlnum(d.OldIC) : newIC, 14)
                .Left(newIC, 14)
                .Left(UpperCase(d.Name), 40)
                .Add(ZakatText::ZeroFilledDecimals(d.Amount, 15, QStringLiteral("Amount")))
                .Left(CimbZakatType(d.ZakatType), 20);
            details += r.Text() + kLineBreak;
            // Added after the record is built, so a record that throws adds nothing.
            total += ExportText::WrittenCents(d.Amount);
        });
    }
    QString text;
    log.File([&] {
        // Again the sum of the widths: 1 + 50 + 2 + 4 + 15 + 10 = 82.
        TFixedRecord header(82);
        header.Add(QStringLiteral("H"))
            .Left(UpperCase(h.Name), 50)
            .ZeroFilled(h.PayMonth, 2, QStringLiteral("Pay month"))
            .ZeroFilled(h.PayYear, 4, QStringLiteral("Pay year"))
            .Add(ZakatText::ZeroFilledDecimals(total, 15, QStringLiteral("Total amount")))
            .Left(UpperAlnum(h.Code), 10);
        text = header.Text() + kLineBreak + details;
    });
    return log.Finish(QStringLiteral("CIBBMY_Zakat.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace Zakat
