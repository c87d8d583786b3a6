/*
 * Builds the Form A text from FDocument as an 01 header, an 02 record for each member whose
 * callback completes, and a 99 trailer, with every record laid out at 480 characters. The stages
 * run inside TExportLog callbacks and append to one shared string. The member loop also gathers
 * the totals, the number sum and the count, so the trailer has to be built after it. Finish then
 * combines the log with the collected text.
 */
#include "EPFA.OCBCMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

TExportFile TExport_OCBCMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);

    QString text;
    log.File([&] {
        // The account's digits serve two fields: the first three, padded to five, and the whole
        // number, padded to 20. An account starting 712 gives 00712 in the first.
        const QString account = Digits(h.BankAccNo);
        TFixedRecord r(480);
        r.Add(QStringLiteral("01"))
            .Left(QStringLiteral("EPF MONTHLY FORM A"), 20)
            .ZeroFilled(h.TapeID, 3, QStringLiteral("Tape ID"))
            .ZeroPadded(First(account, 3), 5)
            .Left(h.CompanyName, 30)
            .ZeroPadded(account, 20)
            .Add(QStringLiteral("D"))
            .Blanks(1)
            .Add(DateDigits(h.ProcessDate, u"ddmmyyyy"))
            .Left(QStringLiteral("KWSP"), 10)
            .ZeroPadded(Digits(h.EPFNo), 19)
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .ZeroFilled(contributionYear, 4, QStringLiteral("Contribution year"))
            .Add(QStringLiteral("014"))
            .Left(h.Attention, 40)
            .ZeroPadded(Digits(h.Phone1), 20)
            // One character, "N" or "S": a longer indicator would shift
            // every field after it.
            .Left(h.PaymentIndicator, 1)
            .ZeroFilled(h.SeqNo, 2, QStringLiteral("Sequence number"))
            .Left(h.TestingMode, 1)
            .Blanks(288);
        text += r.Text() + kLineBreak;
    });

    Currency totalEmployer;
    Currency totalEmployee;
    TNumberSum memberNumbers;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Parsed once, so the record and the hash total use the same value. Number 12345678 is
            // written as eleven zeros followed by those eight digits.
            const int64_t memberNo = NumberOfDigits(Digits(d.EPFNo), 19, QStringLiteral("Member EPF number"));
            // The new IC wins over the passport; with neither, the field is 15 blanks.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : IsPresent(d.Passport) ? UpperAlnum(d.Passport) : QString();
            TFixedRecord r(480);
            r.Add(QStringLiteral("02"))
                .ZeroFilled(memberNo, 19, QStringLiteral("Member EPF number"))
                .Left(identity, 15)
                .Left(d.Name, 80)
                .Left(d.Code, 20)
                .RinggitAsSenZeroFilled(d.EmployerEPF, 17, QStringLiteral("Employer EPF"))
                .RinggitAsSenZeroFilled(d.EmployeeEPF, 17, QStringLiteral("Employee EPF"))
                .RinggitAsSenZeroFilled(d.Remuneration, 17, QStringLiteral("Wages"))
                .Blanks(293);
            text += r.Text() + kLineBreak;
            // Totals add the whole ringgit of each share, matching what the member records state:
            // employer shares of 143 and 130 make 273, written in sen as 27300 and zero-filled to
            // 17 digits.
            totalEmployer = totalEmployer + Currency::FromUnits(WholeRinggit(d.EmployerEPF));
            totalEmployee = totalEmployee + Currency::FromUnits(WholeRinggit(d.EmployeeEPF));
            memberNumbers.Add(memberNo);
            ++count;
        });
    }

    log.File([&] {
        TFixedRecord r(480);
        r.Add(QStringLiteral("99"))
            .ZeroFilled(count, 7, QStringLiteral("Member count"))
            .RinggitAsSenZeroFilled(totalEmployer, 17, QStringLiteral("Total employer EPF"))
            .RinggitAsSenZeroFilled(totalEmployee, 17, QStringLiteral("Total employee EPF"))
            .Add(memberNumbers.ZeroFilled(20, QStringLiteral("Hash total")))
            .Blanks(417);
        // The last record takes no line break, unlike those before it.
        text += r.Text();
    });
    return log.Finish(QStringLiteral("OCBC_FormA.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
