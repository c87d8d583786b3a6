#pragma once
// The base of the EIS Lampiran 1 writers whose files are xlsx workbooks, with
// the three ways they fill one cell of a sheet.

#include "EIS.Lampiran1.h"
#include "Export.Workbook.h"

namespace EIS_Lampiran1 {

class TExport_Lampiran1_Excel : public TExport_Lampiran1 {
public:
    using TExport_Lampiran1::TExport_Lampiran1;

protected:
    // Nothing for an empty value, not even the format; otherwise the number
    // format when one is given, then the text.
    static void SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value, const QString& format = QString());
    // The number format when one is given, then the integer.
    static void SetCellValueAsInteger(TWorksheet& sheet, int row, int col, int64_t value, const QString& format = QString());
    // The number format "0.00", then the amount as a number of ringgit.
    static void SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency value);
};

} // namespace EIS_Lampiran1
