/*
 * Builds three workbooks for one bank, which differ in what stands above the members and in how
 * values are cut. ConnectBIZ and ePayment open with a block of employer particulars, while
 * ConnectFirst starts with its titles. After that the path is the same: a row counter starts below
 * the titles, log.Detail fills one row per member, and the bytes are saved and passed to
 * log.Finish. The column order is part of each layout and is not shared between them.
 */
#include "SOCSO8A.HLBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using ContribCommon::StaffIdentity;

namespace SOCSO8A {

namespace {

// Excel's text format, so that a number such as 0123 keeps its leading zero even when the cell is
// edited by hand.
const QString kText = QStringLiteral("@");

} // namespace

TExportFile TExport_HLBBMY_ConnectBIZ::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    SetCellValueAsString(s, 0, 0, QStringLiteral("COMPANY INFO"));
    // Each company value stands twice, in columns B and C.
    const auto company = [&](int row, const char* label, const QString& value) {
        SetCellValueAsString(s, row, 0, QString::fromLatin1(label));
        SetCellValueAsString(s, row, 1, value, kText);
        SetCellValueAsString(s, row, 2, value, kText);
    };
    company(1, "Employer SOCSO No", First(UpperAlnum(h.EmployerSOCSONo(TSOCSONoForm::ByPeriod)), 12));
    // Month and year share one text value: month 3 of 2005 gives "0305", the padding keeping both
    // zeros.
    company(2, "Contribution Mth & Yr (MMYY)", Format(QStringLiteral("%.2d%.2d"), { h.Month, h.Year % 100 }));
    company(3, "State Code", UnicodeFirst(h.StateCode, 2));
    company(4, "SOCSO File Type", QStringLiteral("8A"));
    SetCellValueAsString(s, 6, 0, QStringLiteral("RECORDS"));
    const char* titles[] = { "Member SOCSO No", "Employee NRIC Prefix", "Employee NRIC No", "Employee Name", "Contribution Amount" };
    // Row 5 stays empty between the company block and the "RECORDS" heading in row 6, so the
    // titles stand in row 7 and the members start in row 8.
    for (int col = 0; col < 5; ++col)
        SetCellValueAsString(s, 7, col, QString::fromLatin1(titles[col]));

    int row = 8;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString identity = StaffIdentity(d.NewIC, d.SOCSONo, d.Passport);
            SetCellValueAsString(s, row, 0, First(UpperAlnum(d.SOCSONo), 10), kText);
            // Column 1, the NRIC prefix, has a title but is left empty for the members; the whole
            // identity goes here, up to 15 characters.
            SetCellValueAsString(s, row, 2, First(identity, 15), kText);
            SetCellValueAsString(s, row, 3, UnicodeFirst(d.Name, 50), kText);
            SetCellValueAsFloat(s, row, 4, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            // The counter moves once the row is complete, so a member that raises before this
            // leaves no gap: the next one writes over the same cells.
            ++row;
        });
    }
    // A refused file is never serialised; Finish then gets empty bytes, but still the full number
    // of members in the document.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("HLBBMY_ConnectBIZ_SOCSO.xlsx"), data, FDocument.DetailCount());
}

// The plainest of the three layouts: no employer or month appears in it, and the titles stand in
// row 0.
TExportFile TExport_HLBBMY_ConnectFirst::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const char* titles[] = { "Employee SOCSO Number", "Employee IC No", "Employee Name", "Contribution Amount" };
    for (int col = 0; col < 4; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Number, card and name are written without a length limit here, whereas the other two
            // layouts cut them.
            SetCellValueAsString(s, row, 0, UpperAlnum(d.SOCSONo), kText);
            SetCellValueAsString(s, row, 1, Digits(d.NewIC), kText);
            SetCellValueAsString(s, row, 2, d.Name);
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("HLBBMY_ConnectFirst_SOCSO.xlsx"), data, FDocument.DetailCount());
}

// Rows 0 to 4 pair a label in column A with a value in column B, row 5 holds the titles and the
// members follow from row 6.
TExportFile TExport_HLBBMY_ePayment::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    // The employer number of the month: the old form had nine characters.
    const QString employer = First(UpperAlnum(h.EmployerSOCSONo(TSOCSONoForm::ByPeriod)), IsNewSOCSONoPeriod(h.Year, h.Month) ? 12 : 9);
    SetCellValueAsString(s, 0, 0, QStringLiteral("Employer SOCSO Number"));
    SetCellValueAsString(s, 0, 1, employer, kText);
    SetCellValueAsString(s, 1, 0, QStringLiteral("Contribution Month"));
    // Month and year are separate numeric cells here, unlike the single MMYY text of ConnectBIZ.
    SetCellValueAsInteger(s, 1, 1, h.Month);
    SetCellValueAsString(s, 2, 0, QStringLiteral("Contribution Year"));
    SetCellValueAsInteger(s, 2, 1, h.Year);
    SetCellValueAsString(s, 3, 0, QStringLiteral("State Code"));
    SetCellValueAsString(s, 3, 1, h.StateCode, kText);
    SetCellValueAsString(s, 4, 0, QStringLiteral("SOCSO File Type"));
    SetCellValueAsString(s, 4, 1, QStringLiteral("8A"));
    const char* titles[] = { "Employee Name", "Employee IC No", "Member SOCSO No", "Contribution Amount" };
    for (int col = 0; col < 4; ++col)
        SetCellValueAsString(s, 5, col, QString::fromLatin1(titles[col]));
    int row = 6;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            SetCellValueAsString(s, row, 0, UnicodeFirst(d.Name, 45));
            SetCellValueAsString(s, row, 1, First(Digits(d.NewIC), 12), kText);
            // The member's number is cut to 9 characters here but to 10 in ConnectBIZ, so the two
            // limits cannot be merged.
            SetCellValueAsString(s, row, 2, First(UpperAlnum(d.SOCSONo), 9), kText);
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("HLBBMY_ePayment_SOCSO.xlsx"), data, FDocument.DetailCount());
}

} // namespace SOCSO8A
