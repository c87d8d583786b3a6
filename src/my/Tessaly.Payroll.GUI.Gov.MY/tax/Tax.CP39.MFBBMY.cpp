/*
 * Supplies only a file name carrying the document's ID: CP39 gives MFBBMY_IRB_CP39.txt.
 */
#include "Tax.CP39.MFBBMY.h"

#include "Format.h"

namespace CP39 {

QString TExport_MFBBMY_Text::GetFileName() const
{
    return Format(QStringLiteral("MFBBMY_IRB_%s.txt"), { FDocument.Header().ID });
}

} // namespace CP39
