#pragma once
// The base of the salary-credit writers whose files are xlsx workbooks, with
// the ways they fill one cell of a sheet.

#include "Bank.Giro.Common.h"
#include "Export.Workbook.h"

namespace Bank_Giro {

class TExport_Giro_Excel : public TExport_Giro {
public:
    using TExport_Giro::TExport_Giro;

protected:
    // The number-format code (also an empty one), then the amount as a number
    // of ringgit, kept to its four decimals (never cut to sen).
    static void SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency amount,
        const QString& format = QStringLiteral("0.00"));
    static void SetCellValueAsInteger(TWorksheet& sheet, int row, int col, int64_t value);
    // Nothing for an empty value, not even the format; otherwise the format
    // when one is given ("@" keeps account and identity numbers as text),
    // then the text. A cell carries no control character: a line break or a
    // tab typed into a name becomes one blank, as in the text files.
    static void SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value,
        const QString& format = QString());
    // A total: the number format, then the formula (without "=").
    static void SetCellFormula(TWorksheet& sheet, int row, int col, const QString& formula, const QString& format);

    // The entry of a workbook: its xlsx bytes unless the log refused the file.
    static TExportFile Finish(const TGiroLog& log, const TWorkbook& book, const QString& fileName, int detailCount);
};

// The first n characters of a cell's text (a character beyond the BMP counts
// as one); a workbook is not bound to a code page, so every character stays.
QString CellFirst(const QString& text, int n);

} // namespace Bank_Giro
