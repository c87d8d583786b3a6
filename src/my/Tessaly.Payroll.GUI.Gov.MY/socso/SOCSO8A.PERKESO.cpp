/*
 * Writes the agency's two Borang 8A text layouts, one fixed-width line per employee. Both Execute
 * methods take the file name from the virtual GetFileName, so a derived bank format can change the
 * name and leave the records alone. The header is read once, each employee's line is built inside
 * log.Detail and appended when complete, and log.Finish gets the text as converted by ToAnsi.
 */
#include "SOCSO8A.PERKESO.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using ContribCommon::StaffIdentity;

namespace SOCSO8A {

namespace {


QString FileNameOr(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("BRG8A.txt") : name;
}

// The date the July 2014 layout gives an employee: the date of leaving when
// it falls in the contribution month, else the date of joining when that
// does, else none.
QString EmploymentDate(const T8A_Detail& d, TDateTime first, TDateTime last)
{
    // Both ends count. A date of 0 (none) lies before the contribution month, so it does not
    // match.
    auto within = [&](TDateTime t) { return t >= first && t <= last; };
    TDateTime date;
    if (within(d.ResignDate))
        date = d.ResignDate;
    else if (within(d.JoinDate))
        date = d.JoinDate;
    // When neither date matched, eight blanks keep the record as wide as ddmmyyyy would. Leaving
    // on 15 July 2014 gives "15072014" in the file for that July.
    return date.Ms() > 0 ? DateDigits(date, u"ddmmyyyy") : Blanks(8);
}

} // namespace

TExportFile TExport_PERKESO::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString fileName = FileNameOr(GetFileName());
    const T8A_Header& h = FDocument.Header();

    // Each layout names its employer number, whatever month the user writes.
    const QString employer = UpperAlnum(h.EmployerSOCSONo(TSOCSONoForm::Old));
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // 9 + 12 + 9 + 2 + 2 + 45 + 4 = 83, so a change to one width must be matched here. The
            // year keeps its last two digits: 2014 % 100 = 14.
            TFixedRecord r(83);
            r.Left(employer, 9)
                .Right(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.SOCSONo), 9)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year % 100, 2, QStringLiteral("Year"))
                .Left(UpperCase(d.Name), 45)
                .SenZeroFilled(d.Contribution, 4, QStringLiteral("Contribution"));
            text += r.Text() + kLineBreak;
        });
    }
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_PERKESO_201407::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QString fileName = FileNameOr(GetFileName());
    const T8A_Header& h = FDocument.Header();

    // What every record repeats is worked out once.
    const QString employer = UpperAlnum(h.EmployerSOCSONo(TSOCSONoForm::New));
    // The newer registration number wins; BRN stands in only when BRN2 is empty.
    const QString registration = UpperAlnum(h.BRN2.isEmpty() ? h.BRN : h.BRN2);
    const TDateTime first = TDateTime::EncodeDate(h.Year, h.Month, 1);
    const TDateTime last = TDateTime::EndOfMonth(h.Year, h.Month);

    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString identity = StaffIdentity(d.NewIC, d.SOCSONo, d.Passport);
            // 12 + 20 + 12 + 150 + 2 + 4 + 14 + 8 + 1 = 223; the 8 is what EmploymentDate returns,
            // be it a date or blanks.
            TFixedRecord r(223);
            r.Left(employer, 12)
                .Left(registration, 20)
                .Left(identity, 12)
                .Left(d.Name, 150)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
                .SenZeroFilled(d.Contribution, 14, QStringLiteral("Contribution"))
                .Add(EmploymentDate(d, first, last))
                .Blanks(1);
            text += r.Text() + kLineBreak;
        });
    }
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSO8A
