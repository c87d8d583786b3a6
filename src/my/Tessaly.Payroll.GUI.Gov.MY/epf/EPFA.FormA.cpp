/*
 * Builds the Form A text in memory in one pass and hands it to the log as ANSI bytes. The caller's
 * layout is consulted field by field, so a switch either changes what a field holds or fills its
 * place with blanks or zeros. The header is written first, and the member records then feed the
 * running totals, the count and the sum of member numbers, which the trailer writes out. The
 * trailer must therefore come after the loop.
 */
#include "EPFA.FormA.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

namespace {


// Picks the one identity number for the record's single identity field. With NewICOnly a member
// without a new card gets an empty string, so the field stays blank and no other document takes
// its place. Cards that may hold letters go through UpperAlnum, since Digits would drop the
// letters.
QString Identity(const TA_Detail& d, TFormALayout::TIdentity rule)
{
    if (rule == TFormALayout::TIdentity::NewICOnly)
        return Digits(d.NewIC);
    return !d.NewIC.isEmpty() ? Digits(d.NewIC) : !d.OldIC.isEmpty() ? UpperAlnum(d.OldIC) : UpperAlnum(d.Passport);
}

// Hours, minutes and seconds, then hundredths of a second.
QString ProcessTime(TDateTime t)
{
    // Worked example: 14:05:09.870 is 50709870 ms, which gives 14, 05, 09 and 87, so "14050987".
    // The hundredths are cut, not rounded, so 999 ms gives 99 and the text keeps its eight
    // characters.
    const int ms = t.TimeOfDayMs();
    return QStringLiteral("%1%2%3%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000 / 10, 2, 10, QLatin1Char('0'));
}

} // namespace

TExportFile WriteFormA(const TA& a, const TFormALayout& layout, const QString& fileName)
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = a.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    const int stateCode = StateCodeNumber(h.StateCode);

    QString text;
    log.File([&] {
        // The header's fields add up to 158 characters, and the 23 blanks at its end make 181. The
        // width here and that blank count must change together.
        TFixedRecord r(layout.Fill181 ? 181 : 158);
        r.Add(QStringLiteral("01"))
            .Left(QStringLiteral("EPF MONTHLY FORM A"), 20)
            .ZeroPadded(Digits(h.EPFNo), 19)
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .ZeroFilled(contributionYear, 4, QStringLiteral("Contribution year"))
            .Add(QStringLiteral("ITB"))
            .ZeroPadded(layout.InterfaceCode, 9)
            .ZeroFilled(stateCode, 3, QStringLiteral("State code"));
        // Both branches fill 60 characters (40 and 20, or blanks), so the fields after them keep
        // their positions whichever way the layout goes.
        if (layout.Contact)
            r.Left(h.Attention, 40).Left(Digits(h.Phone1), 20);
        else
            r.Blanks(60);
        r.Left(h.PaymentIndicator, 1)
            .ZeroFilled(h.SeqNo, 2, QStringLiteral("Sequence number"))
            .Add(DateDigits(h.ProcessDate, u"yyyymmdd"));
        if (layout.ProcessTime)
            r.Add(ProcessTime(h.ProcessDate));
        else
            r.Zeros(8);
        r.Zeros(16).Left(h.TestingMode, 1).Blanks(layout.Fill181 ? 23 : 0);
        text += r.Text() + kLineBreak;
    });

    // The totals add the shares as written: RM 123.45 counts as 12300.
    Currency totalEmployer;
    Currency totalEmployee;
    // Member numbers may have 19 digits, so a plain 64-bit sum could overflow after two of them;
    // the trailer gives the sum 21 digits.
    TNumberSum hash;
    int count = 0;
    for (int i = 0; i < a.DetailCount(); ++i) {
        const TA_Detail& d = a.Details(i);
        log.Detail(d.Name, [&] {
            // Parsed once, so the record and the hash total use the same number.
            const int64_t memberNo = NumberOfDigits(Digits(d.EPFNo), 19, QStringLiteral("Member EPF number"));
            TFixedRecord r(181);
            r.Add(QStringLiteral("02"))
                .ZeroFilled(memberNo, 19, QStringLiteral("Member EPF number"))
                .Left(Identity(d, layout.Identity), 15)
                .Left(layout.UpperCaseName ? UpperCase(d.Name) : d.Name, 80)
                .Left(layout.Code ? d.Code : QString(), 20)
                .RinggitAsSenZeroFilled(d.EmployerEPF, 15, QStringLiteral("Employer EPF"))
                .RinggitAsSenZeroFilled(d.EmployeeEPF, 15, QStringLiteral("Employee EPF"));
            // Wages of RM 2500.75 are written as 250075 in sen, or as 250000 when only whole
            // ringgit count.
            if (layout.WagesInSen)
                r.SenZeroFilled(d.Remuneration, 15, QStringLiteral("Wages"));
            else
                r.RinggitAsSenZeroFilled(d.Remuneration, 15, QStringLiteral("Wages"));
            text += r.Text() + kLineBreak;
            // Totals, hash and count move only after the record has joined the text, so a member
            // whose record throws midway adds nothing to the trailer.
            totalEmployer = totalEmployer + Currency::FromUnits(WholeRinggit(d.EmployerEPF));
            totalEmployee = totalEmployee + Currency::FromUnits(WholeRinggit(d.EmployeeEPF));
            hash.Add(memberNo);
            ++count;
        });
    }

    log.File([&] {
        TFixedRecord r(layout.Fill181 ? 181 : 60);
        r.Add(QStringLiteral("99"))
            .ZeroFilled(count, 7, QStringLiteral("Member count"))
            .RinggitAsSenZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .RinggitAsSenZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .Add(hash.ZeroFilled(21, QStringLiteral("Hash total")))
            .Blanks(layout.Fill181 ? 121 : 0);
        text += r.Text();
        if (layout.TrailerLineEnd)
            text += kLineBreak;
    });
    // The log gets the number of members in the document, while the trailer's count holds those
    // whose records were written.
    return log.Finish(fileName, ToAnsi(text), a.DetailCount());
}

} // namespace EPFA
