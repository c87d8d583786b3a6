/*
 * Writes the authority's records and serves as the base for writers that change only the file
 * name. Details and totals are gathered in one pass, and the header is built from the totals and
 * put in front.
 */
#include "Tax.CP39.LHDN.h"

#include "Export.Text.h"
#include "Format.h"
#include "Payroll.ResStr.Export.h"
#include "Tax.CP39.Common.h"

using namespace ExportText;

namespace CP39 {

QString TExport_LHDN::GetFileName() const
{
    return QString();
}

TExportFile TExport_LHDN::Execute()
{
    TExportLog log(rc_Employee_OK, rc_TotalRecords_FailedRecords);
    const TCP39_Header& h = FDocument.Header();
    const QString employer = EmployerNo(h);
    QString fileName = GetFileName();
    // An empty name from GetFileName selects the default: employer 0123456789 in March 2024 gives
    // "012345678903_2024.txt".
    if (fileName.isEmpty())
        fileName = Format(QStringLiteral("%s%.2d_%.4d.txt"), { employer, h.Month, h.Year });

    QString details;
    TCP39Totals totals(WrittenSen);
    for (int i = 0; i < FDocument.DetailCount(); ++i) {
        const TCP39_Detail& d = FDocument.Details(i);
        log.DetailOrFailed(d.Name, FailedLine(), [&] {
            const QString record = LHDNDetail(d, TNationality::BlankForMY, TEmployeeCode::UpperAlnum);
            details += record + kLineBreak;
            // Adding comes after LHDNDetail, so header and details cover the same employees.
            totals.Add(d);
        });
    }
    QString text;
    log.File([&] { text = LHDNHeader(employer, employer, h.Year, h.Month, totals) + kLineBreak; });
    return log.Finish(fileName, ToAnsi(text + details), FDocument.DetailCount());
}

} // namespace CP39
