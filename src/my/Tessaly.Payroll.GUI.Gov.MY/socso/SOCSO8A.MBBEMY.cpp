/*
 * Writes two text files for one bank, one of fixed-width records and one of fields parted by bars.
 * Both have a header, one record per member and a trailer that repeats the count, the totals and a
 * hash gathered in the loop. The function given to log.Detail appends the member's record and
 * updates those figures together, so the trailer has to be built after the loop. The hash depends
 * on the position of each record, which makes the order of the members significant.
 */
#include "SOCSO8A.MBBEMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Hash.MBBEMY.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace SOCSO8A {

namespace {


// "%.2f" of a share, or nothing for none.
QString ShareText(Currency share)
{
    return share.IsZero() ? QString() : TwoDecimals(share);
}

} // namespace

TExportFile TExport_MBBEMY_HRPay::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    // The value date is part of the name: 5 March 2024 gives "MBBEMY_HRPay_SOCSO_20240305.txt".
    const QString fileName = Format(QStringLiteral("MBBEMY_HRPay_SOCSO_%s.txt"), { DateDigits(h.ValueDate, u"yyyymmdd") });

    QString text;
    // The header belongs to no member, so it runs through log.File rather than log.Detail.
    log.File([&] {
        // The widths below add up to this 90; a change to one field has to be balanced by another
        // or by this number.
        TFixedRecord r(90);
        r.Add(QStringLiteral("H"))
            .Left(QStringLiteral("B"), 3)
            .Add(QStringLiteral("30"))
            .Left(h.TestFile, 1)
            .Add(DateDigits(h.ValueDate, u"yyyymmdd"))
            .Left(UpperAlnum(h.SOCSONo_Old), 9)
            .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
            .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
            .Left(h.ClientCode, 11)
            .Left(h.Confidential, 3)
            .Left(h.PIRRefNo, 14)
            .Blanks(20)
            .Left(UpperAlnum(h.SOCSONo_New), 12);
        text += r.Text() + kLineBreak;
    });

    TWrittenTotal totalEmployee(WrittenSen);
    TWrittenTotal totalEmployer(WrittenSen);
    int64_t hash = 0;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Cut once and used twice, so the hash is taken over the same nine characters that the
            // record shows.
            const QString socsoNo = First(UpperAlnum(d.SOCSONo), 9);
            TFixedRecord r(132);
            r.Add(QStringLiteral("D"))
                .Blanks(6)
                .Add(QStringLiteral("N"))
                .Left(socsoNo, 9)
                .Left(UpperAlnum(d.OldIC), 12)
                .Left(Digits(d.NewIC), 12)
                .Left(UpperAlnum(d.Passport), 12)
                .SenZeroFilled(d.EmployeeSOCSO, 15, QStringLiteral("Employee SOCSO"))
                .SenZeroFilled(d.EmployerSOCSO, 15, QStringLiteral("Employer SOCSO"))
                .Left(d.Name, 40)
                .Blanks(9);
            // The text comes first: if a field of the record raises, count, totals and hash are
            // still untouched and the trailer agrees with the records written.
            text += r.Text() + kLineBreak;
            // Counts before hashing, so the first record has position 1. If the second member
            // raises before this line, the third is hashed as number 2.
            ++n;
            // The hash works on what the two totals return for the shares, not on the raw shares,
            // which keeps it in step with the trailer's sums.
            const Currency contribution = totalEmployee.Add(d.EmployeeSOCSO) + totalEmployer.Add(d.EmployerSOCSO);
            hash += int64_t(THash_MBBEMY::HashAmount(contribution, n)) + THash_MBBEMY::HashString(socsoNo, n);
        });
    }

    log.File([&] {
        TFixedRecord r(158);
        r.Add(QStringLiteral("T"))
            .ZeroFilled(n, 15, QStringLiteral("Record count"))
            .SenZeroFilled(totalEmployee.Sum(), 15, QStringLiteral("Total employee SOCSO"))
            .SenZeroFilled(totalEmployer.Sum(), 15, QStringLiteral("Total employer SOCSO"))
            .SenZeroFilled(totalEmployee.Sum() + totalEmployer.Sum(), 15, QStringLiteral("Total contribution"))
            .ZeroFilled(hash, 15, QStringLiteral("Hash total"))
            .Left(QStringLiteral("MBBEMYKL"), 11)
            .Left(Digits(h.BankAccNo), 17)
            .Left(h.DebitRef, 14)
            .Left(h.DebitDesc, 40);
        // The trailer ends the file without a line break.
        text += r.Text();
    });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

TExportFile TExport_MBBEMY_UniversalPayment::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    const QChar bar(u'|');
    const QString fileName = Format(QStringLiteral("MBBEMY_UniversalPayment_SOCSO_%s.txt"), { DateDigits(h.ValueDate, u"yyyymmdd") });

    TDelimitedRecord header(bar, 41);
    // Fields are set by their number, and those not named here, such as 10 to 12, are left as the
    // record creates them. Field 7 is month then year: month 3 of 2024 gives "032024".
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("Statutory Body"))
        .Set(3, QStringLiteral("1"))
        .Set(4, h.FPaymentIndicator, 2)
        .Set(5, UpperAlnum(h.SOCSONo_New), 13)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }))
        .Set(8, Digits(h.BankAccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(13, h.DebitRef, 55)
        .Set(14, h.DebitDesc, 55)
        .Set(21, h.ClientBatchID, 10)
        .Set(22, h.CorporateCode, 30);
    QString text = header.Text() + kLineBreak;

    TWrittenTotal totalEmployee(WrittenCents);
    TWrittenTotal totalEmployer(WrittenCents);
    int64_t hash = 0;
    int n = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Both shares are checked before the record is started, and the checked values serve
            // the record and the totals alike.
            const Currency employee = NotNegative(d.EmployeeSOCSO, QStringLiteral("Employee SOCSO"));
            const Currency employer = NotNegative(d.EmployerSOCSO, QStringLiteral("Employer SOCSO"));
            TDelimitedRecord r(bar, 135);
            r.Set(1, QStringLiteral("01")).Set(5, d.Name, 80);
            // The document decides the field: a new card goes to 9 and an old card to 10. With
            // neither, the SOCSO number takes field 9 and the passport field 11.
            if (IsPresent(d.NewIC))
                r.Set(9, Digits(d.NewIC), 15);
            else if (IsPresent(d.OldIC))
                r.Set(10, UpperAlnum(d.OldIC), 15);
            else
                r.Set(9, UpperAlnum(d.SOCSONo), 15).Set(11, UpperAlnum(d.Passport), 15);
            // A zero share leaves its field empty rather than "0.00".
            r.Set(12, ShareText(employee)).Set(13, ShareText(employer));
            text += r.Text() + kLineBreak;
            ++n;
            totalEmployee.Add(employee);
            totalEmployer.Add(employer);
            // Each record's term is that of an empty text.
            hash += THash_MBBEMY::HashString(QString(), n);
        });
    }

    TDelimitedRecord trailer(bar, 27);
    // Fields 4 and 5 carry the NonZero figure of each total, while field 6 counts the member
    // records written, so the three may differ.
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totalEmployee.Sum()))
        .Set(3, TwoDecimals(totalEmployer.Sum()))
        .Set(4, QString::number(totalEmployee.NonZero()))
        .Set(5, QString::number(totalEmployer.NonZero()))
        .Set(6, QString::number(n))
        .Set(7, TwoDecimals(totalEmployee.Sum() + totalEmployer.Sum()))
        .Set(8, QString::number(hash));
    text += trailer.Text();
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSO8A
