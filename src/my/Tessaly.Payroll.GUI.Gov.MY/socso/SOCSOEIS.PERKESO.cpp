/*
 * Writes the agency's joint SOCSO and EIS file, one fixed-width line per employee. The employer's
 * numbers are taken from the header once, while the wages and the four contribution shares come
 * from each detail. A line joins the text at the end of its log.Detail callback, and log.Finish
 * returns the whole under a fixed file name.
 */
#include "SOCSOEIS.PERKESO.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;

namespace SOCSOEIS {

TExportFile TExport_PERKESO_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TSOCSOEIS_Header& h = FDocument.Header();
    const QString registration = UpperAlnum(h.BRN2.isEmpty() ? h.BRN : h.BRN2);
    const QString employer = UpperAlnum(h.SOCSONo);

    QString text;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TSOCSOEIS_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // The employee's SOCSO number stands in only when there is no new identity card
            // number; with neither, identity is empty.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC)
                : IsPresent(d.SOCSONo)                   ? UpperAlnum(d.SOCSONo)
                                                         : QString();
            // The wages of the record: the larger of the two; the SOCSO wage
            // when they are equal.
            const Currency wages = d.RemunerationEIS > d.RemunerationSOCSO ? d.RemunerationEIS : d.RemunerationSOCSO;
            // 12 + 20 + 12 + 150 + 2 + 4 + 14 + 4 x 6 + 2 x 20 = 278; the two blank fields at the
            // end count towards it.
            TFixedRecord r(278);
            r.Left(employer, 12)
                .Left(registration, 20)
                .Left(identity, 12)
                .Left(d.Name, 150)
                .ZeroFilled(h.Month, 2, QStringLiteral("Month"))
                .ZeroFilled(h.Year, 4, QStringLiteral("Year"))
                .SenBlankFilled(wages, 14, QStringLiteral("Wages"))
                .SenBlankFilled(d.EmployerSOCSO, 6, QStringLiteral("Employer SOCSO"))
                .SenBlankFilled(d.EmployeeSOCSO, 6, QStringLiteral("Employee SOCSO"))
                .SenBlankFilled(d.EmployerEIS, 6, QStringLiteral("Employer EIS"))
                .SenBlankFilled(d.EmployeeEIS, 6, QStringLiteral("Employee EIS"))
                .Blanks(20)
                .Blanks(20);
            text += r.Text() + kLineBreak;
        });
    }
    return log.Finish(QStringLiteral("SOCSOEIS_PERKESO.txt"), ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSOEIS
