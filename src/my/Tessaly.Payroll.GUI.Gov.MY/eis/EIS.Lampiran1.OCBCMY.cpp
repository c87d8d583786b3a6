/*
 * Builds the bank's text file from three shared OCBC record builders: header, one detail per
 * employee, trailer. The header comes from the document's header alone and can go first, while the
 * trailer needs the total gathered in the loop and must go last.
 */
#include "EIS.Lampiran1.OCBCMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EIS_Lampiran1 {

TExportFile TExport_OCBCMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    // The year stands before the month here: March 2024 gives "OCBCMY_EIS_202403.txt".
    const QString fileName = Format(QStringLiteral("OCBCMY_EIS_%.4d%.2d.txt"), { h.Year, h.Month });

    QString text;
    log.File([&] {
        text += OCBCHeader(h.SeqNo, h.AccNo, h.CompanyName, h.ValueDate, h.Month, h.Year, QStringLiteral("N"),
                    QStringLiteral("01"), First(UpperAlnum(h.Code), 12))
            + kLineBreak;
    });
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            text += OCBCDetail(Digits(d.NewIC), d.Name, d.Total, QStringLiteral("Total EIS")) + kLineBreak;
            total.Add(d.Total);
        });
    }
    // The trailer ends the file without a line break.
    log.File([&] { text += OCBCTrailer(FDocument.DetailCount(), total.Sum()); });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
