/*
 * Builds Public Bank's Borang 8A workbook in memory and returns it as "Brg8A.xlsx". Two
 * label-and-value rows for the employer and a row of titles come first, then one row per employee.
 * Each employee is written inside log.Detail, and the state of the log at the end decides whether
 * the workbook is saved at all.
 */
#include "SOCSO8A.PBBEMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace SOCSO8A {

TExportFile TExport_PBBEMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    SetCellValueAsString(s, 0, 0, QStringLiteral("SOCSO Employer Code | Alphanumeric (12)"));
    SetCellValueAsString(s, 0, 1, First(UpperAlnum(h.SOCSONo_New), 12), text);
    SetCellValueAsString(s, 1, 0, QStringLiteral("Business Registration No | Alphanumeric (20)"));
    SetCellValueAsString(s, 1, 1, First(UpperAlnum(h.BRN2.isEmpty() ? h.BRN : h.BRN2), 20), text);
    const char* titles[] = { "Staff IC No | Alphanumeric (12)", "Staff Name | Alphanumeric (150)",
        "Contribution Month | Numeric (6)", "Contribution Amount | Numeric (14)", "Employment Date | Numeric (8)",
        "Employment Status | Alpha (1)" };
    for (int col = 0; col < 6; ++col)
        SetCellValueAsString(s, 2, col, QString::fromLatin1(titles[col]));
    // Kept as a string so the leading zero stays: month 7 of 2014 gives "072014".
    const QString month = Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year });

    // Rows 0 to 2 hold the employer and the titles, so employees start at row 3.
    int row = 3;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString identity = !d.NewIC.isEmpty() ? Digits(d.NewIC) : !d.OldIC.isEmpty() ? UpperAlnum(d.OldIC) : QString();
            SetCellValueAsString(s, row, 0, First(identity, 12), text);
            SetCellValueAsString(s, row, 1, UnicodeFirst(d.Name, 150));
            SetCellValueAsString(s, row, 2, month);
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            // Moves on only after the last cell, so a callback that ends early leaves its row for
            // the next employee to overwrite.
            ++row;
        });
    }
    // A refused export skips the save and hands Finish empty data.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("Brg8A.xlsx"), data, FDocument.DetailCount());
}

} // namespace SOCSO8A
