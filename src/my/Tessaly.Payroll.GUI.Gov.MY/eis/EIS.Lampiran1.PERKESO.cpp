/*
 * Writes the agency's schedule in two forms from the same document: fixed-width text and a
 * workbook. Both take the employer code from one helper and run each employee's work through the
 * log under the employee's name. The text form asks a virtual method for its file name, which lets
 * a derived bank format reuse the whole layout. The workbook form fills fixed title cells, then
 * the employees' rows, then a total row whose place depends on the number of employees.
 */
#include "EIS.Lampiran1.PERKESO.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using ContribCommon::PersonIdentity;

namespace EIS_Lampiran1 {

namespace {


// The employer code of both files: letters and digits of the header's Code,
// at most 12.
QString EmployerCode(const TLampiran1_Header& h)
{
    // Separators are dropped before the cut, so they take up none of the 12 places:
    // "AB-12345678901" becomes "AB1234567890".
    return First(UpperAlnum(h.Code), 12);
}

} // namespace

TExportFile TExport_PERKESO_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString code = EmployerCode(h);
    // A derived class that returns a name has it used as it stands. With an empty one, code AB123
    // and March 2024 give "[Caruman SIP] AB123 - 032024.txt".
    QString fileName = GetFileName();
    if (fileName.isEmpty())
        fileName = Format(QStringLiteral("[Caruman SIP] %s - %.2d%d.txt"), {code, h.Month, h.Year});
    const QString registration = UpperAlnum(h.RegisterNo);

    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // A foreign worker has no card: his passport identifies him.
            TFixedRecord r(223);
            // The widths must keep matching the declared length: 12 + 20 + 12 + 150 + 2 + 4 + 14 +
            // 8 + 1 = 223.
            r.Left(code, 12)
                .Left(registration, 20)
                .Left(PersonIdentity(d.NewIC, QString(), d.Passport), 12)
                .Left(d.Name, 150)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
                .SenZeroFilled(d.Total, 14, QStringLiteral("Total EIS"))
                .Blanks(8)
                .Blanks(1);
            text += r.Text() + kLineBreak;
        });
    }
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_PERKESO_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString code = EmployerCode(h);
    const QString fileName = Format(QStringLiteral("[Caruman SIP] %s - %.2d%d.xlsx"), {code, h.Month, h.Year});

    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    // Cells by zero-based row and column: C2 is row 1, column 2.
    SetCellValueAsString(s, 1, 2, QStringLiteral("PERTUBUHAN KESELAMATAN SOSIAL"));
    s.MergeCells(1, 2, 1, 3);
    SetCellValueAsString(s, 1, 5, QStringLiteral("Lampiran 1"));
    SetCellValueAsString(s, 2, 2, QStringLiteral("JADUAL CARUMAN BAGI SISTEM INSURANS PEKERJAAN (SIP)"));
    s.MergeCells(2, 2, 2, 3);
    SetCellValueAsString(s, 7, 1, QStringLiteral("NAMA MAJIKAN"));
    SetCellValueAsString(s, 7, 2, UnicodeUpperCase(h.CompanyName));
    s.MergeCells(7, 2, 7, 4);
    SetCellValueAsString(s, 8, 1, QStringLiteral("KOD MAJIKAN"));
    SetCellValueAsString(s, 8, 2, code);
    s.MergeCells(8, 2, 8, 4);
    SetCellValueAsString(s, 10, 0, QStringLiteral("BIL."));
    SetCellValueAsString(s, 10, 1, QStringLiteral("KOD MAJIKAN"));
    SetCellValueAsString(s, 10, 2, QStringLiteral("NAMA PEKERJA (Mengikut Kad Pengenalan)"));
    SetCellValueAsString(s, 10, 3, QStringLiteral("NAMA PEKERJA"));
    SetCellValueAsString(s, 10, 4, QStringLiteral("BULAN CARUM"));
    SetCellValueAsString(s, 10, 5, QStringLiteral("JUMLAH CARUMAN"));

    // Rows 0 to 10 belong to the titles. The loop moves row together with i, so employee i stays
    // on row 11 + i whatever happens in his step; with three employees the rows are 11 to 13 and
    // the total lands on row 14.
    int row = 11;
    TWrittenTotal contributions(WrittenExact);
    for (int i = 0; i < FDocument.DetailCount(); ++i, ++row) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The amount is checked before the first cell is set, so a throw here leaves the
            // employee's row untouched.
            const Currency total = NotNegative(d.Total, QStringLiteral("Total EIS"));
            // The first number present wins, in the order new card, old card, SOCSO number; with
            // none of them the cell is an empty string.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC)
                : IsPresent(d.OldIC)                     ? UpperAlnum(d.OldIC)
                : IsPresent(d.SOCSONo)                   ? UpperAlnum(d.SOCSONo)
                                                         : QString();
            SetCellValueAsInteger(s, row, 0, i + 1);
            SetCellValueAsString(s, row, 1, code);
            SetCellValueAsString(s, row, 2, First(identity, 12));
            SetCellValueAsString(s, row, 3, UnicodeFirst(UnicodeUpperCase(d.Name), 150));
            // March 2024 is the number 32024, shown as 032024.
            SetCellValueAsInteger(s, row, 4, int64_t(h.Month) * 10000 + h.Year, QStringLiteral("000000"));
            // The cell shows the value that Add returns, which ties the column to the sum written
            // below it.
            SetCellValueAsFloat(s, row, 5, contributions.Add(total));
        });
    }

    log.File([&] {
        SetCellValueAsString(s, row, 0, QStringLiteral("JUMLAH CARUMAN (RM)"));
        s.SetHorzAlign(row, 0, THorzAlign::Right);
        s.MergeCells(row, 0, row, 4);
        SetCellValueAsFloat(s, row, 5, contributions.Sum());
    });
    // The workbook is turned into bytes only when the log has not refused the export; otherwise
    // Finish receives empty data.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(fileName, data, FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
