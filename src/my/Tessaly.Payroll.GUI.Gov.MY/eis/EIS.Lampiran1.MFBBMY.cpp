/*
 * Writes the bank's text file as a header line, one D record per employee and a closing T record.
 * Each employee's step finishes its record before appending the text and adding to the running
 * total, so a step that throws leaves both as they were. The trailer reads that total and
 * therefore has to come after the loop.
 */
#include "EIS.Lampiran1.MFBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EIS_Lampiran1 {

TExportFile TExport_MFBBMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString fileName = Format(QStringLiteral("SEIS_%s.txt"), { FirstWord(h.CompanyName) });
    const QString employer = UpperAlnum(h.Code);

    QString text = QStringLiteral("H") + PadRight(u"EIS12A", 8) + kLineBreak;
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The widths after the leading D fill the declared length: 1 + 12 + 12 + 9 + 2 + 4 +
            // 150 + 14 + 20 + 21 = 245.
            TFixedRecord r(245);
            r.Add(QStringLiteral("D"))
                .Left(employer, 12)
                .Right(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.SOCSONo), 9)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
                .Left(d.Name, 150)
                .SenZeroFilled(d.Total, 14, QStringLiteral("Total EIS"))
                .Left(h.RegisterNo, 20)
                .Blanks(21);
            text += r.Text() + kLineBreak;
            total.Add(d.Total);
        });
    }

    log.File([&] {
        TFixedRecord r(22);
        r.Add(QStringLiteral("T"))
            .ZeroFilled(FDocument.DetailCount(), 7, QStringLiteral("Record count"))
            .SenZeroFilled(total.Sum(), 14, QStringLiteral("Total contribution"));
        // The trailer gets no line break, so the file ends on its last digit.
        text += r.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
