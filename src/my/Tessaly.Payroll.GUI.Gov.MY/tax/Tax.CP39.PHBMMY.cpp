/*
 * Names the authority's layout for the bank and writes the AffinMax file: a header of 41 fields, a
 * line of 38 for each employee and a trailer of 23. The lines collect in one string while the
 * totals add up, and the trailer is made from those totals after the loop. A field is known by its
 * position, so numbers left out below still hold their place.
 */
#include "Tax.CP39.PHBMMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

QString TExport_PHBMMY_Text::GetFileName() const
{
    return Format(QStringLiteral("PHBMMY_IRB_%s.txt"), { FDocument.Header().ID });
}

TExportFile TExport_PHBMMY_AffinMax_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QChar comma(u',');

    // Free text loses its commas: each would add a field.
    TDelimitedRecord header(comma, 41);
    // Field 7 joins month and year: March 2024 gives 032024.
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("LHDN"))
        .Set(3, QStringLiteral("3"))
        .Set(4, h.PaymentIndicator, 2)
        .Set(5, UpperAlnum(h.TaxNo), 13)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }))
        .Set(8, Digits(h.AccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(10, QStringLiteral("2"))
        .Set(13, h.DebitRef, 20)
        .Set(14, h.DebitDesc, 20)
        .Set(22, h.CorporateCode, 30);
    QString text = header.Text() + kLineBreak;

    TCP39Totals totals(WrittenCents);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            QString type;
            QString identity;
            // The first document found decides both type and number, so an employee with a new
            // card and a passport goes out as type 1 with the card. With none of the three, both
            // fields stay empty.
            if (!d.NewIC.isEmpty()) {
                type = QStringLiteral("1");
                identity = Digits(d.NewIC);
            } else if (!d.OldIC.isEmpty()) {
                type = QStringLiteral("2");
                identity = UpperAlnum(d.OldIC);
            } else if (!d.Passport.isEmpty()) {
                type = QStringLiteral("4");
                identity = UpperAlnum(d.Passport);
            }
            TDelimitedRecord r(comma, 38);
            // Field 6 is Y only when the nationality is exactly MY; an empty one gives N.
            r.Set(1, QStringLiteral("01"))
                .Set(3, QStringLiteral("092"))
                .Set(5, d.Name, 80)
                .Set(6, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"))
                .Set(7, d.Nationality, 2)
                .Set(8, UpperAlnum(d.TaxNo), 13)
                .Set(9, type)
                .Set(10, identity, 15)
                .Set(11, TwoDecimals(pcb))
                .Set(12, TwoDecimals(cp38))
                .Set(15, WifeCode(Digits(d.TaxNo)))
                .Set(16, d.Code, 20);
            text += r.Text() + kLineBreak;
            totals.Add(d);
        });
    }

    TDelimitedRecord trailer(comma, 23);
    // Fields 4 and 5 count non-zero amounts, field 6 the records. With PCB of 100, 50 and 0 and
    // CP38 of 0, 20 and 0, the trailer carries 150.00, 20.00, 2, 1, 3 and 170.00.
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totals.PCB.Sum()))
        .Set(3, TwoDecimals(totals.CP38.Sum()))
        .Set(4, QString::number(totals.PCB.NonZero()))
        .Set(5, QString::number(totals.CP38.NonZero()))
        .Set(6, QString::number(totals.Count))
        .Set(7, TwoDecimals(totals.PCB.Sum() + totals.CP38.Sum()));
    text += trailer.Text();
    return log.Finish(QStringLiteral("AffinMax_LHDN.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace CP39
