/*
 * Writes one text file of a header, a detail per member and a trailer, with the record layouts
 * left to the OCBC functions. The loop adds up the same amounts it hands to the details, so the
 * trailer must come last.
 */
#include "SOCSO8A.OCBCMY.h"

#include "Contrib.Common.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"

using namespace ExportText;
using namespace ContribCommon;

namespace SOCSO8A {

TExportFile TExport_OCBCMY_Text::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const T8A_Header& h = FDocument.Header();
    // Value month, value year and a three-digit tape number: March 2024 with tape 7 gives
    // "SOCSO0324007.txt".
    const QString fileName = Format(QStringLiteral("SOCSO%s%.3d.txt"), { DateDigits(h.ValueDate, u"mmyy"), h.FTapeID });

    QString text;
    log.File([&] {
        text += OCBCHeader(h.FTapeID, h.BankAccNo, h.CompanyName, h.ValueDate, h.Month, h.Year, h.TestFile,
                    QStringLiteral("8A"), First(UpperAlnum(h.SOCSONo_New), 12))
            + kLineBreak;
    });

    TWrittenTotal total(WrittenSen);
    int count = 0;
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const T8A_Detail& d = FDocument.Details(i);
        log.Detail(d.Name, [&] {
            // Each share is checked before the sum, so a negative one cannot hide behind the
            // other.
            const Currency amount = NotNegative(d.EmployeeSOCSO, QStringLiteral("Employee SOCSO"))
                + NotNegative(d.EmployerSOCSO, QStringLiteral("Employer SOCSO"));
            // The old card is the last resort and is used without a test, so the identity may be
            // empty.
            const QString identity = IsPresent(d.NewIC) ? Digits(d.NewIC)
                : IsPresent(d.SOCSONo)                   ? UpperAlnum(d.SOCSONo)
                : IsPresent(d.Passport)                  ? UpperAlnum(d.Passport)
                                                         : UpperAlnum(d.OldIC);
            text += OCBCDetail(identity, d.Name, amount, QStringLiteral("Contribution")) + kLineBreak;
            total.Add(amount);
            ++count;
        });
    }

    // No line break follows the trailer.
    log.File([&] { text += OCBCTrailer(count, total.Sum()); });
    return log.Finish(fileName, ToAnsi(text), FDocument.DetailCount());
}

} // namespace SOCSO8A
