/*
 * Names the text file and fills the workbook cell by cell. Counting rows from zero, the summary
 * takes rows 0 to 6, the titles row 7 and the employees the rows from 8 on. The employees are
 * written first, because the summary above them needs their totals.
 */
#include "Tax.CP39.PBBEMY.h"

#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

QString TExport_PBBEMY_Text::GetFileName() const
{
    return Format(QStringLiteral("PBBEMY_IRB_%s.txt"), { FDocument.Header().ID });
}

TExportFile TExport_PBBEMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    // The spreadsheet's text format: with it an identifier such as 0123456789 stays text and keeps
    // its leading zero.
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const char* titles[] = { "Tax Reference No | Numeric (11)", "Employee Name | Alphanumeric (60)",
        "Old IC No. | Alphanumeric (12)", "New IC No. | Alphanumeric (12)", "Passport No. | Alphanumeric (12)",
        "Country Code | Alpha (2)", "STD Amount | Numeric (8)", "CP38 Amount | Numeric (8)",
        "Employee No. | Alphanumeric (10)" };
    // The bound is the number of titles, and their order is that of the columns filled below; a
    // new column changes all three.
    for (int col = 0; col < 9; ++col)
        SetCellValueAsString(s, 7, col, QString::fromLatin1(titles[col]));

    TCP39Totals totals(WrittenExact);
    int row = 8;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            SetCellValueAsString(s, row, 0, EmployeeTaxNo(d), text);
            SetCellValueAsString(s, row, 1, UnicodeFirst(d.Name, 60));
            SetCellValueAsString(s, row, 2, First(UpperAlnum(d.OldIC), 12), text);
            SetCellValueAsString(s, row, 3, First(Digits(d.NewIC), 12), text);
            SetCellValueAsString(s, row, 4, First(UpperAlnum(d.Passport), 12), text);
            // A Malaysian's country code stays blank.
            if (d.Nationality != u"MY")
                SetCellValueAsString(s, row, 5, UnicodeFirst(d.Nationality, 2));
            // A zero amount leaves its cell empty instead of showing 0, in step with the summary,
            // which counts non-zero amounts.
            if (!pcb.IsZero())
                SetCellValueAsFloat(s, row, 6, pcb);
            if (!cp38.IsZero())
                SetCellValueAsFloat(s, row, 7, cp38);
            SetCellValueAsString(s, row, 8, UnicodeFirst(d.Code, 10), text);
            totals.Add(d);
            // The row moves on only when the record is complete, so it can fall behind i: if the
            // employee at i = 1 fails, the one at i = 2 goes to row 9.
            ++row;
        });
    }

    // The summary, from the totals of the rows written.
    SetCellValueAsString(s, 0, 0, QStringLiteral("LHDN Employer No. | Numeric (10)"));
    SetCellValueAsString(s, 0, 1, Last(Digits(h.TaxNo), 10), text);
    SetCellValueAsString(s, 1, 0, QStringLiteral("Year of Deduction |Numeric (4)"));
    // Year and month are written as strings, so that March stays 03.
    SetCellValueAsString(s, 1, 1, Format(QStringLiteral("%.4d"), { h.Year }));
    SetCellValueAsString(s, 2, 0, QStringLiteral("Month of Deduction | Numeric (2)"));
    SetCellValueAsString(s, 2, 1, Format(QStringLiteral("%.2d"), { h.Month }));
    SetCellValueAsString(s, 3, 0, QStringLiteral("Total STD Amount | Numeric (10)"));
    SetCellValueAsFloat(s, 3, 1, totals.PCB.Sum());
    SetCellValueAsString(s, 4, 0, QStringLiteral("Total STD Records | Numeric (5)"));
    SetCellValueAsInteger(s, 4, 1, totals.PCB.NonZero());
    SetCellValueAsString(s, 5, 0, QStringLiteral("Total CP38 Amount | Numeric (10)"));
    SetCellValueAsFloat(s, 5, 1, totals.CP38.Sum());
    SetCellValueAsString(s, 6, 0, QStringLiteral("Total CP38 Records | Numeric (5)"));
    SetCellValueAsInteger(s, 6, 1, totals.CP38.NonZero());

    // A refused file is not worth saving as a workbook: Finish then gets empty data.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("PBBEMYIRB.xlsx"), data, FDocument.DetailCount());
}

} // namespace CP39
