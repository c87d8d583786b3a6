/*
 * Fills a new workbook's first sheet, titles in row 0 and accepted details from row 1, then saves
 * it under the period's name. RaiseIfRefused comes before SaveToBytes, so a refused month is not
 * saved.
 */
#include "TabungHaji.Export.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace TabungHaji {

TExportFile TExport_TabungHaji::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TTabungHaji_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const QString text = QStringLiteral("@");
    const char* titles[] = { "Employee Name", "Employee MyKad", "TH Account No", "Staff No.", "Amount (MYR)" };
    for (int col = 0; col < 5; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TTabungHaji_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Checked before the first cell is written, so a negative amount leaves no half-filled
            // row and row does not advance.
            const Currency amount = NotNegative(d.Amount, QStringLiteral("Amount"));
            SetCellValueAsString(s, row, 0, d.Name, text);
            // "900101-14-5678" becomes "900101145678"; the "@" format keeps it text.
            SetCellValueAsString(s, row, 1, First(Digits(d.ICNo), 12), text);
            SetCellValueAsString(s, row, 2, First(Digits(d.THAcc), 15), text);
            SetCellValueAsString(s, row, 3, d.EmpCode, text);
            SetCellValueAsFloat(s, row, 4, amount);
            ++row;
        });
    }
    log.RaiseIfRefused(FDocument.DetailCount());
    return log.Finish(Format(QStringLiteral("TabungHaji_%.2d%d.xlsx"), { h.Month, h.Year }), book.SaveToBytes(), FDocument.DetailCount());
}

} // namespace TabungHaji
