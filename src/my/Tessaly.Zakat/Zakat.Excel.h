#pragma once
// The base of the zakat writers whose files are xlsx workbooks.

#include "Export.Document.Excel.h"
#include "Zakat.Factory.h"

namespace Zakat {

class TExport_Zakat_Excel : public TContribExcelExport<TZakatFormat> {
public:
    using TContribExcelExport<TZakatFormat>::TContribExcelExport;

protected:
    // Nothing for an empty value, not even the format; otherwise the format
    // when one is given ("@" keeps identity numbers and codes as text), then
    // the text. A line break or a tab typed into a name is one blank in the
    // cell.
    static void SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value, const QString& format = QString());
    // "0.00", then the amount as a number of ringgit; a negative amount
    // refuses the file.
    static void SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency amount);

    // The entry of a workbook: its xlsx bytes unless the log refused the file.
    static TExportFile Finish(const TExportLog& log, const TWorkbook& book, const QString& fileName, int detailCount);
};

// The first n characters of a cell's text (a character beyond the BMP counts
// as one).
QString ZakatCellFirst(const QString& text, int n);

} // namespace Zakat
