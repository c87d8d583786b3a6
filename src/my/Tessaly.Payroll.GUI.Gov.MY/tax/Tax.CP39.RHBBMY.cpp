/*
 * Names the authority's layout by employer and month, and writes the Bulk Pay file. There the
 * batch reference is made first, because header and trailer both carry it. Each employee then adds
 * a line, his amounts and a hash term, and the trailer closes the file with the sums.
 */
#include "Tax.CP39.RHBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

QString TExport_RHBBMY_Text::GetFileName() const
{
    const TCP39_Header& h = FDocument.Header();
    return Format(QStringLiteral("%s%.2d_%.4d.txt"), { EmployerNo(h), h.Month, h.Year });
}

TExportFile TExport_RHBBMY_BulkPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QChar comma(u',');
    // The format pads the number to three digits, 7 to 007, but does not cut a longer one; the
    // batch step below refuses that.
    const QString fileName = Format(QStringLiteral("LHDN_%s_%s_%.3d.CSV"),
        { h.CorporateCode, DateDigits(h.ValueDate, u"ddmmyyyy"), h.RecordNo });

    // The batch is the value date and a number of three digits: a fourth
    // would make another batch of the bank's reference.
    QString batch;
    // With a value date of 15 March 2024 and number 7 the batch is 20240315007.
    log.File([&] { batch = DateDigits(h.ValueDate, u"yyyymmdd") + ZeroFilled(h.RecordNo, 3, QStringLiteral("Batch No")); });

    TDelimitedRecord header(comma, 14);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("30"))
        .Set(3, Digits(h.CorporateCode), 6)
        .Set(5, Digits(h.AccNo), 14)
        .Set(6, batch)
        .Set(7, Last(Digits(h.TaxNo), 10))
        .Set(8, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }));
    QString text = header.Text() + kLineBreak;

    TCP39Totals totals(WrittenCents);
    Currency hash;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            const QString taxNo = EmployeeTaxNo(d);
            const auto [identity, type] = RecordIdentity(d.NewIC, d.OldIC, d.Passport);
            // Each amount goes through WrittenCents before the two are added, so the term rests on
            // the amounts as the line shows them. Converting the sum instead could differ by a
            // cent, as with 1.006 and 1.006.
            const Currency term = ContribCommon::CalculateHash(taxNo, WrittenCents(pcb) + WrittenCents(cp38));
            TDelimitedRecord r(comma, 20);
            // Of the tax number 12345678901, field 2 takes 1234567890 and field 15 takes
            // 2345678901. The nationality is given only with identity type 03, and zero amounts
            // are left empty.
            r.Set(1, QStringLiteral("10"))
                .Set(2, taxNo.left(10))
                .SetRaw(3, ContribCommon::GetString(First(d.Name, 150)))
                .Set(4, identity, 20)
                .Set(5, type)
                .Set(6, type == u"03" ? d.Nationality : QString(), 2)
                .Set(7, pcb.IsZero() ? QString() : TwoDecimals(pcb))
                .Set(8, cp38.IsZero() ? QString() : TwoDecimals(cp38))
                .Set(10, WifeCode(taxNo))
                .Set(15, Last(taxNo, 10));
            text += r.Text() + kLineBreak;
            totals.Add(d);
            // The term is added last, together with text and totals, so an employee who fails is
            // in none of the three.
            hash += term;
        });
    }

    TDelimitedRecord trailer(comma, 10);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, batch)
        .Set(3, QString::number(totals.Count))
        .Set(4, TwoDecimals(totals.PCB.Sum() + totals.CP38.Sum()))
        .Set(5, ShortestDecimal(hash));
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace CP39
