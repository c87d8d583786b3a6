/*
 * Builds the whole text in memory: the caller's header line, a detail for each contribution that
 * detail(i) supplies, then a trailer. Every contribution runs inside log.Detail, and the running
 * totals and the written count grow only as a detail is appended, so the trailer describes the
 * lines above it. The finished text is converted by ToAnsi and handed to log.Finish with the file
 * name.
 */
#include "AffinMax.PERKESO.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace AffinMaxPERKESO {

TExportFile Write(const QString& header, int count, const std::function<TContribution(int)>& detail,
    const TBody& body)
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const QChar comma(u',');
    QString text = header + kLineBreak;

    TWrittenTotal totalEmployee(WrittenCents);
    TWrittenTotal totalEmployer(WrittenCents);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const TContribution d = detail(i);
        // Checks and field building come before text, totals and count are touched, so a
        // contribution that throws on the way leaves no partial line and no amount in the trailer.
        log.Detail(d.Name, [&] {
            const Currency employee = NotNegative(d.Employee, QStringLiteral("Employee ") + body.Contribution);
            const Currency employer = NotNegative(d.Employer, QStringLiteral("Employer ") + body.Contribution);
            // The first identity the employee has, in the bank's order.
            QString type;
            QString identity;
            // Type and identity must be set together. With no new IC but an old one, type is 2;
            // with none of the three, both fields stay empty and the detail is still written.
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
                .Set(8, UpperAlnum(d.SOCSONo), body.SOCSONoWidth)
                .Set(9, type)
                .Set(10, identity, 15)
                .Set(11, TwoDecimals(employee))
                .Set(12, TwoDecimals(employer));
            text += r.Text() + kLineBreak;
            totalEmployee.Add(employee);
            totalEmployer.Add(employer);
            ++written;
        });
    }

    // Field 6 takes written rather than count: 10 contributions with 2 refused give 8.
    TDelimitedRecord trailer(comma, 23);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totalEmployee.Sum()))
        .Set(3, TwoDecimals(totalEmployer.Sum()))
        .Set(4, QString::number(totalEmployee.NonZero()))
        .Set(5, QString::number(totalEmployer.NonZero()))
        .Set(6, QString::number(written))
        .Set(7, TwoDecimals(totalEmployee.Sum() + totalEmployer.Sum()));
    text += trailer.Text();
    return log.Finish(body.FileName, ToAnsi(text), count);
}

} // namespace AffinMaxPERKESO
