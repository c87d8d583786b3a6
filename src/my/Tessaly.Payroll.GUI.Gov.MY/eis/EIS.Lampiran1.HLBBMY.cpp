/*
 * Writes two workbook layouts from the same Lampiran 1 document: one with a block of company
 * values above its records, the other a plain table under one title row. Both build the sheet from
 * nothing, advance the row only after a detail's last cell, and save the book only when the log
 * holds no refusal. The file names put the year before the month, so 2024 and month 3 end in
 * "202403".
 */
#include "EIS.Lampiran1.HLBBMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EIS_Lampiran1 {

namespace {

// The text format for both layouts, so that numbers made of digits keep their leading zeros.
const QString kText = QStringLiteral("@");

} // namespace

TExportFile TExport_HLBBMY_ConnectBIZ::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString fileName = Format(QStringLiteral("HLBBMY_ConnectBIZ_EIS_%.4d%.2d.xlsx"), { h.Year, h.Month });
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    SetCellValueAsString(s, 0, 0, QStringLiteral("COMPANY INFO"));
    // Each company value stands twice, in columns B and C.
    const auto company = [&](int row, const char* label, const QString& value, const QString& format) {
        SetCellValueAsString(s, row, 0, QString::fromLatin1(label));
        SetCellValueAsString(s, row, 1, value, format);
        SetCellValueAsString(s, row, 2, value, format);
    };
    company(1, "Employer SOCSO No", First(UpperAlnum(h.Code), 12), kText);
    // Month 3 of 2024 gives "0324"; without the text format the leading zero could be lost on
    // editing.
    company(2, "Contribution Mth & Yr (MMYY)", Format(QStringLiteral("%.2d%.2d"), { h.Month, h.Year % 100 }), kText);
    company(3, "State Code", h.StateCode, kText);
    company(4, "SOCSO File Type", QStringLiteral("EIS"), QString());
    SetCellValueAsString(s, 6, 0, QStringLiteral("RECORDS"));
    const char* titles[] = { "Member SOCSO No", "Employee NRIC Prefix", "Employee NRIC No", "Employee Name", "Contribution Amount" };
    for (int col = 0; col < 5; ++col)
        SetCellValueAsString(s, 7, col, QString::fromLatin1(titles[col]));

    // Rows 1 to 4 hold the company values, row 5 stays empty, row 6 has the section's heading and
    // row 7 the titles, so the records start at 8. Adding a company line means moving all of
    // these.
    int row = 8;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            SetCellValueAsString(s, row, 0, First(UpperAlnum(d.SOCSONo), 10), kText);
            // Nothing is written to column 1, the prefix, so the number goes to column 2 under its
            // own title.
            SetCellValueAsString(s, row, 2, First(Digits(d.NewIC), 15), kText);
            SetCellValueAsString(s, row, 3, UnicodeFirst(d.Name, 50), kText);
            // The amount is checked after the texts are written. If it is refused, row stays put
            // and the next detail writes over those cells.
            SetCellValueAsFloat(s, row, 4, NotNegative(d.Total, QStringLiteral("Total EIS")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(fileName, data, FDocument.DetailCount());
}

TExportFile TExport_HLBBMY_ConnectFirst::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QString fileName = Format(QStringLiteral("HLBB_ConnectFirst_EIS_%.4d%.2d.xlsx"), { h.Year, h.Month });
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const char* titles[] = { "Member SOCSO No.", "Employee NRIC No.", "Employee Name", "Contribution Amount" };
    for (int col = 0; col < 4; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The limits differ from the other layout's: 12, 12 and 60 characters here against 10,
            // 15 and 50 there, so the two loops cannot simply be shared.
            SetCellValueAsString(s, row, 0, First(UpperAlnum(d.SOCSONo), 12), kText);
            SetCellValueAsString(s, row, 1, First(Digits(d.NewIC), 12), kText);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 60), kText);
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Total, QStringLiteral("Total EIS")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(fileName, data, FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
