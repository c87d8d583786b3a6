/*
 * Names the file by the employer's new SOCSO number, cut to twelve characters, with month before
 * year.
 */
#include "SOCSO8A.HBMBMY.h"

#include "Export.Text.h"
#include "Format.h"

namespace SOCSO8A {

QString TExport_HBMBMY_201407::GetFileName() const
{
    const T8A_Header& h = FDocument.Header();
    return Format(QStringLiteral("P%s_%.2d%.4d.txt"), { ExportText::First(ExportText::UpperAlnum(h.SOCSONo_New), 12), h.Month, h.Year });
}

} // namespace SOCSO8A
