/*
 * Names the text file by its period: month 3 of 2024 gives "CIBBMY_EIS_032024.txt".
 */
#include "EIS.Lampiran1.CIBBMY.h"

#include "Format.h"

namespace EIS_Lampiran1 {

QString TExport_CIBBMY_Text::GetFileName() const
{
    return Format(QStringLiteral("CIBBMY_EIS_%.2d%d.txt"), { FDocument.Header().Month, FDocument.Header().Year });
}

} // namespace EIS_Lampiran1
