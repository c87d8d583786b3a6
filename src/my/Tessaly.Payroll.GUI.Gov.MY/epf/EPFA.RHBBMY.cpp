/*
 * Three writers turn the same document into a workbook, a fixed-width text and a comma-separated
 * file. Each walks the members inside TExportLog callbacks, changing its output and totals only as
 * a member is processed, and hands the result to Finish. The two Reflex writers share a file name
 * pattern and state contributions in whole ringgit. The BulkPay writer keeps two decimals and
 * accumulates a hash from each member number and its combined contribution.
 */
#include "EPFA.RHBBMY.h"

#include "Contrib.Common.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

namespace {


// Uses the header's Month and Year directly, not the values from ContributionMonth. Year 2024 with
// extension xlsx gives a name ending in _2024_01.xlsx. The extension becomes part of the format
// string, so it must not contain a percent sign.
QString ReflexFileName(const TA_Header& h, const char* extension)
{
    return Format(QStringLiteral("EPF_%s_%.4d_01.") + QLatin1String(extension), { LongMonthName(h.Month), h.Year });
}

} // namespace

TExportFile TExport_RHBBMY_Reflex_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString fileName = ReflexFileName(FDocument.Header(), "xlsx");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    const QString text = QStringLiteral("@");
    const int epfColumn = 4;

    // There is no heading row: the first member goes in row 0. Columns 1, 2 and 7 are left
    // untouched, as the positions of the others are fixed.
    int row = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const Currency employee = NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF"));
            const Currency employer = NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF"));
            const Currency wages = NotNegative(d.Remuneration, QStringLiteral("Wages"));
            const QString memberNo = First(Digits(d.EPFNo), 8);
            SetCellValueAsString(s, row, 0, d.Name);
            SetCellValueAsString(s, row, 3, First(Digits(d.NewIC), 12), text);
            // A member without a number gets eight zeros instead of an empty cell. The text format
            // keeps these and other leading zeros.
            SetCellValueAsString(s, row, epfColumn, memberNo.isEmpty() ? Zeros(8) : memberNo, text);
            // Both shares are reduced to whole ringgit before they are stored, so the cell's
            // value, and not just its display, is whole. Wages in column 8 keep their sen.
            SetCellValueAsFloat(s, row, 5, Currency::FromUnits(WholeRinggit(employee)), QStringLiteral("0"));
            SetCellValueAsFloat(s, row, 6, Currency::FromUnits(WholeRinggit(employer)), QStringLiteral("0"));
            SetCellValueAsFloat(s, row, 8, wages, QString());
            ++row;
        });
    }
    // Text cells align left by default, so the number column is set to the right and widened by
    // half: a width of 10 becomes 15.
    s.SetColumnHorzAlign(epfColumn, THorzAlign::Right);
    s.SetColumnWidth(epfColumn, s.ColumnWidth(epfColumn) * 3 / 2);
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(fileName, data, FDocument.DetailCount());
}

TExportFile TExport_RHBBMY_Reflex_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    const QString fileName = ReflexFileName(h, "txt");
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    const QString employerNo = Digits(h.EPFNo);

    // The members come first, while their totals add up; the summary record
    // that carries the totals is put in front of them.
    QString text;
    log.File([&] {
        // The employer record. Its widths, like those of the summary and the trailer, add up to
        // 129; member records are 83 long.
        TFixedRecord r(129);
        r.Add(QStringLiteral("01"))
            .ZeroPadded(employerNo, 19)
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .ZeroFilled(contributionYear, 4, QStringLiteral("Contribution year"))
            .Left(h.Media, 3)
            .Add(QStringLiteral("00001"))
            .Zeros(4)
            .Zeros(4)
            .Blanks(86);
        text += r.Text() + kLineBreak;
    });

    // The totals are whole ringgit times 100; the records carry whole ringgit.
    Currency totalEmployer;
    Currency totalEmployee;
    TNumberSum memberNumbers;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The same eight digits go into the record and the hash total, so the two agree even
            // when the stored number is longer.
            const QString memberNo = First(Digits(d.EPFNo), 8);
            TFixedRecord r(83);
            // Five digits hold a share of up to 99999 ringgit, so 143 is written as 00143. Wages
            // are in sen: 1300.50 becomes 0000130050.
            r.Blanks(1)
                .ZeroPadded(memberNo, 8)
                .Blanks(1)
                .Left(Digits(d.NewIC), 12)
                .Blanks(3)
                .Left(d.Name, 34)
                .RinggitZeroFilled(d.EmployerEPF, 5, QStringLiteral("Employer EPF"))
                .RinggitZeroFilled(d.EmployeeEPF, 5, QStringLiteral("Employee EPF"))
                .Blanks(4)
                .SenZeroFilled(d.Remuneration, 10, QStringLiteral("Wages"));
            text += r.Text() + kLineBreak;
            // Employer shares of 143 and 130 add up to 273, which the trailer and the summary
            // state as 27300, zero-filled to 15 digits.
            totalEmployer = totalEmployer + Currency::FromUnits(WholeRinggit(d.EmployerEPF));
            totalEmployee = totalEmployee + Currency::FromUnits(WholeRinggit(d.EmployeeEPF));
            // The hash total is a plain sum of member numbers: 10000001 and 20000002 give
            // 30000003.
            memberNumbers.Add(NumberOfDigits(memberNo, 8, QStringLiteral("Member EPF number")));
            ++count;
        });
    }

    log.File([&] {
        TFixedRecord trailer(129);
        trailer.Add(QStringLiteral("99"))
            .ZeroFilled(count, 7, QStringLiteral("Member count"))
            .RinggitAsSenZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .RinggitAsSenZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .Add(memberNumbers.ZeroFilled(21, QStringLiteral("Hash total")))
            .Blanks(69);
        // Repeats the trailer's totals from the same variables, so the front and the end of the
        // file agree.
        TFixedRecord summary(129);
        summary.Add(QStringLiteral("00"))
            .Add(QStringLiteral("EPF MONTHLY FORM A"))
            .Add(DateDigits(h.ProcessDate, u"yyyymmdd"))
            .Add(QStringLiteral("00001"))
            .RinggitAsSenZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .RinggitAsSenZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .ZeroPadded(First(employerNo, 19), 21)
            .Blanks(45);
        // The right-hand side is evaluated before the assignment, so text here still holds the
        // employer and member records. The final order is 00, 01, members, 99, with no line break
        // after the last.
        text = summary.Text() + kLineBreak + text + trailer.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_RHBBMY_BulkPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    const QChar comma(u',');
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    // Dated by the export clock, while the batch number below is dated by the value date, so the
    // two dates can differ.
    const QString fileName = Format(QStringLiteral("EPF_%s_%s_%.3d.CSV"),
        { h.CorporateCode, DateDigits(TExportClock::Now(), u"ddmmyyyy"), h.RecordNo });
    // Value date 15 March 2024 and record number 7 give 20240315007. The header and the trailer
    // both carry this string, which ties them together.
    const QString batch = DateDigits(h.ValueDate, u"yyyymmdd") + Format(QStringLiteral("%.3d"), { h.RecordNo });

    TDelimitedRecord header(comma, 14);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("10"))
        .Set(3, Digits(h.CorporateCode), 6)
        .Set(5, Digits(h.BankAccNo), 14)
        .Set(6, batch)
        .Set(7, Digits(h.EPFNo), 20)
        .Set(8, Format(QStringLiteral("%.2d%.4d"), { contributionMonth, contributionYear }));
    QString text = header.Text() + kLineBreak;

    // One total takes both shares, so the trailer states a single combined amount.
    TWrittenTotal total(WrittenCents);
    Currency hash;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const Currency employee = NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF"));
            const Currency employer = NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF"));
            const Currency wages = NotNegative(d.Remuneration, QStringLiteral("Wages"));
            // Identity and type come as a pair. Type 03 is the one case in which field 6 carries
            // the nationality.
            const auto [identity, type] = RecordIdentity(d.NewIC, d.OldIC, d.Passport);
            const QString memberNo = First(Digits(d.EPFNo), 8);
            TDelimitedRecord r(comma, 20);
            // Name and code are cut to 150 and 10 characters before GetString, because SetRaw is
            // given no length. The limits therefore count the value's own characters and not
            // anything GetString adds.
            r.Set(1, QStringLiteral("10"))
                .Set(2, memberNo)
                .SetRaw(3, GetString(First(d.Name, 150)))
                .Set(4, identity, 20)
                .Set(5, type)
                .Set(6, type == u"03" ? d.Nationality : QString(), 2)
                .Set(7, TwoDecimals(employee))
                .Set(8, TwoDecimals(employer))
                .Set(9, TwoDecimals(wages))
                .SetRaw(11, GetString(First(d.Code, 10)));
            text += r.Text() + kLineBreak;
            // Add both updates the running total and returns the figure used in the hash, so each
            // share must pass through it exactly once. The hash is worked out per member and then
            // summed; hashing the grand total would be a different calculation.
            hash = hash + CalculateHash(memberNo, total.Add(employee) + total.Add(employer));
            ++count;
        });
    }

    TDelimitedRecord trailer(comma, 10);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, batch)
        .Set(3, QString::number(count))
        .Set(4, TwoDecimals(total.Sum()))
        .Set(5, ShortestDecimal(hash));
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
