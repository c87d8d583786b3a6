/*
 * Switches the levy set-off off, so the non-resident calculation uses and shows a levy of 0.
 */
#include "Payroll.MY.STD.NonResident_2013.h"

const TSTDNonResidentRules& TSTDCalculator_NonResident_2013::VersionRules()
{
    static const TSTDNonResidentRules rules { .LevySetOff = false };
    return rules;
}

void TSTDCalculator_NonResident_2013::CheckMonth(int month) const
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "Pay month outside 1..12");
}
