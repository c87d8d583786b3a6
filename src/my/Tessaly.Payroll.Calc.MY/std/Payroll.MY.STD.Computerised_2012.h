#pragma once
// The computerised monthly tax deduction of the statute year 2012.

#include "Payroll.MY.STD.Computerised_2009_2013.h"

// Fixes the version's rules; the month's assertion names this unit.
class TSTDComputeriseCalculator_2012 final : public TSTDComputerisedCalculator_2009_2013 {
public:
    using TSTDComputerisedCalculator_2009_2013::TSTDComputerisedCalculator_2009_2013;
    static const TSTDComputerisedRules_2009_2013& VersionRules();
    const TSTDComputerisedRules_2009_2013& Rules() const override { return VersionRules(); }

protected:
    void CheckMonth(int month) const override;
};
