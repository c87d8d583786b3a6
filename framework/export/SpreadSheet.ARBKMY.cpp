/*
 * Builds an empty payment workbook: a guide sheet without cells, followed by payment sheets that
 * hold titles and no data. New renames the sheet a workbook starts with, has PaymentSheet append
 * the sheets that share one frame, and lays out the zakat sheet itself because its heading block
 * is longer. Sheets are appended in the order of TSheet, so the enum's values serve as indexes
 * into the workbook that the caller receives and owns.
 */
#include "SpreadSheet.ARBKMY.h"

#include <QtCore/QStringList>

namespace {

// The frame of the payment sheets: "." above and below the title, the column
// titles in the row under it.
void PaymentSheet(TWorkbook& book, const QString& name, const QString& title, const QStringList& headings)
{
    TWorksheet& s = book.AddSheet(name);
    // The sheet just added has the last index. Each call moves the active sheet on, so a writer
    // filling another sheet has to call SetActiveSheet after New.
    book.SetActiveSheet(book.SheetCount() - 1);
    s.SetString(0, 0, QStringLiteral("."));
    s.SetString(1, 0, title);
    s.SetString(2, 0, QStringLiteral("."));
    // Row index 3 lies just above DataRow (4); the eleven titles of SALARY, for example, fill A4
    // to K4.
    for (int col = 0; col < headings.size(); ++col)
        s.SetString(3, col, headings[col]);
}

} // namespace

std::unique_ptr<TWorkbook> TSpreadSheet_AmAccessBiz::New()
{
    auto book = std::make_unique<TWorkbook>();
    // The workbook already has one sheet, so that one is renamed. Adding a guide sheet instead
    // would move Salary from index 1 to 2 and put TSheet out of step.
    book->Sheet(0).SetName(QStringLiteral("GUIDE"));
    PaymentSheet(*book, QStringLiteral("SALARY"), QStringLiteral("SALARY"),
        { QStringLiteral("Transfer Mode"), QStringLiteral("Recipient Bank Code"), QStringLiteral("Recipient Account Number"),
            QStringLiteral("Recipient Name"), QStringLiteral("Transfer Amount (MYR)"), QStringLiteral("Recipient Reference"),
            QStringLiteral("Other Payment Details"), QStringLiteral("Recipient Resident Status"),
            QStringLiteral("Administrative / Purpose Code"), QStringLiteral("Relationship"), QStringLiteral("FEA Approval ID") });
    PaymentSheet(*book, QStringLiteral("EPF(KWSP)"),
        QStringLiteral("Employees Provident Fund (Kumpulan Wang Simpanan Pekerja) - Form A"),
        { QStringLiteral("Employee EPF Number"), QStringLiteral("Employee NRIC Number"), QStringLiteral("Employee Name"),
            QStringLiteral("Employer Contribution (MYR)"), QStringLiteral("Employee Contibution (MYR)"),
            QStringLiteral("Employee Salary Amount (MYR)"), QStringLiteral("Employee Internal Staff ID") });
    // Two blanks after "Pekerja) -", as the bank's template has them.
    PaymentSheet(*book, QStringLiteral("EPF(KWSP)-Others"),
        QStringLiteral("Employees Provident Fund (Kumpulan Wang Simpanan Pekerja) -  Form F, Dividend Loss, Late Payment "
                       "Charge, Other Charges, Self Employed"),
        { QStringLiteral("Employer/Member Name"), QStringLiteral("Payment/Contribution Amount (MYR)"),
            QStringLiteral("Member NRIC Number"), QStringLiteral("EPF Member ID"), QStringLiteral("Reference Number") });
    PaymentSheet(*book, QStringLiteral("SOCSO(PERKESO)"), QStringLiteral("SOCSO (PERKESO)"),
        { QStringLiteral("Employee NRIC Number /Passport Number"), QStringLiteral("Employee SOCSO Number"),
            QStringLiteral("Employee Name"), QStringLiteral("Contribution (MYR)") });
    // Differs from the SOCSO list only in the first title, where the blank follows the slash
    // instead of preceding it, so one list cannot serve both sheets.
    PaymentSheet(*book, QStringLiteral("EIS(SIP)"), QStringLiteral("Employment Insurance System (EIS)"),
        { QStringLiteral("Employee NRIC Number/ Passport Number"), QStringLiteral("Employee SOCSO Number"),
            QStringLiteral("Employee Name"), QStringLiteral("Contribution (MYR)") });
    PaymentSheet(*book, QStringLiteral("IRB(LHDN)"), QStringLiteral("IRB (Lembaga Hasil Dalam Negeri)"),
        { QStringLiteral("Employee Tax Number"), QStringLiteral("Wife Code"), QStringLiteral("Employee Name"),
            QStringLiteral("Employee NRIC Number"), QStringLiteral("Passport Number"), QStringLiteral("Country Code"),
            QStringLiteral("PCB Amount (MYR)"), QStringLiteral("CP38 AMount (MYR)"), QStringLiteral("Employee ID") });

    // The zakat sheet names the employer above its column titles; the values
    // go in column B of those rows.
    TWorksheet& z = book->AddSheet(QStringLiteral("ZAKAT"));
    book->SetActiveSheet(book->SheetCount() - 1);
    z.SetString(0, 0, QStringLiteral("."));
    z.SetString(1, 0, QStringLiteral("ZAKAT"));
    z.SetString(2, 0, QStringLiteral("."));
    z.SetString(3, 0, QStringLiteral("ZAKAT Employer Reference Number"));
    z.SetString(4, 0, QStringLiteral("Employer Name"));
    z.SetString(5, 0, QStringLiteral("."));
    // The employer rows push the column titles down to row index 6, so employee rows start at
    // index 7. DataRow (4) is the Employer Name row on this sheet.
    z.SetString(6, 0, QStringLiteral("Employee NRIC Number"));
    z.SetString(6, 1, QStringLiteral("Employee Name"));
    z.SetString(6, 2, QStringLiteral("Contribution (MYR)"));
    return book;
}
