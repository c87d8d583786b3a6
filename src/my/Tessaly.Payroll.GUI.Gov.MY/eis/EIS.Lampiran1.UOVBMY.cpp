/*
 * Builds the employees' records first, counting and totalling them on the way, and then puts the
 * batch header in front. The header is made last because it carries the final count and sum.
 */
#include "EIS.Lampiran1.UOVBMY.h"

#include "Contrib.Common.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EIS_Lampiran1 {

TExportFile TExport_UOVBMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    // Value date 14 March with sequence number 3 gives "USOI140303.txt".
    const QString fileName = Format(QStringLiteral("USOI%s%.2d.txt"), { DateDigits(h.ValueDate, u"ddmm"), h.SeqNo });
    const QString employer = First(UpperAlnum(h.Code), 12);

    // The records first; the header that counts and totals them goes in front.
    QString records;
    TWrittenTotal total(WrittenSen);
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The first number present is taken, and the identity stays empty when all three are
            // blank.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC)
                : IsPresent(d.OldIC)                     ? UpperAlnum(d.OldIC)
                : IsPresent(d.SOCSONo)                   ? UpperAlnum(d.SOCSONo)
                                                         : QString();
            // The record gets count + 1 rather than i + 1. Since count grows only after a record
            // is appended, a step that throws uses up no number and the sequence has no gaps.
            records += UOBDetail(h.ValueDate, h.SeqNo, count + 1, employer, h.RegisterNo, identity, d.Name, h.Month,
                           h.Year, d.Total, QStringLiteral("Total EIS"))
                + kLineBreak;
            total.Add(d.Total);
            ++count;
        });
    }

    QString text;
    log.File([&] {
        text = UOBHeader(h.ValueDate, h.SeqNo, total.Sum(), count, QStringLiteral("Total contribution")) + kLineBreak + records;
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
