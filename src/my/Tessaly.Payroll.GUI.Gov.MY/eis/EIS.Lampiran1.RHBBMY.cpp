/*
 * Writes a workbook with one row per employee, starting on the very first row. Column index 2 is
 * left unset between the identity and the amount. The row number moves on only at the end of an
 * employee's step, so after a step that throws the next employee takes the same row and no gap
 * appears.
 */
#include "EIS.Lampiran1.RHBBMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EIS_Lampiran1 {

TExportFile TExport_RHBBMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString fileName = Format(QStringLiteral("RHBBMY_EIS_%.2d%d.xlsx"), { h.Month, h.Year });
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    int row = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The SOCSO number stands in for a blank identity card number,
            // even when it is blank too.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : UpperAlnum(d.SOCSONo);
            SetCellValueAsString(s, row, 0, UnicodeFirst(d.Name, 45));
            // The "@" format marks the cell as text, so an identity number keeps its leading
            // zeros.
            SetCellValueAsString(s, row, 1, First(identity, 12), QStringLiteral("@"));
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Total, QStringLiteral("Total EIS")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(fileName, data, FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
