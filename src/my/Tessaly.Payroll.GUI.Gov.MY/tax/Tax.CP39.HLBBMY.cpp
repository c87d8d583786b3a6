/*
 * Writes four layouts from the same CP39 document: two text files without header or totals, and
 * two workbooks. The text writers share the restricted name in EPaymentName, while the workbooks
 * take the name as stored. The helpers at the top settle the country and wife code so that the
 * writers using them agree. Every writer runs an employee's work inside log.DetailOrFailed and
 * appends the line, or moves to the next row, as the last step. An employee who fails therefore
 * leaves no line and no gap.
 */
#include "Tax.CP39.HLBBMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

namespace {

// The bank's name rule of the ePayment files: upper case, then only blanks,
// & ' ( ) - . / @, digits and the letters A to Z; the first 60 characters.
QString EPaymentName(const QString& name)
{
    // Characters are filtered before the cut, so a dropped one does not use up any of the 60
    // places: "Ali, bin Abu*" becomes "ALI BIN ABU".
    QString r;
    for (QChar ch : UpperCase(name))
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || QStringView(u" &'()-./@").contains(ch))
            r.append(ch);
    return r.left(60);
}

QString NationalityUnlessMY(const QString& nationality)
{
    // Local employees are shown by an empty country; other codes pass through unchanged.
    return nationality == u"MY" ? QString() : nationality;
}

// The wife code as a number: 0 when the tax number has no digits.
int64_t WifeCodeNumber(const QString& taxNo)
{
    // The empty case is decided here, before the last digit is read and converted.
    return taxNo.isEmpty() ? 0 : WifeCode(taxNo).toInt();
}

} // namespace

TExportFile TExport_HLBBMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            // The field widths match those of LHDNDetail and also add up to 136. It is built
            // separately because the name goes through EPaymentName before it is cut and padded.
            TFixedRecord r(136);
            r.Add(QStringLiteral("D"))
                .ZeroPadded(EmployeeTaxNo(d), 11)
                .Left(EPaymentName(d.Name), 60)
                .Left(UpperAlnum(d.OldIC), 12)
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.Passport), 12)
                .Left(NationalityUnlessMY(d.Nationality), 2)
                .SenZeroFilled(d.PCBAmount, 8, QStringLiteral("PCB"))
                .SenZeroFilled(d.CP38Amount, 8, QStringLiteral("CP38"))
                .Left(d.Code, 10);
            // The text grows only after the whole record is complete, so a field that does not fit
            // leaves nothing of this employee in the file.
            text += r.Text() + kLineBreak;
        });
    }
    return log.Finish(Format(QStringLiteral("HLBBMY_ePayment_IRB_%s.txt"), { FDocument.Header().ID }), ToAnsi(text),
        FDocument.DetailCount());
}

TExportFile TExport_HLBBMY_CommaDelimited::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            // Unlike the fixed-length record, this one writes plain numbers with no field width to
            // check them, so the amounts go through PCB and CP38 to stop negative ones.
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            const QString taxNo = EmployeeTaxNo(d);
            // No field may keep a comma (the employee code may hold one):
            // the bank would read one field more.
            TDelimitedRecord r(u',', 11);
            // Amounts are whole sen without padding or a decimal point: 1,234.50 is written as
            // 123450. Number and wife code are separate fields here, where the fixed-length file
            // keeps them together in 11 digits.
            r.Set(1, QStringLiteral("D"))
                .Set(2, WithoutWifeCode(taxNo))
                .Set(3, WifeCode(taxNo))
                .Set(4, EPaymentName(d.Name))
                .Set(5, UpperAlnum(d.OldIC), 12)
                .Set(6, Digits(d.NewIC), 12)
                .Set(7, UpperAlnum(d.Passport), 12)
                .Set(8, NationalityUnlessMY(d.Nationality), 2)
                .Set(9, QString::number(Sen(pcb)))
                .Set(10, QString::number(Sen(cp38)))
                .Set(11, d.Code, 10);
            // chopped(1) takes the last character off the record's text before the line break is
            // added. This relies on the text ending in a delimiter after field 11; if that
            // changed, the employee code would lose a character.
            text += r.Text().chopped(1) + kLineBreak;
        });
    }
    return log.Finish(Format(QStringLiteral("HLBBMY_ePayment_IRB_%s.csv"), { FDocument.Header().ID }), ToAnsi(text),
        FDocument.DetailCount());
}

TExportFile TExport_HLBBMY_ConnectBIZ::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    // The block above the list sits at fixed cells, counted from 0: index 1, 1 is cell B2 and
    // index 2, 1 is B3.
    SetCellValueAsString(s, 1, 1, QStringLiteral("Employer Tax Number"));
    SetCellValueAsString(s, 2, 0, QStringLiteral("No. E"));
    // This takes the first 11 digits, unfilled, whereas EmployerNo takes the last 10 and fills
    // them with zeros; the two are not interchangeable.
    SetCellValueAsString(s, 2, 1, Digits(h.TaxNo).left(11), text);
    SetCellValueAsString(s, 1, 3, QStringLiteral("Month"));
    SetCellValueAsInteger(s, 1, 4, h.Month);
    SetCellValueAsString(s, 1, 5, QStringLiteral("Year"));
    SetCellValueAsInteger(s, 1, 6, h.Year);
    const char* titles[] = { "Bil", "Employee Tax Number", "Wife Code", "Employee Name", "New IC No.", "Old IC No.",
        "Passport No.", "Country Code", "PCB Amount", "CP38 Amount", "Staff No." };
    // Index 11 is the sheet's row 12, so the employees start in row 13.
    for (int col = 0; col < 11; ++col)
        SetCellValueAsString(s, 11, col, QString::fromLatin1(titles[col]));

    int row = 12;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            // The checks come before the first cell, because cells already set would stay in the
            // sheet if the employee failed later.
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            const QString taxNo = EmployeeTaxNo(d);
            // The employee's cells start at column 1, one to the right of the same fields in the
            // Connect First sheet. The text format "@" keeps leading zeros in numbers such as
            // "0123456789".
            SetCellValueAsString(s, row, 1, WithoutWifeCode(taxNo), text);
            SetCellValueAsInteger(s, row, 2, WifeCodeNumber(taxNo), QStringLiteral("0"));
            SetCellValueAsString(s, row, 3, UnicodeFirst(d.Name, 60), text);
            SetCellValueAsString(s, row, 4, First(Digits(d.NewIC), 12), text);
            SetCellValueAsString(s, row, 5, First(UpperAlnum(d.OldIC), 12), text);
            SetCellValueAsString(s, row, 6, First(UpperAlnum(d.Passport), 12), text);
            SetCellValueAsString(s, row, 7, UnicodeFirst(NationalityUnlessMY(d.Nationality), 2), text);
            SetCellValueAsFloat(s, row, 8, pcb);
            SetCellValueAsFloat(s, row, 9, cp38);
            SetCellValueAsString(s, row, 10, UnicodeFirst(d.Code, 10), text);
            // The row advances last, so the next employee takes over the row of one who failed.
            ++row;
        });
    }
    // The workbook is turned into bytes only when the log has not refused the export; Finish gets
    // empty data otherwise.
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(Format(QStringLiteral("HLBBMY_ConnectBIZ_IRB_%s.xlsx"), { h.ID }), data, FDocument.DetailCount());
}

TExportFile TExport_HLBBMY_ConnectFirst::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString text = QStringLiteral("@");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const char* titles[] = { "Employee Tax Number", "Wife Code", "Employee Name", "Employee IC No", "Employee IC No Old",
        "Passport No.", "Country Code", "PCB Amount", "CP38 Amount", "Employee Internal ID" };
    // The titles are in the very first row here, with no employer block above them.
    for (int col = 0; col < 10; ++col)
        SetCellValueAsString(s, 0, col, QString::fromLatin1(titles[col]));

    int row = 1;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const Currency pcb = PCB(d);
            const Currency cp38 = CP38(d);
            const QString taxNo = EmployeeTaxNo(d);
            SetCellValueAsString(s, row, 0, WithoutWifeCode(taxNo), text);
            SetCellValueAsInteger(s, row, 1, WifeCodeNumber(taxNo), QStringLiteral("0"));
            // Texts go in at full length in this sheet, without the cuts to 60, 12 and 10
            // characters used for Connect BIZ.
            SetCellValueAsString(s, row, 2, d.Name, text);
            SetCellValueAsString(s, row, 3, Digits(d.NewIC), text);
            SetCellValueAsString(s, row, 4, UpperAlnum(d.OldIC), text);
            SetCellValueAsString(s, row, 5, UpperAlnum(d.Passport), text);
            // The country is written as stored, so "MY" appears here, while the bank's other three
            // layouts leave it empty.
            SetCellValueAsString(s, row, 6, d.Nationality, text);
            SetCellValueAsFloat(s, row, 7, pcb);
            SetCellValueAsFloat(s, row, 8, cp38);
            // The employee code is reduced to upper-case letters and digits only in this layout.
            SetCellValueAsString(s, row, 9, UpperAlnum(d.Code), text);
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(Format(QStringLiteral("HLBB_ConnectFirst_IRB_%s.xlsx"), { FDocument.Header().ID }), data,
        FDocument.DetailCount());
}

} // namespace CP39
