/*
 * Builds a one-sheet workbook with a title row and one row per member. The members pass through
 * the export log one at a time, and the log's Finish makes the result from the file name, the
 * bytes and the member count. The workbook is turned into bytes only if the log has not refused
 * the file.
 */
#include "SOCSO8A.AFBQMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace SOCSO8A {

TExportFile TExport_AFBQMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    s.SetName(QStringLiteral("SOCSO"));
    const QString text = QStringLiteral("@");
    const char* titles[] = { "Member PERKESO No", "Employee ID No *", "Employee Name *", "Contribution Amount *",
        "Employment Date", "Employment Status" };
    // Columns 4 and 5 get a title but no member values.
    for (int col = 0; col < 6; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            SetCellValueAsString(s, row, 0, First(UpperAlnum(d.SOCSONo), 12), text);
            SetCellValueAsString(s, row, 1, First(Digits(d.NewIC), 12), text);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 150));
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            // Advances last, so a member that raises midway leaves this row to the next one.
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("AFBQMY_SOCSO.xlsx"), data, FDocument.DetailCount());
}

} // namespace SOCSO8A
