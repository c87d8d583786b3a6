#include "Bank.Giro.Excel.h"

#include "Export.Text.h"

namespace Bank_Giro {

namespace {

QString CellText(const QString& text)
{
    QString r = text;
    for (QChar& ch : r) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            ch = u' ';
    }
    return r;
}

} // namespace

void TExport_Giro_Excel::SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency amount, const QString& format)
{
    sheet.SetNumberFormat(row, col, format);
    sheet.SetNumber(row, col, amount);
}

void TExport_Giro_Excel::SetCellValueAsInteger(TWorksheet& sheet, int row, int col, int64_t value)
{
    sheet.SetInteger(row, col, value);
}

void TExport_Giro_Excel::SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value, const QString& format)
{
    if (value.isEmpty())
        return;
    if (!format.isEmpty())
        sheet.SetNumberFormat(row, col, format);
    sheet.SetString(row, col, CellText(value));
}

void TExport_Giro_Excel::SetCellFormula(TWorksheet& sheet, int row, int col, const QString& formula, const QString& format)
{
    sheet.SetNumberFormat(row, col, format);
    sheet.SetFormula(row, col, formula);
}

TExportFile TExport_Giro_Excel::Finish(const TGiroLog& log, const TWorkbook& book, const QString& fileName, int detailCount)
{
    return log.Finish(fileName, log.IsRefused() ? QByteArray() : book.SaveToBytes(), detailCount);
}

QString CellFirst(const QString& text, int n)
{
    return ExportText::UnicodeFirst(text, n);
}

} // namespace Bank_Giro
