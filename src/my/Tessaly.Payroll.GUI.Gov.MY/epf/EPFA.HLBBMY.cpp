/*
 * Fills three workbooks from the same document, one Execute for each layout. Each one writes its
 * fixed labels and titles at set positions, then one row per member through the log, and turns the
 * workbook into bytes only if the log has not refused the export. ConnectBIZ and ePayment put
 * company data above the member table, while ConnectFirst has the table alone. Rows and columns
 * count from 0. Amounts go in as numbers, without the cut to whole ringgit that the Form A text
 * makes.
 */
#include "EPFA.HLBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

namespace {

// Excel's number format for text. Digit strings such as "0123" carry it so that Excel goes on
// treating them as text, leading zero included, when someone edits the cell.
const QString kText = QStringLiteral("@");

} // namespace

// The sheet has company data in rows 1 to 7, the "RECORDS" caption in row 9, column titles in row
// 10 and members from row 11; row 8 stays empty.
TExportFile TExport_HLBBMY_ConnectBIZ::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    // The precision in "%.2d" pads with zeros to at least two digits, so 1 becomes "01". That is
    // why the code is kept as text and not as a number.
    const QString stateCode = Format(QStringLiteral("%.2d"), { StateCodeNumber(h.StateCode) });

    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    SetCellValueAsString(s, 0, 0, QStringLiteral("COMPANY INFO"));
    // Each company value stands twice, in columns B and C.
    const auto company = [&](int row, const char* label, const QString& value) {
        SetCellValueAsString(s, row, 0, QString::fromLatin1(label));
        SetCellValueAsString(s, row, 1, value, kText);
        SetCellValueAsString(s, row, 2, value, kText);
    };
    company(1, "Contact Person Name", UnicodeFirst(h.Attention, 40));
    company(2, "Contact Phone Number", First(Digits(h.Phone1), 20));
    company(3, "Employer EPF No", First(Digits(h.EPFNo), 19));
    // March 2025 gives "0325". The remainder is needed because "%.2d" sets a minimum width only
    // and would write the full year as 2025.
    company(4, "Contribution Mth & Yr (MMYY)", Format(QStringLiteral("%.2d%.2d"), { contributionMonth, contributionYear % 100 }));
    company(5, "State Code", stateCode);
    company(6, "Payment Indicator", h.PaymentIndicator);
    // The sequence number is an integer cell, so it is written apart from the lambda above, which
    // writes text; it too stands in both value columns.
    SetCellValueAsString(s, 7, 0, QStringLiteral("Sequence Number"));
    SetCellValueAsInteger(s, 7, 1, h.SeqNo);
    SetCellValueAsInteger(s, 7, 2, h.SeqNo);
    SetCellValueAsString(s, 9, 0, QStringLiteral("RECORDS"));
    const char* titles[] = { "Member EPF No", "Employee NRIC Prefix", "Employee NRIC No", "Employee Initial",
        "Employee Name", "Employer Amount", "Employee Amount", "Employee ID", "Employee Salary" };
    // The bound must equal the number of titles, and the column numbers in the member loop follow
    // their order.
    for (int col = 0; col < 9; ++col)
        SetCellValueAsString(s, 10, col, QString::fromLatin1(titles[col]));

    int row = 11;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Columns 1 and 3 have titles but get no value, so the columns after them must keep
            // their numbers.
            SetCellValueAsString(s, row, 0, First(Digits(d.EPFNo), 19), kText);
            SetCellValueAsString(s, row, 2, First(Digits(d.NewIC), 15), kText);
            SetCellValueAsString(s, row, 4, UnicodeFirst(d.Name, 40), kText);
            SetCellValueAsFloat(s, row, 5, NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")));
            SetCellValueAsFloat(s, row, 6, NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF")));
            SetCellValueAsString(s, row, 7, UnicodeFirst(d.Code, 20), kText);
            SetCellValueAsFloat(s, row, 8, NotNegative(d.Remuneration, QStringLiteral("Wages")));
            // The row advances only once all its cells are set. If a cell's value throws, the next
            // member reuses the same row and no gap appears.
            ++row;
        });
    }
    // A refused export passes empty bytes on, and the workbook is not saved at all.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("HLBBMY_ConnectBIZ_KWSP.xlsx"), data, FDocument.DetailCount());
}

// This layout has no company block, so the document's header is not read and the contribution
// month appears nowhere in the sheet. Titles stand in row 0 and members start in row 1. Member
// number, card number, name and code go in at full length, whereas the other two layouts cut them.
TExportFile TExport_HLBBMY_ConnectFirst::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const char* titles[] = { "Employee EPF Number", "Employee IC No", "Employee Name", "Employer Contribution",
        "Employee Contribution", "Employee Internal ID", "Employee Salary Amount" };
    for (int col = 0; col < 7; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));

    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            SetCellValueAsString(s, row, 0, Digits(d.EPFNo), kText);
            SetCellValueAsString(s, row, 1, Digits(d.NewIC), kText);
            SetCellValueAsString(s, row, 2, d.Name, kText);
            SetCellValueAsFloat(s, row, 3, NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")));
            SetCellValueAsFloat(s, row, 4, NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF")));
            SetCellValueAsString(s, row, 5, d.Code, kText);
            SetCellValueAsFloat(s, row, 6, NotNegative(d.Remuneration, QStringLiteral("Wages")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("HLBB_ConnectFirst.xlsx"), data, FDocument.DetailCount());
}

// Company data runs down rows 0 to 7 with the label in column 0 and the value in column 1. The
// member titles follow directly in row 8 and the members from row 9.
TExportFile TExport_HLBBMY_ePayment::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    const QString stateCode = Format(QStringLiteral("%.2d"), { StateCodeNumber(h.StateCode) });

    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const char* labels[] = { "Employer EPF Number", "Contribution Month", "Contribution Year", "State Code",
        "Contact Person Name", "Contact Phone Number", "Payment Indicator", "Sequence Number" };
    // The order of the labels fixes the rows that the eight calls below write to; moving a label
    // means moving its value as well.
    for (int row = 0; row < 8; ++row)
        SetCellValueAsString(s, row, 0, QString::fromLatin1(labels[row]));
    SetCellValueAsString(s, 0, 1, Digits(h.EPFNo), kText);
    // Month and year are separate integer cells here, so March 2025 is 3 and 2025, with no padding
    // and no shortened year.
    SetCellValueAsInteger(s, 1, 1, contributionMonth);
    SetCellValueAsInteger(s, 2, 1, contributionYear);
    SetCellValueAsString(s, 3, 1, stateCode, kText);
    SetCellValueAsString(s, 4, 1, h.Attention);
    SetCellValueAsString(s, 5, 1, Digits(h.Phone1), kText);
    SetCellValueAsString(s, 6, 1, h.PaymentIndicator);
    SetCellValueAsInteger(s, 7, 1, h.SeqNo);
    const char* titles[] = { "Member EPF Number", "Employee IC No", "Employee Name", "Employee Internal ID",
        "Employer Contribution", "Member Contribution", "Member Wages" };
    for (int col = 0; col < 7; ++col)
        SetCellValueAsString(s, 8, col, QString::fromLatin1(titles[col]));

    int row = 9;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The member number is cut to 11 digits in this layout, against 19 in ConnectBIZ.
            SetCellValueAsString(s, row, 0, First(Digits(d.EPFNo), 11), kText);
            SetCellValueAsString(s, row, 1, First(Digits(d.NewIC), 15), kText);
            SetCellValueAsString(s, row, 2, UnicodeFirst(d.Name, 40));
            SetCellValueAsString(s, row, 3, UnicodeFirst(d.Code, 20), kText);
            SetCellValueAsFloat(s, row, 4, NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")));
            SetCellValueAsFloat(s, row, 5, NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF")));
            SetCellValueAsFloat(s, row, 6, NotNegative(d.Remuneration, QStringLiteral("Wages")));
            // Raised last, for the same reason as in ConnectBIZ: an unfinished row is written over
            // by the next member.
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(QStringLiteral("HLBBMY_ePayment_KWSP.xlsx"), data, FDocument.DetailCount());
}

} // namespace EPFA
