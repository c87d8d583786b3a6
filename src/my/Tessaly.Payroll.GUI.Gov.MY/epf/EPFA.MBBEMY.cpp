/*
 * Writes two text layouts, one with fields set by number between bars and one with fields appended
 * at fixed widths. Both go through the members once, writing a record and then adding its amounts,
 * its position and its member number to running values that the trailer carries. The hash depends
 * on a member's position as well as on the values, so the order of members and the moment the
 * counter is raised are part of the result. Both work in whole ringgit, and the totals add the cut
 * amounts, not the exact ones.
 */
#include "EPFA.MBBEMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Hash.MBBEMY.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace EPFA {

namespace {


// A share in whole ringgit as Universal Payment writes it: "0.00" for none.
QString WholeRinggitText(int64_t ringgit)
{
    return ringgit == 0 ? QStringLiteral("0.00") : QString::number(ringgit);
}

} // namespace

// Fields are set by their number, counted from 1, so a gap in the numbers is a field this writer
// does not set. The header has 41 fields, a member record 135 and the trailer 27.
TExportFile TExport_MBBEMY_UniversalPayment::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    const QChar bar(u'|');
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    // The name takes the value date with the year first, while header field 9 writes the same date
    // with the day first: 28 March 2025 is "20250328" in the name and "28032025" in the record.
    const QString fileName = Format(QStringLiteral("MBB_EPF_%s.txt"), { DateDigits(h.ValueDate, u"yyyymmdd") });

    TDelimitedRecord header(bar, 41);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("Statutory Body"))
        .Set(3, QStringLiteral("5"))
        .Set(4, h.PaymentIndicator, 2)
        .Set(5, Digits(h.EPFNo), 13)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { contributionMonth, contributionYear }))
        .Set(8, Digits(h.BankAccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(11, QStringLiteral("A"))
        .Set(12, h.StateCode, 2)
        .Set(13, h.DebitRef, 55)
        .Set(14, h.DebitDesc, 55)
        .Set(17, h.Attention, 40)
        .Set(18, Digits(h.Phone1), 20)
        .Set(21, h.ClientBatchID, 10)
        .Set(22, h.CorporateCode, 30);
    QString text = header.Text() + kLineBreak;

    // Totals, counts and the hash add what the records carry: whole ringgit,
    // and a share under RM 1 counts as none.
    int64_t totalEmployee = 0;
    int64_t totalEmployer = 0;
    int employeeCount = 0;
    int employerCount = 0;
    int64_t hash = 0;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The amounts are checked and cut to whole ringgit once, and these integers then serve
            // the record, the totals and the counts. A share of RM 0.60 becomes 0: it is written
            // as "0.00", adds nothing and is not counted as a contribution.
            const int64_t employee = WholeRinggit(NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF")));
            const int64_t employer = WholeRinggit(NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF")));
            const int64_t wages = WholeRinggit(NotNegative(d.Remuneration, QStringLiteral("Wages")));
            // The hash must be taken over the same digits that field 8 carries, so the cut number
            // is kept for both.
            const QString memberNo = First(Digits(d.EPFNo), 19);
            TDelimitedRecord r(bar, 135);
            // The counter still holds the number of records before this one, hence n + 1: the
            // first member is "00001".
            r.Set(1, QStringLiteral("01"))
                .Set(2, Format(QStringLiteral("%.5d"), { n + 1 }))
                .Set(5, d.Name, 80)
                .Set(6, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"))
                .Set(7, d.Nationality, 2)
                .Set(8, memberNo);
            // Only one of fields 9, 10 and 11 is set, and the field's number tells which kind of
            // document it is. The passport is the last resort and may be empty.
            if (!d.NewIC.isEmpty())
                r.Set(9, Digits(d.NewIC), 15);
            else if (!d.OldIC.isEmpty())
                r.Set(10, UpperAlnum(d.OldIC), 15);
            else
                r.Set(11, UpperAlnum(d.Passport), 15);
            r.Set(12, WholeRinggitText(employee))
                .Set(13, WholeRinggitText(employer))
                .Set(15, d.Code, 20)
                .Set(16, QString::number(wages))
                .Set(17, d.Code, 20);
            text += r.Text() + kLineBreak;
            // Must stand before the hash and after the record: the first member is then hashed
            // with 1, the same position that its record shows. Because the text is already
            // appended, a member that throws earlier uses up no number.
            ++n;
            totalEmployee += employee;
            totalEmployer += employer;
            employeeCount += employee != 0 ? 1 : 0;
            employerCount += employer != 0 ? 1 : 0;
            hash += THash_MBBEMY::HashString(memberNo, n);
        });
    }

    TDelimitedRecord trailer(bar, 27);
    // Field 6 counts the records written, whereas fields 4 and 5 count only members with a share
    // of at least RM 1. Someone with an employer share alone raises fields 5 and 6 but not 4.
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, QString::number(totalEmployee))
        .Set(3, QString::number(totalEmployer))
        .Set(4, QString::number(employeeCount))
        .Set(5, QString::number(employerCount))
        .Set(6, QString::number(n))
        .Set(7, QString::number(totalEmployee + totalEmployer))
        .Set(8, QString::number(hash));
    // The trailer ends the file without a line break.
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

// Writes the fixed-width layout: a header of 140 characters, member records of 151 and a trailer
// of 158. The widths passed to each record are the sums of its fields, so a changed field needs a
// changed total. The file name uses the process date here, not the value date.
TExportFile TExport_MBBEMY_HRPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);
    const QString fileName = Format(QStringLiteral("MBB_EPF_%s.txt"), { DateDigits(h.ProcessDate, u"yyyymmdd") });

    QString text;
    log.File([&] {
        TFixedRecord r(140);
        r.Add(QStringLiteral("H"))
            .Left(QStringLiteral("B"), 3)
            .Left(h.ServiceType, 2)
            .Left(h.TestingMode, 1)
            .Add(DateDigits(h.ProcessDate, u"yyyymmdd"))
            .ZeroPadded(Digits(h.EPFNo), 9)
            .Left(h.OfficerName, 25)
            .Left(h.OfficerPhone, 15)
            .ZeroFilled(contributionYear, 4, QStringLiteral("Contribution year"))
            .ZeroFilled(contributionMonth, 2, QStringLiteral("Contribution month"))
            .Left(h.CompanyName, 40)
            .ZeroPadded(h.StateCode, 2)
            .Left(h.ClientCode, 11)
            .Left(h.Confidential, 3)
            .Left(h.PIRRefNo, 14);
        text += r.Text() + kLineBreak;
    });

    // The totals add the shares as written (whole ringgit times 100).
    Currency totalEmployee;
    Currency totalEmployer;
    int64_t hash = 0;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Eight digits is the width of the record's field, and the hash below uses this same
            // cut number.
            const QString memberNo = First(Digits(d.EPFNo), 8);
            TFixedRecord r(151);
            // All three identity numbers have a field of their own and are written side by side,
            // so a member may show several; a missing one leaves its 12 characters blank.
            r.Add(QStringLiteral("D"))
                .Blanks(6)
                .Add(QStringLiteral("N"))
                .Left(memberNo, 8)
                .Left(UpperAlnum(d.OldIC), 12)
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.Passport), 12)
                .RinggitAsSenZeroFilled(d.EmployeeEPF, 15, QStringLiteral("Employee EPF"))
                .RinggitAsSenZeroFilled(d.EmployerEPF, 15, QStringLiteral("Employer EPF"))
                .Left(d.Initial, 3)
                .Left(d.Name, 40)
                .Left(d.Code, 11)
                .RinggitAsSenZeroFilled(d.Remuneration, 15, QStringLiteral("Wages"));
            text += r.Text() + kLineBreak;
            // Raised before the hash, so positions count from 1.
            ++n;
            // Each share is cut before they are added. Shares of RM 123.45 and RM 150.80 give 123
            // + 150 = 273 for the hash, not the 274 that cutting their sum of 274.25 would give.
            const Currency employee = Currency::FromUnits(WholeRinggit(d.EmployeeEPF));
            const Currency employer = Currency::FromUnits(WholeRinggit(d.EmployerEPF));
            totalEmployee = totalEmployee + employee;
            totalEmployer = totalEmployer + employer;
            // The cast makes the addition 64-bit. The amount and the member number are hashed
            // separately, both with the member's position.
            hash += int64_t(THash_MBBEMY::HashAmount(employee + employer, n)) + THash_MBBEMY::HashString(memberNo, n);
        });
    }

    log.File([&] {
        TFixedRecord r(158);
        r.Add(QStringLiteral("T"))
            .ZeroFilled(n, 15, QStringLiteral("Record count"))
            .RinggitAsSenZeroFilled(totalEmployee, 15, QStringLiteral("Total employee EPF"))
            .RinggitAsSenZeroFilled(totalEmployer, 15, QStringLiteral("Total employer EPF"))
            .RinggitAsSenZeroFilled(totalEmployee + totalEmployer, 15, QStringLiteral("Total EPF"))
            .ZeroFilled(hash, 15, QStringLiteral("Hash total"))
            .Left(QStringLiteral("MBBEMYKL"), 11)
            .Left(Digits(h.BankAccNo), 17)
            .Left(h.DebitRef, 14)
            .Left(h.DebitDesc, 40);
        text += r.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
