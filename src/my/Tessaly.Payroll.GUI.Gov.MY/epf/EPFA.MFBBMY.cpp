/*
 * Writes two opening records, one record per member and a closing record, told apart by their
 * first character, "0" to "3". The member loop gathers the totals, the count and the sum of member
 * numbers that the closing record needs, so it must run before that record is built. Shares are
 * totalled in whole ringgit.
 */
#include "EPFA.MFBBMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

TExportFile TExport_MFBBMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);

    QString text;
    log.File([&] {
        TFixedRecord contact(99);
        contact.Add(QStringLiteral("0"))
            .Add(QStringLiteral("EPF MTHLY FORM A"))
            .Left(h.Attention, 40)
            .ZeroPadded(Digits(h.Phone1), 20)
            .Blanks(22);
        // The year field has two characters, so 2025 is reduced to 25. The record's fields add up
        // to 79 characters, the 52 blanks included.
        TFixedRecord employer(79);
        employer.Add(QStringLiteral("1"))
            .ZeroPadded(Digits(h.EPFNo), 19)
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .ZeroFilled(contributionYear % 100, 2, QStringLiteral("Contribution year"))
            .Right(QStringLiteral("N"), 3)
            .Blanks(52);
        text += contact.Text() + kLineBreak + employer.Text() + kLineBreak;
    });

    Currency totalEmployer;
    Currency totalEmployee;
    TNumberSum memberNumbers;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The cut number goes both into the record and into the sum below, so the closing
            // record's hash matches the eight digits written.
            const QString memberNo = First(Digits(d.EPFNo), 8);
            TFixedRecord r(108);
            r.Add(QStringLiteral("2"))
                .ZeroPadded(memberNo, 8)
                .Blanks(1)
                .Left(Digits(d.NewIC), 12)
                .Left(Letters(d.Initial), 3)
                .Left(d.Name, 34)
                .RinggitZeroFilled(d.EmployerEPF, 13, QStringLiteral("Employer EPF"))
                .RinggitZeroFilled(d.EmployeeEPF, 13, QStringLiteral("Employee EPF"))
                .Left(d.Code, 10)
                .RinggitZeroFilled(d.Remuneration, 13, QStringLiteral("Wages"));
            text += r.Text() + kLineBreak;
            // Adds what the record carries: RM 123.45 counts as 123. These lines follow the
            // append, so a record that throws leaves the totals untouched.
            totalEmployer = totalEmployer + Currency::FromUnits(WholeRinggit(d.EmployerEPF));
            totalEmployee = totalEmployee + Currency::FromUnits(WholeRinggit(d.EmployeeEPF));
            memberNumbers.Add(NumberOfDigits(memberNo, 8, QStringLiteral("Member EPF number")));
            ++count;
        });
    }

    log.File([&] {
        TFixedRecord r(95);
        r.Add(QStringLiteral("3"))
            .Add(memberNumbers.ZeroFilled(13, QStringLiteral("Hash total")))
            .ZeroFilled(count, 5, QStringLiteral("Member count"))
            .RinggitZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .RinggitZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .Blanks(46);
        // The closing record has no line break after it, unlike the records before it.
        text += r.Text();
    });
    // The file name is fixed, so exports for different months share it.
    return log.Finish(QStringLiteral("ALZB_FormA.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
