/*
 * Supplies Affin Bank's name for the agency's text layout, and builds the AffinMax file by handing
 * a header record and a per-employee callback to a shared writer. The AffinMax class replaces
 * Execute entirely, so the inherited file name method plays no part in it.
 */
#include "EIS.Lampiran1.PHBMMY.h"

#include "AffinMax.PERKESO.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"

using namespace ExportText;

namespace EIS_Lampiran1 {

QString TExport_PHBBMY_Text::GetFileName() const
{
    return Format(QStringLiteral("PHBBMY_EIS_%.2d%d.txt"), { FDocument.Header().Month, FDocument.Header().Year });
}

TExportFile TExport_PHBBMY_AffinMax_Text::Execute()
{
    const TLampiran1_Header& h = FDocument.Header();
    const QChar comma(u',');

    // Every record ends with an empty last field: each field before it is
    // followed by a comma.
    TDelimitedRecord header(comma, 41);
    // Fields without a Set call, such as 10 to 12, are left as the record creates them. Field 7 is
    // month then year, 032024 for March 2024.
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
    return AffinMaxPERKESO::Write(header.Text(), FDocument.DetailCount(),
        [this](int i) {
            const TLampiran1_Detail& d = FDocument.Details(i);
            // The values are matched by position, and five neighbouring ones are strings, so a
            // swapped pair would still compile.
            return AffinMaxPERKESO::TContribution { d.Name, d.NewIC, d.OldIC, d.Passport, d.SOCSONo, d.EmployeeAmount, d.EmployerAmount };
        },
        { QStringLiteral("EIS"), 8, QStringLiteral("AffinMax_EIS.txt") });
}

} // namespace EIS_Lampiran1
