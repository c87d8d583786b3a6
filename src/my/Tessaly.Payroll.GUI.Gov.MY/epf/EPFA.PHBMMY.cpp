/*
 * Writes the comma-delimited AffinMax file: a 00 header of 41 fields, an 01 record of 38 fields
 * per member and a 99 trailer of 23. Fields are placed by position number, counted from 1, so
 * leaving one out does not move the others. The member loop feeds two running totals and a count,
 * which the trailer reads once the loop has ended.
 */
#include "EPFA.PHBMMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace EPFA {

TExportFile TExport_PHBMMY_AffinMax_EPF_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TA_Header& h = FDocument.Header();
    const QChar comma(u',');
    int contributionYear = 0;
    int contributionMonth = 0;
    ContributionMonth(h, contributionYear, contributionMonth);

    // Positions such as 10, 15 and 16 are not set here. The second argument count of Set, where
    // given, limits the value's length.
    TDelimitedRecord header(comma, 41);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("KWSP"))
        .Set(3, QStringLiteral("4"))
        .Set(4, h.PaymentIndicator, 2)
        .Set(5, Digits(h.EPFNo), 9)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { contributionMonth, contributionYear }))
        .Set(8, Digits(h.DebitAccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(11, QStringLiteral("A"))
        .Set(12, h.CompanyStateCode, 2)
        .Set(13, h.DebitRef, 20)
        .Set(14, h.DebitDesc, 20)
        .Set(17, h.OfficerName, 40)
        .Set(18, h.Phone1, 20)
        .Set(22, h.CorporateCode, 30);
    QString text = header.Text() + kLineBreak;

    TWrittenTotal totalEmployee(WrittenCents);
    TWrittenTotal totalEmployer(WrittenCents);
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TA_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The amounts are checked before the record is begun, so one that fails leaves the
            // text, the totals and the count unchanged.
            const Currency employee = NotNegative(d.EmployeeEPF, QStringLiteral("Employee EPF"));
            const Currency employer = NotNegative(d.EmployerEPF, QStringLiteral("Employer EPF"));
            const Currency wages = NotNegative(d.Remuneration, QStringLiteral("Wages"));
            QString type;
            QString identity;
            // The type code and the identity must come from the same document, so they are chosen
            // together: new IC 1, old IC 2, passport 4. With none filled in, both fields stay
            // empty.
            if (!d.NewIC.isEmpty()) {
                type = QStringLiteral("1");
                identity = Digits(d.NewIC);
            } else if (!d.OldIC.isEmpty()) {
                type = QStringLiteral("2");
                identity = UpperAlnum(d.OldIC);
            } else if (!d.Passport.isEmpty()) {
                type = QStringLiteral("4");
                identity = UpperAlnum(d.Passport);
            }
            TDelimitedRecord r(comma, 38);
            // Only the exact code MY gives Y in field 6; an empty nationality gives N.
            r.Set(1, QStringLiteral("01"))
                .Set(5, d.Name, 80)
                .Set(6, d.Nationality == u"MY" ? QStringLiteral("Y") : QStringLiteral("N"))
                .Set(7, d.Nationality, 2)
                .Set(8, UpperAlnum(d.EPFNo), 8)
                .Set(9, type)
                .Set(10, identity, 15)
                .Set(11, TwoDecimals(employee))
                .Set(12, TwoDecimals(employer))
                .Set(16, d.Code, 20)
                .Set(18, TwoDecimals(wages));
            text += r.Text() + kLineBreak;
            totalEmployee.Add(employee);
            totalEmployer.Add(employer);
            ++count;
        });
    }

    TDelimitedRecord trailer(comma, 23);
    // Fields 4 and 5 count contributions that are not zero, while field 6 counts all written
    // members. Two members of whom one has no employee share give 1 in field 4 and 2 in field 6.
    // Field 7 is the sum of fields 2 and 3.
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totalEmployee.Sum()))
        .Set(3, TwoDecimals(totalEmployer.Sum()))
        .Set(4, QString::number(totalEmployee.NonZero()))
        .Set(5, QString::number(totalEmployer.NonZero()))
        .Set(6, QString::number(count))
        .Set(7, TwoDecimals(totalEmployee.Sum() + totalEmployer.Sum()));
    text += trailer.Text();
    return log.Finish(QStringLiteral("AffinMax_EPF.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace EPFA
