#pragma once
// The monthly tax deduction of non-residents in the statute years 2009 to
// 2012: the levy is set off.

#include "Payroll.MY.STD.NonResident.h"

// Fixes the version's rules; the month's assertion names this unit.
class TSTDCalculator_NonResident_2009 final : public TSTDCalculator_NonResident {
public:
    using TSTDCalculator_NonResident::TSTDCalculator_NonResident;
    static const TSTDNonResidentRules& VersionRules();
    const TSTDNonResidentRules& Rules() const override { return VersionRules(); }

protected:
    void CheckMonth(int month) const override;
};
