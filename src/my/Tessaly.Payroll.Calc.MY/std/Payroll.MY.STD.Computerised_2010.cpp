/*
 * Fixes one version's rules for the shared computation and the month check that runs before it.
 */
#include "Payroll.MY.STD.Computerised_2010.h"

const TSTDComputerisedRules_2009_2013& TSTDComputeriseCalculator_2010::VersionRules()
{
    using R = TSTDComputerisedRules_2009_2013;
    static const R rules {
        .DeferredAnnuityInPool = true,
        .AdditionalMinimum = false,
        .LevySetOff = true,
        .Sheet = R::TSheet::Reliefs,
        .Scale = R::TScale::Resident,
    };
    return rules;
}

void TSTDComputeriseCalculator_2010::CheckMonth(int month) const
{
    // Month 13 would give n = -1, making the normal deduction's divisor n + 1 zero.
    TESSALY_ASSERT(month >= 1 && month <= 12, "Pay month outside 1..12");
}
