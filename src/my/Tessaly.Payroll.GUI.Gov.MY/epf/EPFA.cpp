/*
 * Turns a header's wage month into its contribution month, raising on a bad month before either
 * output is written.
 */
#include "EPFA.h"

namespace EPFA {

void ContributionMonth(const TA_Header& header, int& year, int& month)
{
    if (header.Month < 1 || header.Month > 12)
        throw EArgumentOutOfRange(QStringLiteral("Month %1 is not a month of the year").arg(header.Month));
    year = header.Month == 12 ? header.Year + 1 : header.Year;
    month = header.Month == 12 ? 1 : header.Month + 1;
}

} // namespace EPFA
