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
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = header + lineBreak;

    Currency totalEmployee;
    Currency totalEmployer;
    int employeeCount = 0;
    int employerCount = 0;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const TContribution d = detail(i);
        log.Detail(d.Name, [&] {
            const Currency employee = NotNegative(d.Employee, QStringLiteral("Employee ") + body.Contribution);
            const Currency employer = NotNegative(d.Employer, QStringLiteral("Employer ") + body.Contribution);
            // The first identity the employee has, in the bank's order.
            QString type;
            QString identity;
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
            text += r.Text() + lineBreak;
            totalEmployee = totalEmployee + employee;
            totalEmployer = totalEmployer + employer;
            employeeCount += employee.IsZero() ? 0 : 1;
            employerCount += employer.IsZero() ? 0 : 1;
            ++written;
        });
    }

    TDelimitedRecord trailer(comma, 23);
    trailer.Set(1, QStringLiteral("99"))
        .Set(2, TwoDecimals(totalEmployee))
        .Set(3, TwoDecimals(totalEmployer))
        .Set(4, QString::number(employeeCount))
        .Set(5, QString::number(employerCount))
        .Set(6, QString::number(written))
        .Set(7, TwoDecimals(totalEmployee + totalEmployer));
    text += trailer.Text();
    return log.Finish(body.FileName, ToAnsi(text), count);
}

} // namespace AffinMaxPERKESO
