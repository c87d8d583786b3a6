/*
 * Names both files by the header's year and month, zero-padded: year 2014 and month 7 give
 * "CIBBMY_SOCSO201407.txt".
 */
#include "SOCSO8A.CIBBMY.h"

#include "Format.h"

namespace SOCSO8A {

namespace {

QString FileName(const T8A_Header& h)
{
    return Format(QStringLiteral("CIBBMY_SOCSO%.4d%.2d.txt"), { h.Year, h.Month });
}

} // namespace

QString TExport_CIBBMY_201407::GetFileName() const
{
    return FileName(FDocument.Header());
}

QString TExport_CIBBMY_Text::GetFileName() const
{
    return FileName(FDocument.Header());
}

} // namespace SOCSO8A
