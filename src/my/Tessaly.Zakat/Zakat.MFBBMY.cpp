/*
 * Creates a new workbook with a heading row and one row per employee, written through the checked
 * cell setters of the base class. The log guards each employee's row, and Finish turns log and
 * book into the result.
 */
#include "Zakat.MFBBMY.h"

#include "Export.Text.h"
#include "HR.Common.h"

using namespace ExportText;

namespace Zakat {

namespace {

// A type other than 1 or 2 gives an empty code, and the cell then stays untouched.
QString BizSmartZakatType(int type)
{
    return type == 1 ? QStringLiteral("010") : type == 2 ? QStringLiteral("050") : QString();
}

} // namespace

TExportFile TExport_MFBBMY_BizSmart_Excel::Execute()
{
    const TZakatFormat_Header& h = FDocument.Header();
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& sheet = book.ActiveSheet();
    // The position of a heading is its column index, and the fixed column numbers in the employee
    // rows depend on it: "Amount" is the 17th, column 16.
    const char* const headings[] = {"Zakat Type Code", "Applicant Name", "Applicant New IC No", "Applicant Old IC No",
        "Applicant Business Registration Number", "Applicant Others", "Address 1", "Address 2", "Address 3", "Address 4",
        "Address 5", "Postcode", "Mobile Phone No", "Email Address 1", "Email Address 2", "Payment Year", "Amount"};
    // The bound must equal the number of headings; a larger one would read past the array.
    for (int c = 0; c < 17; ++c)
        SetCellValueAsString(sheet, 0, c, QString::fromLatin1(headings[c]));
    // Padded to four digits, so 2021 stays "2021" and 5 would become "0005". It is the same for
    // all rows and is therefore made once.
    const QString payYear = QStringLiteral("%1").arg(h.PayYear, 4, 10, QLatin1Char('0'));
    TExportLog log = ZakatText::NewLog();
    // Row 0 holds the headings.
    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TZakatFormat_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // One identity, the first given of the new IC, the old IC and the
            // passport; a value of blanks counts as given.
            const bool newIC = !d.NewIC.isEmpty();
            const bool oldIC = !newIC && !d.OldIC.isEmpty();
            // Each flag excludes the ones before it, so at most one of columns 2, 3 and 5 is
            // filled. With an old IC and a passport but no new IC, only column 3 is.
            const bool passport = !newIC && !oldIC && !d.Passport.isEmpty();
            // The amount comes first although its column is last, so it is checked before the
            // row's text is written.
            SetCellValueAsFloat(sheet, row, 16, d.Amount);
            SetCellValueAsString(sheet, row, 0, BizSmartZakatType(d.ZakatType), text);
            SetCellValueAsString(sheet, row, 1, ZakatCellFirst(d.Name, 50), text);
            SetCellValueAsString(sheet, row, 2, newIC ? Digits(d.NewIC).left(12) : QString(), text);
            SetCellValueAsString(sheet, row, 3, oldIC ? UpperAlnum(d.OldIC).left(8) : QString(), text);
            SetCellValueAsString(sheet, row, 5, passport ? UpperAlnum(d.Passport).left(20) : QString(), text);
            SetCellValueAsString(sheet, row, 6, ZakatCellFirst(d.Address1, 50), text);
            SetCellValueAsString(sheet, row, 7, ZakatCellFirst(d.Address2, 50), text);
            SetCellValueAsString(sheet, row, 8, ZakatCellFirst(d.Address3, 50), text);
            SetCellValueAsString(sheet, row, 9, ZakatCellFirst(d.Address4, 50), text);
            SetCellValueAsString(sheet, row, 11, ZakatCellFirst(d.Postcode, 50), text);
            // The country code goes before the cut; otherwise it would use up some of the 12
            // places.
            SetCellValueAsString(sheet, row, 12, RemoveMobileCountryCode(d.Mobile).left(12), text);
            SetCellValueAsString(sheet, row, 15, payYear, text);
            ++row;
        });
    }
    return Finish(log, book, QStringLiteral("MFBBMY_BizSmart_Zakat.xlsx"), FDocument.DetailCount());
}

} // namespace Zakat
