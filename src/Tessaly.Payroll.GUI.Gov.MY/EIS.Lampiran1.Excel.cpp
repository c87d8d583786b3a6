/*
 * Fills single worksheet cells with text, integers or amounts, setting any number format before
 * the value.
 */
#include "EIS.Lampiran1.Excel.h"

namespace EIS_Lampiran1 {

void TExport_Lampiran1_Excel::SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value, const QString& format)
{
    // Leaves the cell as it was, whatever it already held.
    if (value.isEmpty())
        return;
    if (!format.isEmpty())
        sheet.SetNumberFormat(row, col, format);
    sheet.SetString(row, col, value);
}

void TExport_Lampiran1_Excel::SetCellValueAsInteger(TWorksheet& sheet, int row, int col, int64_t value, const QString& format)
{
    if (!format.isEmpty())
        sheet.SetNumberFormat(row, col, format);
    // Unlike empty text, a zero is written and shows in the cell.
    sheet.SetInteger(row, col, value);
}

void TExport_Lampiran1_Excel::SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency value)
{
    sheet.SetNumberFormat(row, col, QStringLiteral("0.00"));
    sheet.SetNumber(row, col, value);
}

} // namespace EIS_Lampiran1
