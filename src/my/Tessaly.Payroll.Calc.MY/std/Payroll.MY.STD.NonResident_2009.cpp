/*
 * Switches the levy set-off on for the non-resident calculation, which reads it through Rules.
 */
#include "Payroll.MY.STD.NonResident_2009.h"

const TSTDNonResidentRules& TSTDCalculator_NonResident_2009::VersionRules()
{
    static const TSTDNonResidentRules rules { .LevySetOff = true };
    return rules;
}

void TSTDCalculator_NonResident_2009::CheckMonth(int month) const
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "Pay month outside 1..12");
}
