/*
 * Sets the switches with which the shared 2009-2013 computerised calculator runs as its 2013
 * version: residents' scale, full sheet, the additional minimum on and no levy set-off.
 */
#include "Payroll.MY.STD.Computerised_2013.h"

const TSTDComputerisedRules_2009_2013& TSTDComputeriseCalculator_2013::VersionRules()
{
    using R = TSTDComputerisedRules_2009_2013;
    static const R rules {
        .DeferredAnnuityInPool = false,
        .AdditionalMinimum = true,
        .LevySetOff = false,
        .Sheet = R::TSheet::Full,
        .Scale = R::TScale::Resident,
    };
    return rules;
}

void TSTDComputeriseCalculator_2013::CheckMonth(int month) const
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "Pay month outside 1..12");
}
