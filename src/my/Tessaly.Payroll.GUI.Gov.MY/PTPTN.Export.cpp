/*
 * Builds the deduction file as one string, a title line and then a line per detail, and converts
 * it to ANSI bytes at the end. The lines are composed inside log.Detail, and RaiseIfRefused stands
 * before Finish so that a refusal ends the run before a file is returned.
 */
#include "PTPTN.Export.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace PTPTN {

TExportFile TExport_PTPTN::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TPTPTN_Header& h = FDocument.Header();
    // BRN serves only when BRN2 is empty.
    const QString employer = h.BRN2.isEmpty() ? h.BRN : h.BRN2;
    const QString fileName = Format(QStringLiteral("%s_%.2d%d_L.csv"), {employer, h.Month, h.Year});
    const QChar comma(u',');

    // No field is quoted, so free text loses its commas and line breaks:
    // each line keeps its six fields.
    const QString employerField = PadRight(DelimitedText(employer, comma), 12);
    QString text = QStringLiteral("IC Number,Salary Number,Amount,Employer Code,Name,End Date Deduction,") + kLineBreak;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TPTPTN_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The two closing commas leave the end date empty and match the title line's trailing
            // comma.
            text += PadRight(Digits(d.NewIC), 12) + comma
                + PadRight(DelimitedText(d.Code, comma), 12) + comma
                + ShortestDecimal(NotNegative(d.Amount, QStringLiteral("Amount"))) + comma
                + employerField + comma
                + PadRight(DelimitedText(d.Name, comma), 50) + comma
                + comma + kLineBreak;
        });
    }
    log.RaiseIfRefused(FDocument.DetailCount());
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace PTPTN
