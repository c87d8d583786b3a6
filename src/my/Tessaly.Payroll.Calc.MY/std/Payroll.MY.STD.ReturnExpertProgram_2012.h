#pragma once
// The monthly tax deduction of employees under the Returning Expert Programme,
// statute year 2012: the computerised method of 2012 on their flat rate.

#include "Payroll.MY.STD.Computerised_2009_2013.h"

// Fixes the version's rules; the month's assertion names this unit.
class TSTDCalculator_ReturnExpertProgram_2012 final : public TSTDComputerisedCalculator_2009_2013 {
public:
    using TSTDComputerisedCalculator_2009_2013::TSTDComputerisedCalculator_2009_2013;
    static const TSTDComputerisedRules_2009_2013& VersionRules();
    const TSTDComputerisedRules_2009_2013& Rules() const override { return VersionRules(); }

protected:
    void CheckMonth(int month) const override;
};
