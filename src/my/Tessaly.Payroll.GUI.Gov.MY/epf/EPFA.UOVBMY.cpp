/*
 * Writes a fixed-width text whose records are all 129 characters: a 00 summary, an 01 employer
 * record, an 02 record per member and a 99 trailer. Members are built first into their own string
 * while sen totals, a sum of member numbers and a count accumulate. The remaining records are then
 * made from those figures, and the pieces are joined in file order.
 */
#include "EPFA.UOVBMY.h"

#include "Contrib.Common.h"
#include "Export.Clock.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

TExportFile TExport_UOVBMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    // On 15 March, by the export clock, sequence number 1 gives UEPI150301.txt.
    const QString fileName = Format(QStringLiteral("UEPI%s%.2d.txt"), { DateDigits(TExportClock::Now(), u"ddmm"), h.SeqNo });
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);

    // The members and the trailer first, summing shares in sen; the two
    // records that carry the totals are put in front.
    QString members;
    // Whole numbers of sen, so the totals keep the cents of each share and are written by plain
    // ZeroFilled without conversion.
    int64_t totalEmployer = 0;
    int64_t totalEmployee = 0;
    TNumberSum memberNumbers;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const int64_t memberNo = NumberOfDigits(Digits(d.EPFNo), 19, QStringLiteral("Member EPF number"));
            TFixedRecord r(129);
            // Shares are in sen here: 143.50 is written as 000014350, and nine digits reach
            // 9999999.99 ringgit. The widths add up to exactly 129, so widening one field means
            // narrowing another.
            r.Add(QStringLiteral("02"))
                .ZeroFilled(memberNo, 19, QStringLiteral("Member EPF number"))
                .Left(Digits(d.NewIC), 15)
                .Left(UpperCase(d.Name), 40)
                .Left(UpperCase(d.Code), 20)
                .SenZeroFilled(d.EmployerEPF, 9, QStringLiteral("Employer EPF"))
                .SenZeroFilled(d.EmployeeEPF, 9, QStringLiteral("Employee EPF"))
                .SenZeroFilled(d.Remuneration, 15, QStringLiteral("Wages"));
            members += r.Text() + kLineBreak;
            // Comes after the record has been built and appended, so a member whose record fails
            // adds nothing to the totals, the number sum or the count.
            totalEmployer += Sen(d.EmployerEPF);
            totalEmployee += Sen(d.EmployeeEPF);
            memberNumbers.Add(memberNo);
            ++count;
        });
    }

    QString text;
    log.File([&] {
        // Read once for two records: the summary writes it 21 digits wide, the employer record 19.
        const int64_t employerNo = NumberOfDigits(Digits(h.EPFNo), 19, QStringLiteral("Employer EPF number"));
        TFixedRecord summary(129);
        summary.Add(QStringLiteral("00"))
            .Add(QStringLiteral("EPF MONTHLY FORM A"))
            .Add(DateDigits(h.ProcessDate, u"yyyymmdd"))
            .Add(QStringLiteral("00001"))
            .ZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .ZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .ZeroFilled(employerNo, 21, QStringLiteral("Employer EPF number"))
            .Blanks(45);
        TFixedRecord employer(129);
        employer.Add(QStringLiteral("01"))
            .ZeroFilled(employerNo, 19, QStringLiteral("Employer EPF number"))
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .ZeroFilled(contributionYear, 4, QStringLiteral("Contribution year"))
            .Add(QStringLiteral("DSB"))
            .Add(QStringLiteral("00001"))
            // Rates in hundredths of a per cent: 13 per cent is 1300.
            .ZeroFilled(Sen(h.ER_EPFRate), 4, QStringLiteral("Employer EPF rate"))
            .ZeroFilled(Sen(h.EE_EPFRate), 4, QStringLiteral("Employee EPF rate"))
            .Left(QStringLiteral("V1"), 7)
            .Blanks(79);
        // Takes its totals from the same variables as the summary, so both ends of the file state
        // equal amounts.
        TFixedRecord trailer(129);
        trailer.Add(QStringLiteral("99"))
            .ZeroFilled(count, 7, QStringLiteral("Member count"))
            .ZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .ZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .Add(memberNumbers.ZeroFilled(21, QStringLiteral("Hash total")))
            .Blanks(69);
        // Each member record already ends in a line break, so none is added between members and
        // trailer. With no members, the trailer directly follows the employer record.
        text = summary.Text() + kLineBreak + employer.Text() + kLineBreak + members + trailer.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
