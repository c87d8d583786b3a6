/*
 * Builds the AffinMax header record for Affin Bank and hands it to AffinMaxPERKESO::Write with the
 * employee count, a callback that yields the employee at an index, and the file's settings.
 */
#include "SOCSO8A.PHBMMY.h"

#include "AffinMax.PERKESO.h"
#include "Export.Record.h"
#include "Export.Text.h"
#include "Format.h"

using namespace ExportText;

namespace SOCSO8A {

TExportFile TExport_PHBMMY_AffinMax_SOCSO_Text::Execute()
{
    const T8A_Header& h = FDocument.Header();
    const QChar comma(u',');

    // Fields are addressed by number, and the gaps, such as 10 to 12, are left unset. Month 7 of
    // 2014 puts "072014" in field 7.
    TDelimitedRecord header(comma, 41);
    header.Set(1, QStringLiteral("00"))
        .Set(2, QStringLiteral("SOCSO"))
        .Set(3, QStringLiteral("1"))
        .Set(4, h.FPaymentIndicator)
        .Set(5, UpperAlnum(h.SOCSONo_New), 12)
        .Set(6, h.CompanyName, 50)
        .Set(7, Format(QStringLiteral("%.2d%.4d"), { h.Month, h.Year }))
        .Set(8, Digits(h.DebitAccNo), 20)
        .Set(9, DateDigits(h.ValueDate, u"ddmmyyyy"))
        .Set(13, h.DebitRef, 20)
        .Set(14, h.DebitDesc, 20)
        .Set(22, h.CorporateCode, 30);
    return AffinMaxPERKESO::Write(header.Text(), FDocument.DetailCount(),
        [this](int i) {
            const T8A_Detail& d = FDocument.Details(i);
            // The two shares are passed separately; the detail's joint Contribution is not used.
            return AffinMaxPERKESO::TContribution { d.Name, d.NewIC, d.OldIC, d.Passport, d.SOCSONo, d.EmployeeSOCSO, d.EmployerSOCSO };
        },
        { QStringLiteral("SOCSO"), 12, QStringLiteral("AffinMax_SOSCO.txt") });
}

} // namespace SOCSO8A
