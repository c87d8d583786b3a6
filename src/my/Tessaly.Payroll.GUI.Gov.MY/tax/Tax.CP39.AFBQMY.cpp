/*
 * Fills one sheet of a new workbook with a title row and a row per employee, working through the
 * shared CP39 helpers. Each employee is written inside log.DetailOrFailed, so one that fails is
 * reported and the loop goes on. The row counter moves only for written employees, which keeps the
 * list free of gaps.
 */
#include "Tax.CP39.AFBQMY.h"

#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

TExportFile TExport_AFBQMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    s.SetName(QStringLiteral("LHDN"));
    const char* titles[] = { "Employee Tax Number *", "Wife Code *", "Employee Name *", "New IC No.", "Old IC No.",
        "Passport No.", "Country Code", "PCB Amount *", "CP38 Amount *", "Staff No." };
    // Rows and columns count from 0, so index 11 is the sheet's row 12 and the data starts at
    // index 12.
    for (int col = 0; col < 10; ++col)
        SetCellValueAsString(s, 11, col, QString::fromLatin1(titles[col]));

    int row = 12;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            // Both amounts are checked before the first cell is set, so a negative one leaves no
            // half-filled row behind.
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            const QString taxNo = EmployeeTaxNo(d);
            SetCellValueAsString(s, row, 0, WithoutWifeCode(taxNo), text);
            // Tax number "12345678901" puts "1234567890" in column 0 and 1 here; one without
            // digits gives 0.
            SetCellValueAsInteger(s, row, 1, taxNo.isEmpty() ? 0 : WifeCode(taxNo).toInt(), QStringLiteral("0"));
            SetCellValueAsString(s, row, 2, d.Name, text);
            SetCellValueAsString(s, row, 3, First(Digits(d.NewIC), 12), text);
            SetCellValueAsString(s, row, 4, First(UpperAlnum(d.OldIC), 12), text);
            SetCellValueAsString(s, row, 5, First(UpperAlnum(d.Passport), 12), text);
            SetCellValueAsString(s, row, 6, d.Nationality == u"MY" ? QString() : d.Nationality, text);
            SetCellValueAsFloat(s, row, 7, pcb);
            SetCellValueAsFloat(s, row, 8, cp38);
            SetCellValueAsString(s, row, 9, UnicodeFirst(d.Code, 10), text);
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("AFBQMY_IRB.xlsx"), data, FDocument.DetailCount());
}

} // namespace CP39
