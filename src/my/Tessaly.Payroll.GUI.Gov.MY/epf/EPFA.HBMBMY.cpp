/*
 * Supplies only a file name that is never empty, so the inherited Execute does not fall back on
 * its default.
 */
#include "EPFA.HBMBMY.h"

#include "Export.Text.h"
#include "Format.h"

namespace EPFA {

QString TExport_HBMBMY_Text::GetFileName() const
{
    return Format(QStringLiteral("K%s.txt"), { ExportText::First(ExportText::Digits(FDocument.Header().EPFNo), 19) });
}

} // namespace EPFA
