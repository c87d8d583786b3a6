/*
 * Writes the EIS contribution schedule as comma-separated text: a header record, one record per
 * employee and a trailer with totals. The employee loop adds to the text, the totals and the
 * counts together, and the trailer is made from them once the loop is done.
 */
#include "EIS.Lampiran1.PHBMMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.h"

using namespace ExportText;

namespace EIS_Lampiran1 {

QString TExport_PHBBMY_Text::GetFileName() const
{
    // The month is padded to two digits and the year follows directly: January 2024 gives
    // "PHBBMY_EIS_012024.txt".
    return Format(QStringLiteral("PHBBMY_EIS_%.2d%d.txt"), { FDocument.Header().Month, FDocument.Header().Year });
}

TExportFile TExport_PHBBMY_AffinMax_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TLampiran1_Header& h = FDocument.Header();
    const QChar comma(u',');
    const QString lineBreak = QStringLiteral("\r\n");

    // Every record ends with an empty last field: each field before it is
    // followed by a comma.
    TDelimitedRecord header(comma, 41);
    // Positions not set here, such as 10 to 12 and 15 to 21, stay empty but still take up their
    // place between commas.
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("SOCSO EIS"))
        .Set(3, QStringLiteral("2"))
        .Set(4, h.PaymentIndicator, 2)
        .Set(5, h.Code, 12)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }))
        .Set(8, Digits(h.AccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(13, h.DebitRef, 20)
        .Set(14, h.DebitDesc, 20)
        .Set(22, h.CorporateID, 30);
    QString text = header.Text() + lineBreak;

    Currency totalEmployee;
    Currency totalEmployer;
    int employeeCount = 0;
    int employerCount = 0;
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TLampiran1_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Both amounts are checked before anything is added, so an exception here leaves the
            // text and the sums untouched.
            const Currency employee = NotNegative(d.EmployeeAmount, QStringLiteral("Employee EIS"));
            const Currency employer = NotNegative(d.EmployerAmount, QStringLiteral("Employer EIS"));
            // The documents as typed: a number of blanks is present.
            QString type;
            QString identity;
            // The first document present wins, in the order new IC, old IC, passport. A new IC of
            // "850101-14-5566" gives type 1 and 850101145566; with none present, both type and
            // number stay empty.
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
            r.Set(1, QStringLiteral("01"))
                .Set(5, d.Name, 80)
                .Set(8, UpperAlnum(d.SOCSONo), 8)
                .Set(9, type)
                .Set(10, identity, 15)
                .Set(11, TwoDecimals(employee))
                .Set(12, TwoDecimals(employer));
            text += r.Text() + lineBreak;
            totalEmployee = totalEmployee + employee;
            totalEmployer = totalEmployer + employer;
            // Each count covers only the employees with a nonzero amount on that side. Someone
            // with 0.00 as employee and 7.90 as employer raises employerCount and count, but not
            // employeeCount.
            employeeCount += employee.IsZero() ? 0 : 1;
            employerCount += employer.IsZero() ? 0 : 1;
            ++count;
        });
    }

    TDelimitedRecord trailer(comma, 23);
    // Totals of 10.00 and 12.50 put 22.50 in field 7. Field 6 counts the employee records written,
    // not all the employees in the document.
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totalEmployee))
        .Set(3, TwoDecimals(totalEmployer))
        .Set(4, QString::number(employeeCount))
        .Set(5, QString::number(employerCount))
        .Set(6, QString::number(count))
        .Set(7, TwoDecimals(totalEmployee + totalEmployer));
    // The trailer closes the file without a line break, unlike the records before it.
    text += trailer.Text();
    return log.Finish(QStringLiteral("AffinMax_EIS.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace EIS_Lampiran1
