/*
 * Writes two fixed-width files that share their plan: a heading line, a D record per member and a
 * T record with the count and total. The function given to log.Detail appends the record and then
 * updates count and total, and log.File adds the closing record after the loop. The wider layout
 * also reports a member who left or joined in the wage month; the narrower one has no place for
 * that.
 */
#include "SOCSO8A.MFBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace SOCSO8A {

namespace {


// The identity of both layouts: the new identity card, else the old one,
// else the SOCSO number.
QString Identity(const T8A_Detail& d)
{
    // A present new card wins even if an old one is also held. The passport is not tried, so
    // without either card the SOCSO number stands in, empty or not.
    return IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.OldIC) ? UpperAlnum(d.OldIC) : UpperAlnum(d.SOCSONo);
}


} // namespace

TExportFile TExport_MFBBMY_12A::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    const QString fileName = Format(QStringLiteral("SCEF_%s.txt"), { FirstWord(h.CompanyName) });
    const QString employer = UpperAlnum(h.SOCSONo_New);

    QString text = QStringLiteral("HSOCSO12A") + kLineBreak;
    int count = 0;
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Leaving in the month ("H") comes before joining in it ("B").
            QString date = Blanks(8);
            // Blanks of full width are the default, so a member who neither joined nor left keeps
            // the record at its length.
            QString movement = Blanks(1);
            // For wage month 3 of 2024, a member who joined on 3 March and left on 20 March gets
            // "20032024" with "H"; the joining is not reported.
            if (WithinMonth(d.ResignDate, h.Year, h.Month)) {
                date = DateDigits(d.ResignDate, u"ddmmyyyy");
                movement = QStringLiteral("H");
            } else if (WithinMonth(d.JoinDate, h.Year, h.Month)) {
                date = DateDigits(d.JoinDate, u"ddmmyyyy");
                movement = QStringLiteral("B");
            }
            // The field widths add up to this 233, of which the last 9 are the date and the
            // movement.
            TFixedRecord r(233);
            r.Add(QStringLiteral("D"))
                .Left(employer, 12)
                .Right(Identity(d), 12)
                .Left(UpperAlnum(d.SOCSONo), 9)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
                .Left(UpperCase(d.Name), 150)
                .SenZeroFilled(d.Contribution, 14, QStringLiteral("Contribution"))
                .Blanks(20)
                .Add(date)
                .Add(movement);
            text += r.Text() + kLineBreak;
            // Follows the append, so a record that raised adds nothing to the total or the count.
            total.Add(d.Contribution);
            ++count;
        });
    }

    log.File([&] {
        TFixedRecord r(22);
        r.Add(QStringLiteral("T"))
            .ZeroFilled(count, 7, QStringLiteral("Record count"))
            .SenZeroFilled(total.Sum(), 14, QStringLiteral("Total contribution"));
        text += r.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_MFBBMY_8A::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    // The same new number as in the 12A file, but the records below keep 9 characters of it
    // instead of 12.
    const QString employer = UpperAlnum(h.SOCSONo_New);

    QString text = QStringLiteral("HSOCSO8A") + kLineBreak;
    int count = 0;
    TWrittenTotal total(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Widths add up to 84. The year keeps two digits, 2024 giving "24", and the
            // contribution has four digits of sen, enough for 99.99 at most.
            TFixedRecord r(84);
            r.Add(QStringLiteral("D"))
                .Left(employer, 9)
                .Right(Identity(d), 12)
                .Left(UpperAlnum(d.SOCSONo), 9)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year % 100, 2, QStringLiteral("Year"))
                .Left(UpperCase(d.Name), 45)
                .SenZeroFilled(d.Contribution, 4, QStringLiteral("Contribution"));
            text += r.Text() + kLineBreak;
            total.Add(d.Contribution);
            ++count;
        });
    }

    log.File([&] {
        // One letter, five digits of count and eight of sen: room for 99999 records and a total of
        // 999999.99.
        TFixedRecord r(14);
        r.Add(QStringLiteral("T"))
            .ZeroFilled(count, 5, QStringLiteral("Record count"))
            .SenZeroFilled(total.Sum(), 8, QStringLiteral("Total contribution"));
        text += r.Text();
    });
    return log.Finish(QStringLiteral("SOCSO8A.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSO8A
