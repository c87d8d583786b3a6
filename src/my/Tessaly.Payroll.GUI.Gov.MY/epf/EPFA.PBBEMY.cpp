/*
 * Produces the same contribution data in two forms. The text writer only fills in a TFormALayout
 * and leaves the records to WriteFormA. The workbook writer fills one sheet itself: label and
 * value pairs for the employer in rows 0 to 7, two heading rows, then one row per member from row
 * 10. Its log decides at the end whether the workbook is saved at all.
 */
#include "EPFA.PBBEMY.h"

#include "EPFA.FormA.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EPFA {

TExportFile TExport_PBBEMY_Text::Execute()
{
    // Settings not assigned here keep the defaults of TFormALayout, so a change to those defaults
    // also reaches this file.
    TFormALayout layout;
    layout.InterfaceCode = QStringLiteral("04");
    layout.Identity = TFormALayout::TIdentity::NewICOnly;
    layout.Fill181 = true;
    layout.TrailerLineEnd = true;
    const TA_Header& h = FDocument.Header();
    // A process date of 15 March 2024 with indicator N and sequence number 1 gives
    // PBB_FormA20240315_N_01.txt.
    return WriteFormA(FDocument, layout,
        Format(QStringLiteral("PBB_FormA%s_%s_%.2d.txt"), { DateDigits(h.ProcessDate, u"yyyymmdd"), h.PaymentIndicator, h.SeqNo }));
}

TExportFile TExport_PBBEMY_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    // The spreadsheet text format. Excel keeps only 15 significant digits of a number and drops
    // leading zeros, which would spoil account-like values of up to 19 digits.
    const QString text = QStringLiteral("@");

    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    // The labels name the bank's field and its kind after a bar.
    SetCellValueAsString(s, 0, 0, QStringLiteral("EPF Employer Number | Numeric (19)"));
    SetCellValueAsString(s, 0, 1, First(Digits(h.EPFNo), 19), text);
    SetCellValueAsString(s, 1, 0, QStringLiteral("Contribution Month (MMYYYY) | Numeric (6)"));
    // March 2024 becomes 032024; the text format keeps the leading zero.
    SetCellValueAsString(s, 1, 1, Format(QStringLiteral("%.2d%.4d"), { contributionMonth, contributionYear }), text);
    SetCellValueAsString(s, 2, 0, QStringLiteral("State Code | Numeric (3)"));
    SetCellValueAsString(s, 2, 1, UnicodeFirst(h.StateCode, 3));
    SetCellValueAsString(s, 3, 0, QStringLiteral("Contact Person Name | Alphanumeric (40)"));
    SetCellValueAsString(s, 3, 1, UnicodeFirst(h.OfficerName, 40));
    SetCellValueAsString(s, 4, 0, QStringLiteral("Contact Person Number | Alphanumeric (20)"));
    SetCellValueAsString(s, 4, 1, First(Digits(h.OfficerPhone), 20), text);
    SetCellValueAsString(s, 5, 0, QStringLiteral("New or Supplementary Payment Indicator (N/S) | Alpha (1)"));
    SetCellValueAsString(s, 5, 1, UnicodeFirst(h.PaymentIndicator, 1));
    SetCellValueAsString(s, 6, 0, QStringLiteral("Sequence Number (00-99) | Numeric (2)"));
    SetCellValueAsString(s, 6, 1, Format(QStringLiteral("%.2d"), { h.SeqNo }), text);
    SetCellValueAsString(s, 7, 0, QStringLiteral("Test File (Y/N) | Alpha (1)"));
    SetCellValueAsString(s, 7, 1, h.TestingMode);
    // Titles and kinds are parallel arrays whose order must match columns 0 to 6 written for each
    // member below.
    const char* titles[] = { "Member EPF Number", "Employee IC Number", "Employee Name", "Employee Staff ID",
        "Employer Contribution", "Member Contribution", "Member Wages" };
    const char* kinds[] = { "Numeric (19)", "Alphanumeric (15)", "Alphanumeric (80)", "Alphanumeric (20)",
        "Numeric (15, 2)", "Numeric (15, 2)", "Numeric (15, 2)" };
    for (int col = 0; col < 7; ++col) {
        SetCellValueAsString(s, 8, col, QString::fromLatin1(titles[col]));
        SetCellValueAsString(s, 9, col, QString::fromLatin1(kinds[col]));
    }

    int row = 10;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // A new IC that is filled in wins over the old one. The old IC keeps its letters,
            // whereas the new IC is reduced to digits.
            const QString identity = !d.NewIC.isEmpty() ? Digits(d.NewIC) : !d.OldIC.isEmpty() ? UpperAlnum(d.OldIC) : QString();
            SetCellValueAsString(s, row, 0, First(Digits(d.EPFNo), 19), text);
            SetCellValueAsString(s, row, 1, First(identity, 15), text);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 80));
            SetCellValueAsString(s, row, 3, UnicodeFirst(d.Code, 20));
            SetCellValueAsFloat(s, row, 4, NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")));
            SetCellValueAsFloat(s, row, 5, NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF")));
            SetCellValueAsFloat(s, row, 6, NotNegative(d.Remuneration, QStringLiteral("Wages")));
            // Advanced last, so a member whose callback stops at an amount does not use up a row,
            // and the next member writes over it.
            ++row;
        });
    }
    // A refused export passes empty data to Finish and skips building the workbook's bytes.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("PBBEMY_EPF.xlsx"), data, FDocument.DetailCount());
}

} // namespace EPFA
