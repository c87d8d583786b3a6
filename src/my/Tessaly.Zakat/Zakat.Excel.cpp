/*
 * Puts checks in front of the inherited cell writers, so that text is reduced to one line and
 * amounts are tested before they reach a sheet, and turns a finished book and its log into the
 * export file.
 */
#include "Zakat.Excel.h"

#include "Export.Record.h"
#include "Export.Text.h"

namespace Zakat {

void TExport_Zakat_Excel::SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value, const QString& format)
{
    TContribExcelExport<TZakatFormat>::SetCellValueAsString(sheet, row, col, ExportText::OneLine(value), format);
}

void TExport_Zakat_Excel::SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency amount)
{
    TContribExcelExport<TZakatFormat>::SetCellValueAsFloat(sheet, row, col, ExportText::NotNegative(amount, QStringLiteral("Amount")));
}

TExportFile TExport_Zakat_Excel::Finish(const TExportLog& log, const TWorkbook& book, const QString& fileName, int detailCount)
{
    // A refused file gets empty bytes, and the book is not serialized at all.
    return log.Finish(fileName, log.IsRefused() ? QByteArray() : book.SaveToBytes(), detailCount);
}

QString ZakatCellFirst(const QString& text, int n)
{
    return ExportText::UnicodeFirst(text, n);
}

} // namespace Zakat
