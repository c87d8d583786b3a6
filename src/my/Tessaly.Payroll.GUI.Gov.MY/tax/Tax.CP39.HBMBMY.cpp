/*
 * Supplies only a name such as "0123456789_2024.txt"; TExport_LHDN::Execute calls it and writes
 * the content.
 */
#include "Tax.CP39.HBMBMY.h"

#include "Format.h"
#include "Tax.CP39.Common.h"

namespace CP39 {

QString TExport_HBMBMY_Text::GetFileName() const
{
    return Format(QStringLiteral("%s_%d.txt"), { EmployerNo(FDocument.Header()), FDocument.Header().Year });
}

} // namespace CP39
