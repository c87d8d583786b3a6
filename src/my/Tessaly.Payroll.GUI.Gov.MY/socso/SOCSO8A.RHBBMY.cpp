/*
 * Writes RHB Bank's Borang 8A files: a Reflex workbook and text file, a file name for the
 * inherited July 2014 layout, and the BulkPay file. The Execute methods run each employee through
 * log.Detail and let log.Finish return the result. BulkPay also carries state from one employee to
 * the next, since its trailer reports the count, total and hash gathered while the records were
 * written.
 */
#include "SOCSO8A.RHBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace SOCSO8A {

namespace {


QString ReflexFileName(const T8A_Header& h, const char* extension)
{
    // The extension joins the pattern before Format runs, so it must hold no percent sign. Year
    // 2014 with "txt" ends the name in "_2014_01.txt".
    return Format(QStringLiteral("SOCSO_%s_%.4d_01.") + QLatin1String(extension), { LongMonthName(h.Month), h.Year });
}

} // namespace

TExportFile TExport_RHBBMY_Reflex_Excel::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString fileName = ReflexFileName(FDocument.Header(), "xlsx");
    TWorkbook book;
    TWorksheet& s = book.ActiveSheet();
    // There is no title row: the first employee goes in row 0. Column 2 is left empty.
    int row = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : UpperAlnum(d.SOCSONo);
            SetCellValueAsString(s, row, 0, UnicodeFirst(d.Name, 45));
            SetCellValueAsString(s, row, 1, First(identity, 12), QStringLiteral("@"));
            SetCellValueAsFloat(s, row, 3, NotNegative(d.Contribution, QStringLiteral("Contribution")));
            ++row;
        });
    }
    const QByteArray data = log.IsRefused() ? QByteArray() : book.SaveToBytes();
    return log.Finish(fileName, data, FDocument.DetailCount());
}

TExportFile TExport_RHBBMY_Reflex_Text1::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString fileName = ReflexFileName(FDocument.Header(), "txt");
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Each share is checked before the two are added: shares of -5.00 and 20.00 would
            // otherwise pass as a plausible 15.00.
            const Currency employee = NotNegative(d.EmployeeSOCSO, QStringLiteral("Employee SOCSO"));
            const Currency employer = NotNegative(d.EmployerSOCSO, QStringLiteral("Employer SOCSO"));
            // 9 + 12 + 9 + 4 + 45 + 4 = 83, as wide as TExport_PERKESO's record, but with blanks
            // in place of the employer number, month and year.
            TFixedRecord r(83);
            r.Blanks(9)
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.SOCSONo), 9)
                .Blanks(4)
                .Left(d.Name, 45)
                .SenZeroFilled(employee + employer, 4, QStringLiteral("Contribution"));
            text += r.Text() + kLineBreak;
        });
    }
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

QString TExport_RHBBMY_Reflex_Text2::GetFileName() const
{
    // Never empty, so the inherited Execute does not fall back to "BRG8A.txt".
    return ReflexFileName(FDocument.Header(), "txt");
}

TExportFile TExport_RHBBMY_BulkPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    const QChar comma(u',');
    const QString fileName = Format(QStringLiteral("SOCSO_%s_%s_%.3d.CSV"),
        { h.CorporateCode, DateDigits(h.ValueDate, u"ddmmyyyy"), h.RecordNo });
    // Header and trailer carry this same batch. A value date of 5 July 2014 with record number 7
    // gives "20140705007", while the file name puts the day first: "05072014_007".
    const QString batch = DateDigits(h.ValueDate, u"yyyymmdd") + Format(QStringLiteral("%.3d"), { h.RecordNo });

    TDelimitedRecord header(comma, 14);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("20"))
        .Set(3, Digits(h.CorporateCode), 6)
        .Set(5, Digits(h.BankAccNo), 14)
        .Set(6, batch)
        .Set(7, UpperAlnum(h.SOCSONo_New), 20)
        .Set(8, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }));
    QString text = header.Text() + kLineBreak;

    // total.Add serves twice in the loop: it feeds the trailer's total, and what it returns goes
    // into the hash. Call it once per share, or the total counts that share again.
    TWrittenTotal total(WrittenCents);
    Currency hash;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const Currency employee = NotNegative(d.EmployeeSOCSO, QStringLiteral("Employee SOCSO"));
            const Currency employer = NotNegative(d.EmployerSOCSO, QStringLiteral("Employer SOCSO"));
            const auto [identity, type] = RecordIdentity(d.NewIC, d.OldIC, d.Passport);
            // The name is cut to 150 characters before GetString, so the limit counts the name
            // itself. Nationality is passed on only for identity type "03".
            TDelimitedRecord r(comma, 20);
            r.Set(1, QStringLiteral("10"))
                .Set(2, UpperAlnum(d.SOCSONo), 9)
                .SetRaw(3, GetString(First(d.Name, 150)))
                .Set(4, identity, 20)
                .Set(5, type)
                .Set(6, type == u"03" ? d.Nationality : QString(), 2)
                .Set(7, TwoDecimals(employee))
                .Set(8, TwoDecimals(employer));
            text += r.Text() + kLineBreak;
            // The identity as it stands before it is cut to its field.
            hash = hash + CalculateHash(identity, total.Add(employee) + total.Add(employer));
            ++count;
        });
    }

    TDelimitedRecord trailer(comma, 10);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, batch)
        .Set(3, QString::number(count))
        .Set(4, TwoDecimals(total.Sum()))
        .Set(5, ShortestDecimal(hash));
    // The trailer closes the file and gets no line break after it.
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSO8A
