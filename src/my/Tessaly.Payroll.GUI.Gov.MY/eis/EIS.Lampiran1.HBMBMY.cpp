/*
 * Changes only the file's name: month 3 of 2024 gives "E_032024.txt".
 */
#include "EIS.Lampiran1.HBMBMY.h"

#include "Format.h"

namespace EIS_Lampiran1 {

QString TExport_HBMBMY_Text::GetFileName() const
{
    return Format(QStringLiteral("E_%.2d%d.txt"), { FDocument.Header().Month, FDocument.Header().Year });
}

} // namespace EIS_Lampiran1
