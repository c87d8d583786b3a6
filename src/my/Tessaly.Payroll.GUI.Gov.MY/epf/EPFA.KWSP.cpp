#include "EPFA.KWSP.h"

#include "Contrib.Common.h"
#include "Export.Checks.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EPFA {

namespace {


// A number kept as digits, as a 64-bit integer; no digits, or more than a
// 64-bit integer holds, give 0.
int64_t NumberOf(const QString& digits)
{
    bool ok = false;
    const qlonglong v = digits.toLongLong(&ok);
    return ok ? v : 0;
}

QString Int128Digits(__int128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString r;
    for (; v > 0; v /= 10)
        r.prepend(QChar(u'0' + int(v % 10)));
    return r;
}

// The identity card's number a record of the agency's files carries, and
// a warning of the employee's when the file leaves out the number he has:
// the files' identity field takes the identity cards alone (the CSV's the
// new one alone), never a passport.
QString KWSPIdentity(const TA_Detail& d, bool oldCard)
{
    const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC) : oldCard && IsPresent(d.OldIC) ? UpperAlnum(d.OldIC) : QString();
    TExportChecks* checks = TExportChecks::Current();
    if (identity.isEmpty() && checks) {
        if (oldCard && IsPresent(d.Passport))
            checks->Lacks(d.Name, { LoadResString(rc_Export_PassportNotCarried) });
        else if (!oldCard && (IsPresent(d.OldIC) || IsPresent(d.Passport)))
            checks->Lacks(d.Name, { LoadResString(rc_Export_OtherIdentityNotCarried) });
    }
    return identity;
}

} // namespace

TExportFile TExport_KWSP::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    QString fileName = GetFileName();
    if (fileName.isEmpty())
        fileName = QStringLiteral("EPFORMA2.TXT");
    const TA_Header& h = FDocument.Header();

    // The member records come first, while the totals and the hash total
    // add up; the two header records that carry them are put in front.
    QString members;
    Currency totalEmployer;
    Currency totalEmployee;
    __int128 hash = 0;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const int64_t memberNo = NumberOf(Digits(d.EPFNo));
            const QString identity = KWSPIdentity(d, true);
            TFixedRecord r(129);
            r.Add(QStringLiteral("02"))
                .ZeroFilled(memberNo, 19, QStringLiteral("Member EPF number"))
                .Left(identity, 15)
                .Left(UpperCase(d.Name), 40)
                .Left(d.Code, 20)
                .SenZeroFilled(d.EmployerEPF, 9, QStringLiteral("Employer EPF"))
                .SenZeroFilled(d.EmployeeEPF, 9, QStringLiteral("Employee EPF"))
                .SenZeroFilled(d.Remuneration, 15, QStringLiteral("Wages"));
            members += r.Text() + kLineBreak;
            totalEmployer += WrittenSen(d.EmployerEPF);
            totalEmployee += WrittenSen(d.EmployeeEPF);
            hash += memberNo;
            ++count;
        });
    }

    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    QString text;
    log.File([&] {
        const int64_t employerNo = NumberOf(Digits(h.EPFNo));
        TFixedRecord fileHeader(129);
        fileHeader.Add(QStringLiteral("00"))
            .Add(QStringLiteral("EPF MONTHLY FORM A"))
            .Add(DateDigits(h.ProcessDate, u"yyyymmdd"))
            .Add(QStringLiteral("00001"))
            .SenZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .SenZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .ZeroFilled(employerNo, 21, QStringLiteral("Employer EPF number"))
            .Blanks(45);
        TFixedRecord submission(129);
        submission.Add(QStringLiteral("01"))
            .ZeroFilled(employerNo, 19, QStringLiteral("Employer EPF number"))
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .ZeroFilled(contributionYear, 4, QStringLiteral("Contribution year"))
            .Left(h.Media, 3)
            .Add(QStringLiteral("00001"))
            .Add(QStringLiteral("0000"))
            .Add(QStringLiteral("0000"))
            .Blanks(7)
            .Blanks(79);
        const QString hashDigits = Int128Digits(hash);
        if (hashDigits.size() > 21)
            throw EExportFieldError(EExportFieldError::TReason::TooWide, QStringLiteral("Hash total"), hashDigits, 21);
        TFixedRecord trailer(129);
        trailer.Add(QStringLiteral("99"))
            .ZeroFilled(count, 7, QStringLiteral("Member count"))
            .SenZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .SenZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .Add(hashDigits.rightJustified(21, u'0'))
            .Blanks(69);
        // The trailer is the last record and has no line break after it.
        text = fileHeader.Text() + kLineBreak + submission.Text() + kLineBreak + members + trailer.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_KWSP_CSV::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    QString fileName = GetFileName();
    if (fileName.isEmpty())
        fileName = QStringLiteral("EPFORMA2.csv");
    const QChar comma(u',');

    // Each record is preceded by its line break: the file begins with an
    // empty line and the last record has no line break after it.
    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            const QString record = Digits(d.EPFNo) + comma + KWSPIdentity(d, false) + comma
                + DelimitedText(d.Name, comma) + comma
                + TwoDecimals(NotNegative(d.Remuneration, QStringLiteral("Wages"))) + comma
                + QString::number(WholeRinggit(NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")))) + comma
                + QString::number(WholeRinggit(NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF"))));
            text += kLineBreak + record;
        });
    }
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
