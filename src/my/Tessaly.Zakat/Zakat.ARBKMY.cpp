/*
 * Fills the zakat sheet of a ready-made workbook from the document's header and employees, then
 * hands book and log to the base's Finish. Each employee is written inside a log step, which
 * shares the row counter with the loop.
 */
#include "Zakat.ARBKMY.h"

#include "Export.Text.h"
#include "SpreadSheet.ARBKMY.h"

using namespace ExportText;

namespace Zakat {

TExportFile TExport_ARBKMY_AmAccessBiz_Excel::Execute()
{
    const TZakatFormat_Header& h = FDocument.Header();
    const QString text = QStringLiteral("@");
    const std::unique_ptr<TWorkbook> book = TSpreadSheet_AmAccessBiz::New();
    book->SetActiveSheet(TSpreadSheet_AmAccessBiz::Zakat);
    TWorksheet& sheet = book->ActiveSheet();
    // The employer's particulars stand beside their titles in rows 4 and 5;
    // the employees' rows begin under the column titles of row 7.
    SetCellValueAsString(sheet, 3, 1, UpperAlnum(h.Code).left(10), text);
    SetCellValueAsString(sheet, 4, 1, ZakatCellFirst(h.Name, 40));
    TExportLog log = ZakatText::NewLog();
    // Row indexes start at zero, so 7 is the sheet's row 8, just below the titles.
    int row = 7;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TZakatFormat_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            SetCellValueAsFloat(sheet, row, 2, d.Amount);
            SetCellValueAsString(sheet, row, 0, Digits(d.NewIC).left(12), text);
            SetCellValueAsString(sheet, row, 1, ZakatCellFirst(d.Name, 40));
            // Advances only after all three cells are written.
            ++row;
        });
    }
    return Finish(log, *book, QStringLiteral("ARBKMY_AmAcessBiz_Zakat.xlsx"), FDocument.DetailCount());
}

} // namespace Zakat
