#pragma once
// The writer base of a family's spreadsheet files: the family's writer base
// plus the three ways its writers fill one cell. Each family names it once:
//   class TExport_8A_Excel : public TContribExcelExport<T8A> {
//   public:
//       using TContribExcelExport<T8A>::TContribExcelExport;
//   };

#include "Export.Document.h"
#include "Export.Workbook.h"

template <class TDocument>
class TContribExcelExport : public TContribExport<TDocument> {
public:
    using TContribExport<TDocument>::TContribExport;

protected:
    // Nothing for an empty value, not even the format; otherwise the number
    // format when one is given ("@" keeps digits as text), then the text.
    static void SetCellValueAsString(TWorksheet& sheet, int row, int col, const QString& value, const QString& format = QString())
    {
        if (value.isEmpty())
            return;
        if (!format.isEmpty())
            sheet.SetNumberFormat(row, col, format);
        sheet.SetString(row, col, value);
    }
    // The number format when one is given, then the integer.
    static void SetCellValueAsInteger(TWorksheet& sheet, int row, int col, int64_t value, const QString& format = QString())
    {
        if (!format.isEmpty())
            sheet.SetNumberFormat(row, col, format);
        sheet.SetInteger(row, col, value);
    }
    // The number format ("0.00" unless the layout names another; none when
    // empty), then the amount as a number of ringgit.
    static void SetCellValueAsFloat(TWorksheet& sheet, int row, int col, Currency value, const QString& format = QStringLiteral("0.00"))
    {
        if (!format.isEmpty())
            sheet.SetNumberFormat(row, col, format);
        sheet.SetNumber(row, col, value);
    }
};
