/*
 * Collects the detail records and their totals in one pass, then builds a header that extends the
 * tax authority's by three contact fields. The header comes last in the code but first in the
 * file, since it carries the totals.
 */
#include "Tax.CP39.CIBBMY.h"

#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

TExportFile TExport_CIBBMY_ePayroll::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QString employer = EmployerNo(h);

    QString details;
    TCP39Totals totals(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const QString record = LHDNDetail(d, TNationality::BlankForMY, TEmployeeCode::AsStored);
            details += record + kLineBreak;
            totals.Add(d);
        });
    }
    QString text;
    log.File([&] {
        // 137 is the authority's 57 characters plus 40, 15 and 25 for the contact.
        TFixedRecord r(137);
        // FillFillerWithSpace blanks only the first of the two employer numbers; the second is
        // written either way.
        r.Add(LHDNHeader(h.FillFillerWithSpace ? QString() : employer, employer, h.Year, h.Month, totals))
            .Left(h.Email, 40)
            .Left(Digits(h.Phone1), 15)
            .Left(h.Attention, 25);
        text = r.Text() + kLineBreak;
    });
    return log.Finish(Format(QStringLiteral("CIBBMY_IRB_%s.txt"), { h.ID }), ToAnsi(text + details), FDocument.DetailCount());
}

} // namespace CP39
