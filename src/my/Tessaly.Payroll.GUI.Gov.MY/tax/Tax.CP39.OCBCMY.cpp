/*
 * Builds the file as one string of records, each filled to 480 characters. The header and the
 * trailer are made under log.File and each employee under log.DetailOrFailed with his own name,
 * and the trailer takes its figures from the totals gathered in the loop between them.
 */
#include "Tax.CP39.OCBCMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

TExportFile TExport_OCBCMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QString employer = EmployerNo(h);

    // A tape number of more than three digits would shift every field after
    // it: the file is refused.
    QString text;
    log.File([&] {
        // The other fields of the header take 460 characters, so the employer number, added twice
        // without a width, has to be ten characters long for the record to come to 480.
        TFixedRecord r(480);
        r.Add(QStringLiteral("01"))
            .Blanks(20)
            .ZeroFilled(h.TapeID, 3, QStringLiteral("Tape ID"))
            .ZeroPadded(First(h.AccNo, 3), 5)
            .Left(h.CompanyName, 30)
            .ZeroPadded(Digits(h.AccNo), 20)
            .Add(QStringLiteral("D"))
            .Blanks(1)
            .Add(DateDigits(h.ValueDate, u"ddmmyyyy"))
            .Left(QStringLiteral("LHDN"), 10)
            .Add(employer)
            .Add(employer)
            .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
            .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
            .ZeroPadded(h.StateCode, 3)
            .Add(QStringLiteral("N"))
            .Blanks(350);
        text = r.Text() + kLineBreak;
    });

    TCP39Totals totals(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            TFixedRecord r(480);
            // The new card number is padded on the right: ten digits 8001011234 become
            // 800101123400, and an empty number becomes twelve zeros.
            r.Add(QStringLiteral("02"))
                .ZeroPadded(EmployeeTaxNo(d), 11)
                .Add(First(Digits(d.NewIC), 12).leftJustified(12, u'0'))
                .Left(UpperAlnum(d.OldIC), 12)
                .Left(UpperAlnum(d.Passport), 12)
                .Left(d.Name, 40)
                .Blanks(20)
                .Left(d.Code, 10)
                .SenZeroFilled(d.PCBAmount, 8, QStringLiteral("PCB"))
                .SenZeroFilled(d.CP38Amount, 8, QStringLiteral("CP38"))
                .Left(d.Nationality, 2)
                .Blanks(343);
            // Text and totals change only after the whole record is built, so a field that throws
            // leaves both alone and the trailer agrees with the details.
            text += r.Text() + kLineBreak;
            totals.Add(d);
        });
    }

    log.File([&] {
        TFixedRecord r(480);
        r.Add(QStringLiteral("99"))
            .ZeroFilled(totals.PCB.NonZero(), 5, QStringLiteral("PCB records"))
            .SenZeroFilled(totals.PCB.Sum(), 10, QStringLiteral("Total PCB"))
            .ZeroFilled(totals.CP38.NonZero(), 5, QStringLiteral("CP38 records"))
            .SenZeroFilled(totals.CP38.Sum(), 10, QStringLiteral("Total CP38"))
            .Blanks(448);
        // The trailer closes the file without a line break.
        text += r.Text();
    });
    return log.Finish(Format(QStringLiteral("OCBCMY_IRB_%s.txt"), { h.ID }), ToAnsi(text), FDocument.DetailCount());
}

} // namespace CP39
