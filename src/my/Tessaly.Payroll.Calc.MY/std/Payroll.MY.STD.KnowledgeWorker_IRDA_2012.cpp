/*
 * Sets the switches with which the shared 2009-2013 computerised calculator serves knowledge
 * workers: their own scale, the levy set off, the additional minimum on and no deferred annuity in
 * the pool.
 */
#include "Payroll.MY.STD.KnowledgeWorker_IRDA_2012.h"

const TSTDComputerisedRules_2009_2013& TSTDCalculator_KnowledgeWorker_IRDA_2012::VersionRules()
{
    using R = TSTDComputerisedRules_2009_2013;
    static const R rules {
        .DeferredAnnuityInPool = false,
        .AdditionalMinimum = true,
        .LevySetOff = true,
        .Sheet = R::TSheet::Full,
        .Scale = R::TScale::KnowledgeWorker,
    };
    return rules;
}

void TSTDCalculator_KnowledgeWorker_IRDA_2012::CheckMonth(int month) const
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "Pay month outside 1..12");
}
