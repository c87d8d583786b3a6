/*
 * Writes the bank's contribution workbook: a title row, then one row per member. The row number
 * advances as the last act of a member's step, so a step that throws lets the next member
 * overwrite its row. The bytes are saved only if the log has not refused the export.
 */
#include "EPFA.AFBQMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EPFA {

TExportFile TExport_AFBQMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    s.SetName(QStringLiteral("KWSP"));
    // The text format goes on the numbers and names alike; without it an identity number starting
    // with 0 could lose the zero once the cell is edited.
    const QString text = QStringLiteral("@");
    const char* titles[] = { "Member KWSP No *", "Employee NRIC No *", "Employee Name *", "Employer Amount *",
        "Employee Amount *", "Employee ID", "Employee Salary *" };
    // The bound equals the number of titles, and their order must match the columns filled below.
    for (int col = 0; col < 7; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));

    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            SetCellValueAsString(s, row, 0, Digits(d.EPFNo), text);
            SetCellValueAsString(s, row, 1, First(Digits(d.NewIC), 15), text);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 40), text);
            SetCellValueAsFloat(s, row, 3, NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")));
            SetCellValueAsFloat(s, row, 4, NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF")));
            SetCellValueAsString(s, row, 5, UnicodeFirst(d.Code, 20), text);
            SetCellValueAsFloat(s, row, 6, NotNegative(d.Remuneration, QStringLiteral("Wages")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("AFBQMY_EPF.xlsx"), data, FDocument.DetailCount());
}

} // namespace EPFA
